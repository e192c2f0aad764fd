/*
 * Builds the two frames that open a fiscal transaction, one for a receipt and one for an invoice,
 * and turns their current control values into one packet each. Both derive from
 * TransactionOpenFrame. Its Execute runs TSendFrame's Execute and then, unless the communication
 * object is a CollectingEngine, makes every LineGridFrame in the same window count lines from 1
 * again. Each GetPackets first lets TSendFrame add its packets. It then fills a ReceiptOpen or
 * InvoiceOpen value from combo indexes, Text1250 of line edits and MemoLines of memos, and appends
 * the body built from the frame's engine. Combo indexes go out as plain numbers, so the item order
 * in each constructor is part of what is sent.
 */
#include "operations/frames/transactions/receipt_open_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "frameio/collecting_engine.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/frames/transactions/receipt_lines_frames.h"
#include "operations/model/transactions/receipt_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

void TransactionOpenFrame::Execute() {
    TSendFrame::Execute();
    // With a CollectingEngine the line grids are left untouched; only with any other communication
    // object do they restart their numbering.
    if (dynamic_cast<fp::ops::CollectingEngine*>(CommunicationObject())) return;
    // window() is the top-level widget holding this frame, and findChildren searches it
    // recursively, so every LineGridFrame anywhere in the dialog is reset, not only this frame's
    // siblings.
    if (QWidget* dialog = window())
        for (auto* lines : dialog->findChildren<LineGridFrame*>()) lines->ResetLineNumber();
}

// ---- receipt open

TReceiptOpenFrame::TReceiptOpenFrame(QWidget* parent) : TransactionOpenFrame(parent) {
    // The FrameForm collects the labelled controls made below into one form layout, which is added
    // to Body() only after all controls exist.
    FrameForm form(this);
    // The trailing 4 starts the combo on protocol "5". GetPackets casts this index to
    // ReceiptOpenVersion, so the item order must follow that enum.
    Protocol =
        form.Combo("Protocol", QStringLiteral("Wersja protokołu"),
                   {QStringLiteral("1, 2, 3"), QStringLiteral("4"), QStringLiteral("Apteczna"),
                    QStringLiteral("Macedońska"), QStringLiteral("5")},
                   4);
    ReceiptType = form.Combo(
        "ReceiptType", QStringLiteral("Rodzaj paragonu"),
        {QStringLiteral("Paragon ON-LINE"), QStringLiteral("Paragon OFF-LINE"),
         QStringLiteral("Paragon ON-LINE - zwrot"), QStringLiteral("Paragon OFF-LINE - zwrot")});
    LinesCount = form.Edit("LinesCount", QStringLiteral("Ilość linii"), QStringLiteral("1"));
    AdditionalLines = form.Memo("AdditionalLines", QStringLiteral("Linie dodatkowe"));
    CustomerIdType = form.Combo("CustomerIdType", QStringLiteral("Identyfikator klienta"),
                                {QStringLiteral("Brak"), QStringLiteral("1 - NIP"),
                                 QStringLiteral("2 - REGON"), QStringLiteral("3 - PESEL")});
    CustomerId = form.Edit("CustomerId", QString());
    PLInNIP =
        form.Check("PLInNIP", QStringLiteral("NIP sprzedawcy ma być poprzedzony literami PL"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // The enabled states depend on all three combos, so a change in any of them re-runs
    // ProtocolChange.
    for (QComboBox* combo : {Protocol, ReceiptType, CustomerIdType})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { ProtocolChange(); });
    // Run once here so the enabled states match the initial selections before any signal has
    // fired.
    ProtocolChange();
}

// Example: protocol "Apteczna" (index 2) with "Paragon OFF-LINE" (index 1) enables LinesCount,
// AdditionalLines, CustomerIdType and PLInNIP. CustomerId stays disabled until a type other than
// "Brak" is chosen.
void TReceiptOpenFrame::ProtocolChange() {
    const int v = Protocol->currentIndex();
    // Off-line receipts are indexes 1 and 3, so the return variant counts too.
    const bool offline = ReceiptType->currentIndex() == 1 || ReceiptType->currentIndex() == 3;
    const bool customer = v == 2 || v == 4;
    SetControlState(LinesCount, offline);
    // Additional lines are offered for protocols "1, 2, 3", "Apteczna" and "5" (indexes 0, 2 and
    // 4).
    SetControlState(AdditionalLines, v == 0 || v == 2 || v == 4);
    SetControlState(CustomerIdType, customer);
    // Needs both a protocol that allows a customer and a chosen identifier type above "Brak".
    SetControlState(CustomerId, customer && CustomerIdType->currentIndex() > 0);
    SetControlState(PLInNIP, customer);
}

// Every control is read whatever enabled state ProtocolChange gave it, so the body builder always
// receives all seven values.
void TReceiptOpenFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::ReceiptOpen v;
    // A plain cast of the combo index, so the five combo items must stay in the enum's order.
    v.version = static_cast<fp::ops::ReceiptOpenVersion>(Protocol->currentIndex());
    v.receiptType = ReceiptType->currentIndex();
    v.linesCount = Text1250(LinesCount);
    v.lines = MemoLines(AdditionalLines);
    v.customerIdType = CustomerIdType->currentIndex();
    v.customerId = Text1250(CustomerId);
    v.plInNip = PLInNIP->isChecked();
    AddPacket(packets, fp::ops::ReceiptOpenBody(BodyContext(Engine()), v));
}

// ---- invoice open

TInvoiceOpenFrame::TInvoiceOpenFrame(QWidget* parent) : TransactionOpenFrame(parent) {
    FrameForm form(this);
    InvoiceType =
        form.Combo("InvoiceType", QStringLiteral("Typ faktury"),
                   {QStringLiteral("Faktura VAT (offline)"), QStringLiteral("Faktura VAT (online)"),
                    QStringLiteral("Apteczna faktura VAT (offline)"),
                    QStringLiteral("Apteczna faktura VAT (online)")});
    // The default text of this field appears as the suggested invoice number.
    Number = form.Edit("Number", QStringLiteral("Numer"), QStringLiteral("1/2026"));
    AdditionalLines =
        form.Memo("AdditionalLines", QStringLiteral("Linie danych adresowych nabywcy"));
    AddMargin = form.Check("AddMargin", QStringLiteral("Margines"));
    AddPlaceForSigns = form.Check("AddPlaceForSigns", QStringLiteral("Miejsce na podpisy"));
    AdditionalCopyCount = form.Edit("AdditionalCopyCount",
                                    QStringLiteral("Ilość dodatkowych kopii"), QStringLiteral("1"));
    Buyer = form.Edit("Buyer", QStringLiteral("Nabywca"));
    NIP = form.Edit("NIP", QStringLiteral("NIP"), QStringLiteral("1234563218"));
    PaymentType =
        form.Edit("PaymentType", QStringLiteral("Forma płatności"), QStringLiteral("gotówka"));
    Customer = form.Edit("Customer", QStringLiteral("Odbiorca"));
    Seller = form.Edit("Seller", QStringLiteral("Wystawiajacy"));
    Description = form.Combo(
        "Description", QStringLiteral("Opis"),
        {QStringLiteral("Brak"), QStringLiteral("Oryginal"), QStringLiteral("Oryginal i kopia")});
    SystemNumber = form.Edit("SystemNumber", QStringLiteral("Nr systemowy"));
    FormType = form.Combo("FormType", QStringLiteral("Typ formatki"),
                          {QStringLiteral("0. Wydruk na SLIPIE - długi"),
                           QStringLiteral("1. Wydruk na SLIPIE - krótki"),
                           QStringLiteral("2. Wydruk na rolce kasowej"),
                           QStringLiteral("3. Wydruk na rolce kasowej - skrócony")});
    PLInNIP =
        form.Check("PLInNIP", QStringLiteral("NIP sprzedawcy ma być poprzedzony literami PL"));
    UsePaymentDate = form.Check("UsePaymentDate", QStringLiteral("Termin płatności"));
    // The selector is made outside FrameForm, so its object name and its unlabelled row are set
    // here by hand.
    PaymentDate = new fp::ops::TDateTimeSelector(this);
    PaymentDate->setObjectName(QStringLiteral("PaymentDate"));
    const QDate today = QDate::currentDate();
    // Starts on today's date, taken from QDate and turned into the selector's value by EncodeDate.
    PaymentDate->SetDateTime(fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    form.Layout()->addRow(QString(), PaymentDate);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // From here on the selector is enabled exactly while UsePaymentDate is checked.
    connect(UsePaymentDate, &QCheckBox::toggled, this,
            [this](bool on) { SetControlState(PaymentDate, on); });
    // Starts disabled, because toggled only fires on a change.
    SetControlState(PaymentDate, false);
}

void TInvoiceOpenFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::InvoiceOpen v;
    v.invoiceType = InvoiceType->currentIndex();
    v.number = Text1250(Number);
    v.addressLines = MemoLines(AdditionalLines);
    v.margin = AddMargin->isChecked();
    v.placeForSigns = AddPlaceForSigns->isChecked();
    v.copies = Text1250(AdditionalCopyCount);
    v.buyer = Text1250(Buyer);
    v.nip = Text1250(NIP);
    v.paymentType = Text1250(PaymentType);
    v.customer = Text1250(Customer);
    v.seller = Text1250(Seller);
    v.description = Description->currentIndex();
    v.systemNumber = Text1250(SystemNumber);
    v.formType = FormType->currentIndex();
    v.plInNip = PLInNIP->isChecked();
    v.usePaymentDate = UsePaymentDate->isChecked();
    // When the box is unchecked, paymentDate keeps the value InvoiceOpen gives it by default.
    if (v.usePaymentDate) {
        const auto d = fp::ops::DecodeDate(PaymentDate->DateTime());
        // Zero-padded day-month-year. For example, day 5 and month 3 give "05-03-" followed by the
        // year padded to four digits.
        v.paymentDate = QStringLiteral("%1-%2-%3")
                            .arg(d.day, 2, 10, QLatin1Char('0'))
                            .arg(d.month, 2, 10, QLatin1Char('0'))
                            .arg(d.year, 4, 10, QLatin1Char('0'))
                            .toStdString();
    }
    AddPacket(packets, fp::ops::InvoiceOpenBody(BodyContext(Engine()), v));
}

}  // namespace fpservice
