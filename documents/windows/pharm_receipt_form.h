#pragma once

#include <QWidget>
#include <functional>

#include "documents/model/pharmacy.h"
#include "documents/windows/bill_form.h"
#include "shell/document_window.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace fpdocs {

// The pharmacy receipt editor: lines with a patient fee and a prescription mark, kept in
// ".apt" files and sent in one collected block.
class TPharmReceiptForm : public QWidget, public fpservice::DocumentWindow {
public:
    explicit TPharmReceiptForm(EditorContext context, QWidget* parent = nullptr);

    void LoadDocument(const QString& path) override;
    void SaveDocument() override;
    void SendDocument() override;
    bool Modified() const override;
    void SaveDocumentAs();

    fp::doc::PharmacyReceipt Collect() const;
    void Show(const fp::doc::PharmacyReceipt& receipt);
    const QString& FileName() const { return fileName_; }

    void CalculateClick();
    void DatabaseCheckClick();

private:
    void Build();
    void Run(const std::function<void()>& action);
    void SetFileName(const QString& name);
    void WriteTo(const QString& path);

    EditorContext context_;
    QString fileName_;
    std::string saved_;  // the document as last loaded or saved
    QTableWidget* lines_ = nullptr;
    QCheckBox* online_ = nullptr;
    QPlainTextEdit* footer_ = nullptr;
    QLineEdit* cashier_ = nullptr;
    QLineEdit* cash_ = nullptr;
    QLineEdit* copies_ = nullptr;
    QPushButton* stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace fpdocs
