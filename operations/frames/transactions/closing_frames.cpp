/*
 * Builds three send frames that cancel or close a receipt. Each constructor lays out its inputs
 * through FrameForm and wires checkboxes or combos to SetControlState, so dependent controls are
 * enabled only when they apply. Each GetPackets first lets TSendFrame add its packets, then copies
 * the control values into a model struct, converting text to Windows-1250, and appends one body
 * packet built from the engine's context. The end-1 frame lets enabled state decide what is sent,
 * while the end-3 frame sends every value with its Use flag and also gathers grid rows.
 */
#include "operations/frames/transactions/closing_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "operations/frames/base/frame_form.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/transactions/receipt_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// The selected index goes into discountType as it is, so this order is part of what is sent. Index
// 0, "Brak", means no discount, and ProtocolChange enables Discount only for an index above it.
const QStringList kDiscountTypes = {QStringLiteral("Brak"), QStringLiteral("Rabat %"),
                                    QStringLiteral("Doplata %"), QStringLiteral("Rabat zl"),
                                    QStringLiteral("Doplata zl")};

// Entry 0 is empty so that KindIndex can return 0 for an empty or unknown cell, while names and
// numbers 1 to 10 map to their positions. The label over the end-3 grid lists the entries from 1
// on.
const QStringList kEnd3Kinds = {QString(),
                                QStringLiteral("Karta"),
                                QStringLiteral("Czek"),
                                QStringLiteral("Bon"),
                                QStringLiteral("Inna"),
                                QStringLiteral("Kredyt"),
                                QStringLiteral("Konto k."),
                                QStringLiteral("Waluta"),
                                QStringLiteral("Przelew"),
                                QStringLiteral("Mobilna"),
                                QStringLiteral("Voucher")};

// True for an empty string or one made only of spaces and tabs. GetPackets uses it to skip grid
// rows whose amount cell is unused.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

// ---- cancel

TReceiptCancelFrame::TReceiptCancelFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    UseEndType = form.Check("UseEndType", QStringLiteral("Sposób zakończenia"));
    // Only the selected index is sent. The combo starts disabled and follows UseEndType, but its
    // index goes into the packet even while disabled, next to the useEndType flag.
    EndType = form.Combo("EndType", QString(),
                         {QStringLiteral("Zakończenie drukowania i wysunięcie papieru"),
                          QStringLiteral("Zakończenie drukowania i wysunięcie papieru"),
                          QStringLiteral("Wydrukowanie naglówka nowego paragonu")});
    // CheckedEdit fills UseSystemNumber through the pointer, and GetPackets reads that checkbox
    // later.
    SystemNumber = form.CheckedEdit(&UseSystemNumber, "UseSystemNumber", "SystemNumber",
                                    QStringLiteral("Numer systemowy"), QStringLiteral("123456"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(UseEndType, &QCheckBox::toggled, this,
            [this](bool on) { SetControlState(EndType, on); });
    // toggled fires only on later changes, so this call sets the disabled start state to match the
    // unchecked box.
    SetControlState(EndType, false);
}

void TReceiptCancelFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::ReceiptCancel v;
    v.useEndType = UseEndType->isChecked();
    v.endType = EndType->currentIndex();
    v.useSystemNumber = UseSystemNumber->isChecked();
    // The system number text is sent even when the box is unticked; the useSystemNumber flag
    // travels beside it.
    v.systemNumber = Text1250(SystemNumber);
    AddPacket(packets, fp::ops::ReceiptCancelBody(BodyContext(Engine()), v));
}

// ---- transaction end 1

TTransactionEnd1Frame::TTransactionEnd1Frame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Protocol = form.Combo(
        "Protocol", QStringLiteral("Wersja protokołu"),
        {QStringLiteral("1, 2, 3, 4"), QStringLiteral("2, 3, 4"), QStringLiteral("Apteczna"),
         QStringLiteral("Macedonska"), QStringLiteral("Faktura")});
    CashierCode = form.Edit("CashierCode", QStringLiteral("Kod kasjera"), QStringLiteral("00A"));
    DiscountType = form.Combo("DiscountType", QStringLiteral("Rodzaj rabatu"), kDiscountTypes);
    Discount = form.Edit("Discount", QStringLiteral("Rabat"), QStringLiteral("0"));
    Total = form.Edit("Total", QStringLiteral("Razem"), QStringLiteral("0"));
    Cash = form.Edit("Cash", QStringLiteral("Wpłata"), QStringLiteral("0"));
    Cash2 = form.Edit("Cash2", QStringLiteral("Wpłata 2"));
    Charge = form.Edit("Charge", QStringLiteral("Opłata"));
    SendFooterLines = form.Check("SendFooterLines", QStringLiteral("Dodatkowe linie"));
    FooterLines = form.Memo("FooterLines", QString());
    // Seven checkable items, all unchecked at start. Item i fills v.options[i] in GetPackets, so
    // their order is part of the packet.
    Options = new QListWidget(this);
    Options->setObjectName(QStringLiteral("Options"));
    for (const char* text :
         {"Blok informacji o kupującym", "Nazwa kupującego i blok",
          "Blok informacji o sprzedającym", "Nazwa sprzedającego i blok", "Skrócone podsumowanie",
          "Opis słowny pominięty", "Blok kwot pominięty"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(text), Options);
        item->setCheckState(Qt::Unchecked);
    }
    form.Layout()->addRow(QStringLiteral("Opcje"), Options);
    EndType = form.Combo("EndType", QStringLiteral("Zakończenie"),
                         {QStringLiteral("Normalne"), QStringLiteral("Bez odciecia"),
                          QStringLiteral("Tryb blokowy")});
    PayIn = form.Edit("PayIn", QStringLiteral("Zapłacono"));
    Buyer = form.Edit("Buyer", QStringLiteral("Nabywca"));
    Seller = form.Edit("Seller", QStringLiteral("Sprzedawca"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // All three signals lead to ProtocolChange, which recomputes every dependent control from
    // scratch. Calling it once at the end sets the start state, since the signals fire only on
    // later changes.
    connect(Protocol, &QComboBox::currentIndexChanged, this, [this] { ProtocolChange(); });
    connect(DiscountType, &QComboBox::currentIndexChanged, this, [this] { ProtocolChange(); });
    connect(SendFooterLines, &QCheckBox::toggled, this, [this] { ProtocolChange(); });
    ProtocolChange();
}

void TTransactionEnd1Frame::ProtocolChange() {
    // The combo index is cast straight to End1Version, so the combo entries must stay in the
    // enum's order.
    const auto v = static_cast<fp::ops::End1Version>(Protocol->currentIndex());
    using V = fp::ops::End1Version;
    // Only V234 and Macedonian use a discount type.
    const bool typed = v == V::V234 || v == V::Macedonian;
    SetControlState(DiscountType, typed);
    // Base and Invoice always take a discount value; the typed versions take it only when a
    // discount type above "Brak" is chosen. For V234 with "Rabat %" (index 1) both controls are
    // enabled; switching to "Brak" (0) disables Discount while DiscountType stays enabled.
    SetControlState(Discount,
                    v == V::Base || v == V::Invoice || (typed && DiscountType->currentIndex() > 0));
    SetControlState(Cash2, v == V::Macedonian);
    SetControlState(Charge, v == V::Pharmacy);
    SetControlState(FooterLines, SendFooterLines->isChecked());
    SetControlState(Options, v == V::V234 || v == V::Invoice);
    SetControlState(EndType, v != V::Pharmacy && v != V::Invoice);
    // The paid, buyer and seller fields apply only to invoices.
    for (QLineEdit* edit : {PayIn, Buyer, Seller}) SetControlState(edit, v == V::Invoice);
}

void TTransactionEnd1Frame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::TransactionEnd1 v;
    v.version = static_cast<fp::ops::End1Version>(Protocol->currentIndex());
    v.cashierCode = Text1250(CashierCode);
    // Disabled controls are sent as neutral values: discount type 0, empty cash2 and charge, false
    // options and end type 0. Discount's text is sent either way, with discountEnabled beside it,
    // and PayIn, Buyer and Seller are sent whatever their state.
    v.discountType = DiscountType->isEnabled() ? DiscountType->currentIndex() : 0;
    v.discountEnabled = Discount->isEnabled();
    v.discount = Text1250(Discount);
    v.total = Text1250(Total);
    v.cash = Text1250(Cash);
    v.cash2 = Cash2->isEnabled() ? Text1250(Cash2) : std::string();
    v.charge = Charge->isEnabled() ? Text1250(Charge) : std::string();
    // When the box is unticked, footerLines stays as the struct starts it.
    if (SendFooterLines->isChecked()) v.footerLines = MemoLines(FooterLines);
    // The loop is bounded by both the list's item count and the size of v.options, so neither side
    // is overrun. A disabled list sends every option as false.
    for (int i = 0; i < Options->count() && i < static_cast<int>(v.options.size()); ++i)
        v.options[static_cast<std::size_t>(i)] =
            Options->isEnabled() && Options->item(i)->checkState() == Qt::Checked;
    v.endType = EndType->isEnabled() ? EndType->currentIndex() : 0;
    v.payIn = Text1250(PayIn);
    v.buyer = Text1250(Buyer);
    v.seller = Text1250(Seller);
    AddPacket(packets, fp::ops::TransactionEnd1Body(BodyContext(Engine()), v));
}

// ---- transaction end 3

TTransactionEnd3Frame::TTransactionEnd3Frame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"), QStringLiteral("01"));
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), QStringLiteral("Jan Kowalski"));
    Total = form.Edit("Total", QStringLiteral("Razem"), QStringLiteral("0"));
    Displayed = form.Edit("Displayed", QStringLiteral("Wyświetlane"), QStringLiteral("0"));
    Cash = form.CheckedEdit(&UseCash, "UseCash", "Cash", QStringLiteral("Wpłata [zl]"));
    Change = form.CheckedEdit(&UseChange, "UseChange", "Change", QStringLiteral("Reszta zl:"));
    DiscountType = form.Combo("DiscountType", QStringLiteral("Rodzaj rabatu"), kDiscountTypes);
    Discount = form.Edit("Discount", QStringLiteral("Rabat"), QStringLiteral("0"));
    DiscountDescription = form.CheckedEdit(&UseDiscountDescription, "UseDiscountDescription",
                                           "DiscountDescription", QStringLiteral("Opis rabatu"));
    SystemNumber =
        form.Edit("SystemNumber", QStringLiteral("Numer systemowy"), QStringLiteral("123456"));
    EndType =
        form.Combo("EndType", QStringLiteral("Zakończenie"),
                   {QStringLiteral("Normalne"), QStringLiteral("Bez odcięcia"),
                    QStringLiteral("Tryb blokowy"), QStringLiteral("Zakończnie części fiskalnej")});
    ShortEnd = form.Check("ShortEnd", QStringLiteral("Skrócone zakończenie"));
    UseFooterLines = form.Check("UseFooterLines", QStringLiteral("Dodatkowe linie"));
    FooterLines = form.Memo("FooterLines", QString());
    Body()->addLayout(form.Layout());
    // The label lists kEnd3Kinds from entry 1, which are the names the user can type in the Rodzaj
    // column; a kind's number works too.
    Body()->addWidget(new QLabel(QStringLiteral("Formy płatności (rodzaj: ") +
                                     kEnd3Kinds.mid(1).join(QStringLiteral(", ")) +
                                     QStringLiteral(")"),
                                 this));
    // The grids are fixed: eight payment rows and five rows for each deposit list. This frame has
    // no buttons to add rows, so these counts cap what is sent.
    PaymentForms =
        AddGrid(this, "PaymentForms",
                {QStringLiteral("Rodzaj"), QStringLiteral("Kwota"), QStringLiteral("Nazwa")}, 8);
    Body()->addWidget(PaymentForms, 1);
    const QStringList depositTitles = {QStringLiteral("Kwota"), QStringLiteral("Numer"),
                                       QStringLiteral("Ilość")};
    Body()->addWidget(new QLabel(QStringLiteral("Kaucje pobrane"), this));
    TakenDeposits = AddGrid(this, "TakenDeposits", depositTitles, 5);
    Body()->addWidget(TakenDeposits, 1);
    Body()->addWidget(new QLabel(QStringLiteral("Kaucje zwrócone"), this));
    ReturnedDeposits = AddGrid(this, "ReturnedDeposits", depositTitles, 5);
    Body()->addWidget(ReturnedDeposits, 1);
    connect(UseFooterLines, &QCheckBox::toggled, this,
            [this](bool on) { SetControlState(FooterLines, on); });
    SetControlState(FooterLines, false);
}

// Unlike end 1, no value here depends on enabled state: each text goes with its Use flag, and the
// discount type index is sent as chosen.
void TTransactionEnd3Frame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::TransactionEnd3 v;
    v.cashDesk = Text1250(CashDesk);
    v.cashier = Text1250(Cashier);
    v.total = Text1250(Total);
    v.displayed = Text1250(Displayed);
    v.useCash = UseCash->isChecked();
    v.cash = Text1250(Cash);
    v.useChange = UseChange->isChecked();
    v.change = Text1250(Change);
    v.discountType = DiscountType->currentIndex();
    v.discount = Text1250(Discount);
    v.useDiscountDescription = UseDiscountDescription->isChecked();
    v.discountDescription = Text1250(DiscountDescription);
    v.systemNumber = Text1250(SystemNumber);
    v.endType = EndType->currentIndex();
    v.shortEnd = ShortEnd->isChecked();
    if (UseFooterLines->isChecked()) v.footerLines = MemoLines(FooterLines);
    // Rows whose amount is blank are skipped. The kind is resolved against kEnd3Kinds by name,
    // ignoring case, or by number. For a row "bon", "5,00" the kind is 3; an empty or unknown kind
    // gives 0, and the row is still sent with it.
    for (int row = 0; row < PaymentForms->rowCount(); ++row) {
        const std::string amount = Cell(PaymentForms, row, 1);
        if (Blank(amount)) continue;
        const int kind = KindIndex(Cell(PaymentForms, row, 0), kEnd3Kinds);
        v.payments.push_back({kind, amount, Cell(PaymentForms, row, 2)});
    }
    // Each deposit grid is paired with the list it fills. Column 0 holds the amount, and rows with
    // a blank amount are skipped as for payments.
    for (auto [grid, list] :
         {std::pair{TakenDeposits, &v.taken}, std::pair{ReturnedDeposits, &v.returned}}) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            const std::string amount = Cell(grid, row, 0);
            if (Blank(amount)) continue;
            list->push_back({amount, Cell(grid, row, 1), Cell(grid, row, 2)});
        }
    }
    // A single body packet carries the whole closing, payments and deposits included.
    AddPacket(packets, fp::ops::TransactionEnd3Body(BodyContext(Engine()), v));
}

}  // namespace fpservice
