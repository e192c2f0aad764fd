/*
 * Builds five send frames for receipt extras: additional lines, invoice options, advances, a
 * transaction identifier and a single-line receipt. Each constructor lays its inputs out through
 * FrameForm, adds them to Body() and wires combo or check-box signals to helpers that enable only
 * the inputs the current choice uses. Each GetPackets first calls the base GetPackets, then copies
 * the inputs into a model value or argument list and appends the body built from
 * BodyContext(Engine()) with AddPacket. The single-line receipt frame also reads the reply:
 * Execute clears the old receipt number, and ProcessReply fills it from the reply or throws when
 * there is none.
 */
#include "operations/frames/transactions/receipt_extra_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/errors.h"
#include "core/footer_keywords.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/transactions/receipt_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Creates a date selector owned by owner, gives it the object name and presets it to the current
// date through EncodeDate; the caller still has to place it in a layout, as the invoice
// constructor does with addRow.
fp::ops::TDateTimeSelector* AddDate(QWidget* owner, const char* name) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    const QDate today = QDate::currentDate();
    selector->SetDateTime(fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    return selector;
}

// Pads value with leading zeros to at least width decimal digits: Digits(7, 2) gives "07" and
// Digits(12, 4) gives "0012"; a wider value is not cut, so Digits(123, 2) gives "123".
QString Digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

// ---- additional lines

TReceiptAdditionalLinesFrame::TReceiptAdditionalLinesFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    // The item order must follow AdditionalLineType, because LineTypeChange and GetPackets cast
    // the current index straight to that enum.
    LineType = form.Combo(
        "LineType", QStringLiteral("Rodzaj linii"),
        {QStringLiteral("Przyjęcie kaucji"), QStringLiteral("Zwrot kaucji"),
         QStringLiteral("Rozliczenie form platnosci"), QStringLiteral("Dodatkowa stopka paragonu"),
         QStringLiteral("Linie informacyjne - definicja"), QStringLiteral("Platność w EURO"),
         QStringLiteral("Koniec wydruku")});
    QStringList keywords;
    // The keyword texts go into the combo in the order FooterKeywords returns them, which the
    // index lookup in the handler below relies on.
    for (const auto& entry : fp::FooterKeywords()) keywords << QString::fromUtf8(entry.text);
    FooterType = form.Combo("FooterType", QStringLiteral("Słowo kluczowe"), keywords);
    // Starts at "0" and is only rewritten when the keyword selection changes, since the connection
    // below is made after the combo has been filled.
    FooterTypeId = form.Edit("FooterTypeId", QStringLiteral("ID"), QStringLiteral("0"));
    Text = form.Edit("Text", QStringLiteral("Tekst"), QStringLiteral("Opakowanie"));
    Quantity = form.Edit("Quantity", QStringLiteral("Ilość"), QStringLiteral("1"));
    Amount = form.Edit("Amount", QStringLiteral("Kwota"), QStringLiteral("1,34"));
    EndType =
        form.Combo("EndType", QStringLiteral("Zakończenie"),
                   {QStringLiteral("Zakończenie normalne"),
                    QStringLiteral("Zakończenie bez odcięcia"), QStringLiteral("Tryb blokowy")});
    Body()->addLayout(form.Layout());
    // A one-column grid of 10 rows for the line texts; LineTypeChange enables it only for info
    // lines and the euro payment.
    DefinedLines = AddGrid(this, "DefinedLines", {QStringLiteral("Linie")}, 10);
    Body()->addWidget(DefinedLines, 1);
    // By position: two keywords read the same, each with its own id.
    connect(FooterType, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto keywords = fp::FooterKeywords();
        // A negative index (no selection) or one past the list leaves the id text as it was.
        if (index >= 0 && static_cast<std::size_t>(index) < keywords.size())
            FooterTypeId->setText(QString::number(keywords[static_cast<std::size_t>(index)].id));
    });
    connect(LineType, &QComboBox::currentIndexChanged, this, [this] { LineTypeChange(); });
    // The signal fires only on a change, so the enabling for the starting line type is applied
    // once by hand.
    LineTypeChange();
}

void TReceiptAdditionalLinesFrame::LineTypeChange() {
    using T = fp::ops::AdditionalLineType;
    const auto type = static_cast<T>(LineType->currentIndex());
    // Both deposit kinds share text, quantity and amount; a footer uses the keyword, its id and
    // the text; info lines and the euro payment share the grid; only the print end uses EndType.
    const bool deposit = type == T::DepositTaken || type == T::DepositReturned;
    SetControlState(FooterType, type == T::Footer);
    SetControlState(FooterTypeId, type == T::Footer);
    SetControlState(Text, deposit || type == T::Footer);
    SetControlState(Quantity, deposit);
    SetControlState(Amount, deposit);
    SetControlState(DefinedLines, type == T::InfoLines || type == T::Euro);
    SetControlState(EndType, type == T::PrintEnd);
}

void TReceiptAdditionalLinesFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::AdditionalLine v;
    v.type = static_cast<fp::ops::AdditionalLineType>(LineType->currentIndex());
    // Every field is copied whatever the line type, including inputs that LineTypeChange has
    // disabled.
    v.footerId = Text1250(FooterTypeId);
    v.text = Text1250(Text);
    v.quantity = Text1250(Quantity);
    v.amount = Text1250(Amount);
    // Blank rows are skipped rather than sent as empty lines, so texts typed with gaps come out
    // packed in their order: texts in rows 0 and 3 become lines[0] and lines[1].
    for (int row = 0; row < DefinedLines->rowCount(); ++row)
        if (const std::string line = Cell(DefinedLines, row, 0); !line.empty())
            v.lines.push_back(line);
    // The ending goes as its raw combo index, 0 to 2.
    v.endType = EndType->currentIndex();
    AddPacket(packets, fp::ops::AdditionalLineBody(BodyContext(Engine()), v));
}

// ---- invoice options

TInvoiceOptionsFrame::TInvoiceOptionsFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    // Index 1 is the 2017 protocol; ProtocolChange and GetPackets both test for exactly that
    // index.
    Protocol = form.Combo("Protocol", QStringLiteral("Wersja protokołu"),
                          {QStringLiteral("Standardowa"), QStringLiteral("2017")}, 1);
    Buyer = form.Edit("Buyer", QStringLiteral("Nabywca"));
    IdentifierType =
        form.Combo("IdentifierType", QStringLiteral("Typ identyfikatora kupującego"),
                   {QStringLiteral("NIP"), QStringLiteral("REGON"), QStringLiteral("PESEL")});
    AdditionalCopyCount =
        form.Edit("AdditionalCopyCount", QStringLiteral("Ilość dodatkowych egzemplarzy"),
                  QStringLiteral("1"));
    BuyerOptions = form.Combo("BuyerOptions", QStringLiteral("Drukowane dane kupującego:"),
                              {QStringLiteral("Tylko blok informacyjny"),
                               QStringLiteral("Nazwa kupującego oraz blok informacyjny"),
                               QStringLiteral("Brak informacji o kupującym")});
    PurchaserLabelOptions =
        form.Combo("PurchaserLabelOptions", QString(),
                   {QStringLiteral("Wydruk etykiety „Nabywca”"),
                    QStringLiteral("Wydruk etykiety „Odbiorca” (zamiast „Nabywca”)")});
    SellerOptions = form.Combo("SellerOptions", QStringLiteral("Drukowane dane sprzedającego:"),
                               {QStringLiteral("Tylko blok informacyjny"),
                                QStringLiteral("Nazwa sprzedającego oraz blok informacyjny"),
                                QStringLiteral("Brak informacji o sprzedającym")});
    // Both date selectors start at today's date through AddDate.
    SaleDate = AddDate(this, "SaleDate");
    form.Layout()->addRow(QStringLiteral("Data sprzedaży"), SaleDate);
    UsePaymentDate = form.Check("UsePaymentDate", QStringLiteral("Termin płatności"));
    PaymentDate = AddDate(this, "PaymentDate");
    // Added with an empty label, in the row after the one holding UsePaymentDate.
    form.Layout()->addRow(QString(), PaymentDate);
    PaymentForm = form.Edit("PaymentForm", QStringLiteral("Termin i forma płatności"),
                            QStringLiteral("Przelew"));
    Customer = form.Edit("Customer", QStringLiteral("Obiorca"));
    Seller = form.Edit("Seller", QStringLiteral("Wystawiający"));
    Paid = form.Edit("Paid", QStringLiteral("Zapłacono"));
    SystemNumber =
        form.Edit("SystemNumber", QStringLiteral("Nr systemowy"), QStringLiteral("1500/100/900"));
    PrintingOptions = new QListWidget(this);
    PrintingOptions->setObjectName(QStringLiteral("PrintingOptions"));
    // The item order is the order GetPackets copies into v.printing: item i sets printing[i].
    for (const char* text :
         {"Pomiń opis słowny kwoty do zapłaty,", "Pomiń blok kwot brutto w rozliczeniu podatku,",
          "Pogrubiona etykieta „Nabywca”,", "Pogrubiona etykieta „Sprzedawca”,",
          "Pogrubiony nr NIP nabywcy,", "Pogrubiony nr NIP sprzedawcy",
          "Drukuj etykietę „opis/symbol” w nagłówku faktury przed pozycjami faktury",
          "Drukuj numer pozycji w pozycji faktury,",
          "Etykieta „Do zapłaty” przed blokiem rozliczenia podatków,",
          "Drukuj ilości groszy w postaci słownej,",
          "Nie drukuj daty sprzedaży, jeżeli jest taka sama jak data wystawienia faktury",
          "Nie drukuj danych sprzedawcy w nagłówku", "Nie drukuj opisów do pozycji",
          "Włączona obsługa płatności",
          "Nie drukuj danych odbiorcy (nie obejmuje pola z nr nip (regon, pesel)",
          "Drukuj napis „Zapłacono gotówką”", "Pomiń etykietę „Sprzedawca”",
          "Pomiń etykietę „ORYGINAŁ” ", "Etykieta \"FAKTURA VAT\""}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text), PrintingOptions);
        // Setting a check state makes each item show a check box; all of them start unchecked.
        item->setCheckState(Qt::Unchecked);
    }
    form.Layout()->addRow(QStringLiteral("Opcje wydruku"), PrintingOptions);
    AdditionalInfo = form.Memo("AdditionalInfo", QStringLiteral("Dodatkowe informacje"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(Protocol, &QComboBox::currentIndexChanged, this, [this] { ProtocolChange(); });
    // toggled fires only on a change, so the starting disabled state of the payment date is set
    // explicitly just below.
    connect(UsePaymentDate, &QCheckBox::toggled, this,
            [this](bool on) { SetControlState(PaymentDate, on); });
    SetControlState(PaymentDate, false);
    // Applies the protocol's enabling once for the starting selection.
    ProtocolChange();
}

void TInvoiceOptionsFrame::ProtocolChange() {
    // Buyer, the purchaser label choice and the additional info belong only to the 2017 protocol,
    // so this one flag switches all three.
    const bool v2017 = Protocol->currentIndex() == 1;
    SetControlState(Buyer, v2017, v2017);
    SetControlState(PurchaserLabelOptions, v2017, v2017);
    SetControlState(AdditionalInfo, v2017, v2017);
}

void TInvoiceOptionsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::InvoiceOptions v;
    v.v2017 = Protocol->currentIndex() == 1;
    v.copies = Text1250(AdditionalCopyCount);
    v.buyerOptions = BuyerOptions->currentIndex();
    v.sellerOptions = SellerOptions->currentIndex();
    v.identifierType = IdentifierType->currentIndex();
    v.purchaserLabel = PurchaserLabelOptions->currentIndex();
    // The sale date goes as a two-digit year, month and day joined by semicolons; year % 100 keeps
    // the last two digits, so a year ending in 07 with month 4 and day 9 yields "07;04;09".
    const auto sale = fp::ops::DecodeDate(SaleDate->DateTime());
    v.saleDate =
        (Digits(sale.year % 100, 2) + ";" + Digits(sale.month, 2) + ";" + Digits(sale.day, 2))
            .toStdString();
    v.usePaymentDate = UsePaymentDate->isChecked();
    // The payment date is filled only when the box is checked, and in another form: four-digit
    // year, month and day joined by dashes, ending in "-04-09" for month 4 and day 9; otherwise
    // paymentDate keeps its default.
    if (v.usePaymentDate) {
        const auto d = fp::ops::DecodeDate(PaymentDate->DateTime());
        v.paymentDate =
            (Digits(d.year, 4) + "-" + Digits(d.month, 2) + "-" + Digits(d.day, 2)).toStdString();
    }
    v.paymentForm = Text1250(PaymentForm);
    v.customer = Text1250(Customer);
    v.seller = Text1250(Seller);
    v.paid = Text1250(Paid);
    v.systemNumber = Text1250(SystemNumber);
    v.additionalInfo = To1250(AdditionalInfo->toPlainText());
    v.buyer = Text1250(Buyer);
    // Bounded by both sizes: list items beyond kInvoicePrintOptions are ignored, and with fewer
    // items the remaining flags keep their default values.
    for (int i = 0; i < PrintingOptions->count() && i < fp::ops::kInvoicePrintOptions; ++i)
        v.printing[static_cast<std::size_t>(i)] =
            PrintingOptions->item(i)->checkState() == Qt::Checked;
    AddPacket(packets, fp::ops::InvoiceOptionsBody(BodyContext(Engine()), v));
}

// ---- advance

TAdvanceFrame::TAdvanceFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    // Action is passed as its raw index, so this item order is the order AdvanceBody receives: 0
    // advance, 1 settlement, 2 and 3 their stornos.
    Action = form.Combo(
        "Action", QStringLiteral("Operacja"),
        {QStringLiteral("Zaliczka"), QStringLiteral("Rozliczenie zaliczki"),
         QStringLiteral("STORNO zaliczki"), QStringLiteral("STORNO rozliczenia zaliczki")});
    ArticleName = form.Edit("ArticleName", QStringLiteral("Nazwa"), QStringLiteral("Telewizor"));
    TaxRate = form.Edit("TaxRate", QStringLiteral("Stawka PTU"), QStringLiteral("A"));
    Amount = form.Edit("Amount", QStringLiteral("Kwota"), QStringLiteral("100"));
    ExtraCharge = form.Edit("ExtraCharge", QStringLiteral("Dopłata"), QStringLiteral("900"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TAdvanceFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::AdvanceBody(BodyContext(Engine()), Action->currentIndex(),
                                            Text1250(ArticleName), Text1250(TaxRate),
                                            Text1250(Amount), Text1250(ExtraCharge)));
}

// ---- transaction id

TTransactionIdFrame::TTransactionIdFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Mode = form.Combo("Mode", QStringLiteral("Operacja"),
                      {QStringLiteral("Dodaj identyfikator transakcji do paragonu"),
                       QStringLiteral("Usuń identyfikator transakcji z paragonu")});
    Id = form.Edit("Id", QStringLiteral("Identyfikator"), QStringLiteral("TR-0001"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // No initial call follows, so Id keeps the state it was created with until the mode first
    // changes; from then on it is enabled only for adding (index 0).
    connect(Mode, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetControlState(Id, index == 0); });
}

void TTransactionIdFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The flag is true for adding and false for removing; Id is passed in both cases, even while
    // disabled.
    AddPacket(packets, fp::ops::TransactionIdBody(BodyContext(Engine()), Mode->currentIndex() == 0,
                                                  Text1250(Id)));
}

// ---- single-line receipt

TSingleLineReceiptFrame::TSingleLineReceiptFrame(QWidget* parent) : TSendAndReadFrame_(parent) {
    SetSendOptions(fp::opt::Wrap);
    ButtonSend->setText(QStringLiteral("Wyślij dane i odbierz numer paragonu"));
    FrameForm form(this);
    PaymentType = form.Combo(
        "PaymentType", QStringLiteral("Typ płatności"),
        {QStringLiteral("Gotówka"), QStringLiteral("Karta"), QStringLiteral("Czek"),
         QStringLiteral("Bon"), QStringLiteral("Inna"), QStringLiteral("Kredyt"),
         QStringLiteral("Konto klienta"), QStringLiteral("Waluta"), QStringLiteral("Przelew"),
         QStringLiteral("Mobilna"), QStringLiteral("Voucher")});
    Name = form.Edit("Name", QStringLiteral("Nazwa"), QStringLiteral("Szynka surowa"));
    PTU = form.Edit("PTU", QStringLiteral("PTU"), QStringLiteral("A"));
    // The defaults agree with one another: 2.73 × 17.99 = 49.1127, shown as 49.11 in Wartość, with
    // 50.00 paid.
    Quantity = form.Edit("Quantity", QStringLiteral("Ilość"), QStringLiteral("2.73 kg"));
    Price = form.Edit("Price", QStringLiteral("Cena"), QStringLiteral("17.99"));
    Amount = form.Edit("Amount", QStringLiteral("Wartość"), QStringLiteral("49.11"));
    PaymentAmount = form.Edit("PaymentAmount", QStringLiteral("Wpłata"), QStringLiteral("50.00"));
    PaymentDescription = form.Edit("PaymentDescription", QStringLiteral("Opis płatności"));
    ReceiptNumber = form.Edit("ReceiptNumber", QStringLiteral("Numer paragonu"));
    // Read-only because it only shows the number ProcessReply takes from the printer's reply.
    ReceiptNumber->setReadOnly(true);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TSingleLineReceiptFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::SingleLineReceipt v;
    v.paymentType = PaymentType->currentIndex();
    v.name = Text1250(Name);
    v.ptu = Text1250(PTU);
    v.quantity = Text1250(Quantity);
    v.price = Text1250(Price);
    v.amount = Text1250(Amount);
    v.paymentAmount = Text1250(PaymentAmount);
    v.paymentDescription = Text1250(PaymentDescription);
    AddPacket(packets, fp::ops::SingleLineReceiptBody(BodyContext(Engine()), v));
}

void TSingleLineReceiptFrame::Execute() {
    // Cleared before sending, so that if the send or the reply fails the field is empty instead of
    // still showing the previous receipt's number.
    ReceiptNumber->clear();
    TSendAndReadFrame_::Execute();
}

void TSingleLineReceiptFrame::ProcessReply(const std::string& reply) {
    const auto number = fp::ops::SingleLineReceiptNumber(reply);
    // A reply without a number becomes an fp::Error, so the failure is reported rather than
    // leaving an empty field without explanation.
    if (!number) throw fp::Error("Odpowiedź drukarki nie zawiera numeru paragonu.");
    ReceiptNumber->setText(From1250(*number));
}

}  // namespace fpservice
