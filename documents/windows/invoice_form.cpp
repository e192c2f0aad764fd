/*
 * The invoice editor reuses the receipt form's controls and adds its own fields in the extra area.
 * It maps those controls to and from an Invoice whose receipt part comes from Collect and Show. A
 * load goes through LoadInvoice, LayOut, Show and ShowInvoice. Saving and sending both rebuild the
 * Invoice from the controls with CollectInvoice. Texts go to the file in the layout's 8-bit code
 * page, as Cyrillic picks it.
 */
#include "documents/windows/invoice_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/regional.h"
#include "documents/model/profile_date.h"
#include "documents/windows/doc_text.h"
#include "engine/tfs115.h"
#include "shell/qt_text.h"

namespace fpdocs {

namespace {

// Day numbers count from 1899-12-30.
const QDate kDayZero(1899, 12, 30);

using fpservice::List1250;

}  // namespace

TInvoiceForm::TInvoiceForm(EditorContext context, QWidget* parent)
    : TBillForm(std::move(context), parent) {
    setObjectName(QStringLiteral("TInvoiceForm"));
    // The fields are built before ShowInvoice fills them and before SetFileName, which writes the
    // controls out as the unchanged baseline, so every control must exist by then.
    BuildInvoiceFields();
    // A new invoice starts dated today.
    ShowInvoice(fp::doc::NewInvoice(fp::doc::Today()));
    SetFileName(NewName());
}

void TInvoiceForm::BuildInvoiceFields() {
    auto* grid = new QGridLayout;
    extraArea_->addLayout(grid);
    int row = 0;
    int column = 0;
    // Each field takes a label cell and a widget cell, three pairs to a row: column runs 0, 2, 4
    // and wraps back to 0 on the next row when it reaches 6.
    auto place = [this, grid, &row, &column](const QString& caption, QWidget* widget) {
        // An empty caption leaves the label cell blank, as the checkboxes carry their own
        // captions.
        if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, this), row, column);
        grid->addWidget(widget, row, column + 1);
        column += 2;
        if (column == 6) {
            column = 0;
            ++row;
        }
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto check = [this](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    auto combo = [this](const char* name, const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        return c;
    };
    place(QStringLiteral("Numer Faktury:"), number_ = edit("InvoiceNumberEd"));
    place(QStringLiteral("NIP:"), nipEd_ = edit("NIPEd"));
    place(
        QStringLiteral("Opis:"),
        description_ = combo("InvoiceDescriptionCB", List1250(fp::doc::InvoiceDescriptionNames())));
    place(QStringLiteral("Kopie dodatkowe:"), copyCount_ = edit("InvoiceCopyCountEd"));
    // paidDate_ is assigned inside the call, so the setup that follows applies to the widget just
    // placed.
    place(QStringLiteral("Termin Płatności:"), paidDate_ = new QDateEdit(this));
    paidDate_->setObjectName(QStringLiteral("PaidDateEd"));
    paidDate_->setCalendarPopup(true);
    place(QStringLiteral("Forma płatności:"), paymentType_ = edit("PaymentTypeEd"));
    place(QStringLiteral("Odbiorca:"), receiver_ = edit("InvoiceReceiverEd"));
    place(QStringLiteral("Wystawiający:"), issuer_ = edit("InvoiceSetUpEd"));
    place(QStringLiteral("Nr systemowy:"), systemNumber_ = edit("InvoiceSystemNoEd"));
    // The buyer and seller option boxes share one list of signature-block names.
    const QStringList blocks = List1250(fp::doc::SignatureBlockNames());
    place(QStringLiteral("Kupujący"), buyerOption_ = combo("BuyerOptCB", blocks));
    place(QStringLiteral("Sprzedający"), sellerOption_ = combo("SellerOptCB", blocks));
    place(QStringLiteral("Zapłacono"), payIn_ = edit("PayInEd"));
    place(QStringLiteral("Kupujący"), buyer_ = edit("BuyerEd"));
    place(QStringLiteral("Sprzedający"), seller_ = edit("SellerEd"));
    place(QStringLiteral("Typ formatki:"),
          formType_ = combo("InvoiceFormTypeCB", List1250(fp::doc::InvoiceFormTypeNames())));
    place({}, margin_ = check("MarginChb", QStringLiteral("Margines")));
    place({}, sign_ = check("InvoiceSignChb", QStringLiteral("Miejsce na podpisy")));
    place({},
          invoiceShortEnd_ = check("TrExitShortEndCB", QStringLiteral("Skrócone podsumowanie")));
    place({},
          skipDescription_ = check("SkipDescriptionChb", QStringLiteral("Pominąć opis słowny")));
    place({}, skipAmounts_ = check("SkipCurrenctRecordChb", QStringLiteral("Pominąć blok kwot")));
}

QString TInvoiceForm::NewName() const {
    return QString::fromUtf8(fp::doc::kNewInvoiceName);
}

QString TInvoiceForm::FileFilter() const {
    return QString::fromUtf8(fp::doc::kInvoiceFileFilter);
}

QString TInvoiceForm::DefaultSuffix() const {
    return QStringLiteral("fv");
}

fp::doc::Invoice TInvoiceForm::CollectInvoice() const {
    const bool cyr = Cyrillic();
    fp::doc::Invoice v;
    v.receipt = Collect();
    v.number = ToDoc(number_->text(), cyr);
    v.nip = ToDoc(nipEd_->text(), cyr);
    // currentIndex is -1 when nothing is selected, so it is clamped to 0 before it is stored.
    v.description = std::max(description_->currentIndex(), 0);
    v.margin = margin_->isChecked();
    v.copyCount = ToDoc(copyCount_->text(), cyr);
    v.signPlaces = sign_->isChecked();
    // Dates are stored as day counts from 1899-12-30, e.g. 1900-01-01 is 2.
    v.paidDate = static_cast<int>(kDayZero.daysTo(paidDate_->date()));
    v.paymentType = ToDoc(paymentType_->text(), cyr);
    v.receiver = ToDoc(receiver_->text(), cyr);
    v.issuer = ToDoc(issuer_->text(), cyr);
    v.systemNumber = ToDoc(systemNumber_->text(), cyr);
    v.buyerOption = std::max(buyerOption_->currentIndex(), 0);
    v.sellerOption = std::max(sellerOption_->currentIndex(), 0);
    v.buyer = ToDoc(buyer_->text(), cyr);
    v.seller = ToDoc(seller_->text(), cyr);
    v.payIn = ToDoc(payIn_->text(), cyr);
    v.shortEnd = invoiceShortEnd_->isChecked();
    v.skipDescription = skipDescription_->isChecked();
    v.skipAmounts = skipAmounts_->isChecked();
    v.formType = std::max(formType_->currentIndex(), 0);
    return v;
}

void TInvoiceForm::ShowInvoice(const fp::doc::Invoice& v) {
    const bool cyr = Cyrillic();
    number_->setText(FromDoc(v.number, cyr));
    nipEd_->setText(FromDoc(v.nip, cyr));
    description_->setCurrentIndex(v.description);
    margin_->setChecked(v.margin);
    copyCount_->setText(FromDoc(v.copyCount, cyr));
    sign_->setChecked(v.signPlaces);
    // This is the inverse of CollectInvoice's count: 2 becomes 1900-01-01.
    paidDate_->setDate(kDayZero.addDays(v.paidDate));
    paymentType_->setText(FromDoc(v.paymentType, cyr));
    receiver_->setText(FromDoc(v.receiver, cyr));
    issuer_->setText(FromDoc(v.issuer, cyr));
    systemNumber_->setText(FromDoc(v.systemNumber, cyr));
    buyerOption_->setCurrentIndex(v.buyerOption);
    sellerOption_->setCurrentIndex(v.sellerOption);
    buyer_->setText(FromDoc(v.buyer, cyr));
    seller_->setText(FromDoc(v.seller, cyr));
    payIn_->setText(FromDoc(v.payIn, cyr));
    invoiceShortEnd_->setChecked(v.shortEnd);
    skipDescription_->setChecked(v.skipDescription);
    skipAmounts_->setChecked(v.skipAmounts);
    formType_->setCurrentIndex(v.formType);
}

fp::doc::PrinterVersion TInvoiceForm::ReadDocument(const std::string& bytes) {
    // The window's current version, today's date and the regional settings go in; the version the
    // file names comes back in v.receipt.version.
    fp::doc::Invoice v =
        fp::doc::LoadInvoice(bytes, version_, fp::doc::Today(), fp::RegionalSettings::Current());
    // The form type is not kept in the file: the window keeps its choice.
    v.formType = std::max(formType_->currentIndex(), 0);
    // The lists and the payment grid are laid out for the file's version before any values are put
    // into them.
    LayOut(v.receipt.version);
    Show(v.receipt);
    ShowInvoice(v);
    return v.receipt.version;
}

std::string TInvoiceForm::WriteDocument(const std::string& existing) const {
    // existing is passed through, so the file's keys that the invoice does not know survive the
    // save.
    return fp::doc::StoreInvoice(CollectInvoice(), fp::RegionalSettings::Current(), existing);
}

fp::doc::SendPlan TInvoiceForm::BuildPlan() const {
    // The plan comes from the controls as they are now, not from the saved file, together with the
    // engine's build context and document settings.
    return fp::doc::InvoiceSendPlan(CollectInvoice(), Engine().BuildContext(),
                                    DocumentSettingsOf(Engine()));
}

}  // namespace fpdocs
