/*
 * TInvoiceForm is the invoice editor, built on the receipt editor TBillForm. It overrides that
 * editor's naming, file filter, suffix, document reading and writing, and send-plan building.
 * CollectInvoice and ShowInvoice move an fp::doc::Invoice out of and into the widgets below.
 * BuildInvoiceFields adds the invoice's own widgets to the inherited form.
 */
#pragma once

#include "documents/model/invoice.h"
#include "documents/windows/bill_form.h"

class QDateEdit;

namespace fpdocs {

// The invoice editor: the receipt editor with the invoice's header and closing fields, kept in
// ".fv" files.
class TInvoiceForm : public TBillForm {
public:
    explicit TInvoiceForm(EditorContext context, QWidget* parent = nullptr);

    fp::doc::Invoice CollectInvoice() const;
    void ShowInvoice(const fp::doc::Invoice& invoice);

protected:
    QString NewName() const override;
    QString FileFilter() const override;
    QString DefaultSuffix() const override;
    fp::doc::PrinterVersion ReadDocument(const std::string& bytes) override;
    // Receives the file's present bytes and returns the bytes to store, in the same way as the
    // other editors' WriteDocument.
    std::string WriteDocument(const std::string& existing) const override;
    fp::doc::SendPlan BuildPlan() const override;

private:
    void BuildInvoiceFields();

    // Every widget pointer starts as nullptr until the invoice fields are built.
    QLineEdit* number_ = nullptr;
    QLineEdit* nipEd_ = nullptr;
    QComboBox* description_ = nullptr;
    QCheckBox* margin_ = nullptr;
    QLineEdit* copyCount_ = nullptr;
    QCheckBox* sign_ = nullptr;
    QDateEdit* paidDate_ = nullptr;
    QLineEdit* paymentType_ = nullptr;
    QLineEdit* receiver_ = nullptr;
    QLineEdit* issuer_ = nullptr;
    QLineEdit* systemNumber_ = nullptr;
    QComboBox* buyerOption_ = nullptr;
    QComboBox* sellerOption_ = nullptr;
    QLineEdit* buyer_ = nullptr;
    QLineEdit* seller_ = nullptr;
    QLineEdit* payIn_ = nullptr;
    QCheckBox* invoiceShortEnd_ = nullptr;
    QCheckBox* skipDescription_ = nullptr;
    QCheckBox* skipAmounts_ = nullptr;
    QComboBox* formType_ = nullptr;
};

}  // namespace fpdocs
