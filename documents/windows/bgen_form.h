#pragma once

#include <QWidget>
#include <functional>

#include "documents/model/generator.h"
#include "documents/windows/bill_form.h"
#include "documents/windows/document_editor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace fpdocs {

// The receipt generator: prints a series of receipts drawn from a goods table, checks the
// printer's totalizers against its own sums, runs daily reports on a schedule and can keep
// every generated line in a results file. Settings and goods live in ".pgr" files.
class TBGenForm : public QWidget, public DocumentEditor {
public:
    explicit TBGenForm(EditorContext context, QWidget* parent = nullptr);

    void LoadDocument(const QString& path) override;
    void SendDocument() override;

    fp::doc::Generator Collect() const;
    void Show(const fp::doc::Generator& generator);
    // "Wydrukowano: 3 z 10" of the last run.
    QString ProgressText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::string WriteDocument(const std::string& existing) const override;
    QString NewName() const override;
    QString FileFilter() const override;
    QString DefaultSuffix() const override;

private:
    void Build();
    void Run(const std::function<void()>& action);
    void OpenClick();
    void ImportClick();
    void NameCheckClick();
    void DatabaseCheckClick();
    // The generation run.
    void Generate();

    EditorContext context_;
    QTableWidget* goods_ = nullptr;
    QComboBox* section_ = nullptr;
    QLineEdit* secBeg_ = nullptr;
    QLineEdit* secEnd_ = nullptr;
    QLineEdit* items_ = nullptr;
    QComboBox* billLines_ = nullptr;
    QLineEdit* lines_ = nullptr;
    QComboBox* quantities_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QLineEdit* receipts_ = nullptr;
    QComboBox* frequency_ = nullptr;
    QLineEdit* frequencyEd_ = nullptr;
    QComboBox* dailyReport_ = nullptr;
    QLineEdit* receiptCount_ = nullptr;
    QCheckBox* cashInfo_ = nullptr;
    QCheckBox* enq_ = nullptr;
    QCheckBox* dle_ = nullptr;
    QComboBox* protocol_ = nullptr;
    QCheckBox* check_ = nullptr;
    QComboBox* randomNames_ = nullptr;
    QLineEdit* nameMin_ = nullptr;
    QLineEdit* nameMax_ = nullptr;
    QLineEdit* nameCharacters_ = nullptr;
    QCheckBox* saveToFile_ = nullptr;
    QLineEdit* resultsFile_ = nullptr;
    QCheckBox* pharmacy_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace fpdocs
