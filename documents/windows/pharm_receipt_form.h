/*
 * TPharmReceiptForm is a QWidget that also implements DocumentEditor. Its overrides supply
 * loading, sending, writing and the new name, filter and suffix for ".apt" files. Collect and Show
 * convert between the widgets and fp::doc::PharmacyReceipt, CalculateClick fills in the payment,
 * and DatabaseCheckClick sends the line table for checking. Build creates every widget pointer
 * below, and Run wraps every user action.
 */
#pragma once

#include <QWidget>
#include <functional>

#include "documents/model/pharmacy.h"
#include "documents/windows/bill_form.h"
#include "documents/windows/document_editor.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace fpdocs {

// The pharmacy receipt editor: lines with a patient fee and a prescription mark, kept in
// ".apt" files and sent in one collected block.
class TPharmReceiptForm : public QWidget, public DocumentEditor {
public:
    explicit TPharmReceiptForm(EditorContext context, QWidget* parent = nullptr);

    void LoadDocument(const QString& path) override;
    void SendDocument() override;

    fp::doc::PharmacyReceipt Collect() const;
    void Show(const fp::doc::PharmacyReceipt& receipt);

    void CalculateClick();
    void DatabaseCheckClick();

protected:
    std::string WriteDocument(const std::string& existing) const override;
    QString NewName() const override;
    QString FileFilter() const override;
    QString DefaultSuffix() const override;

private:
    void Build();
    void Run(const std::function<void()>& action);

    // Holds the engine and the openFile callback. Either may be empty, and every use checks it
    // first.
    EditorContext context_;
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
