/*
 * Builds three send frames for deposits and payment forms. The deposit and payment-form frames
 * read editable grids row by row and add one body packet per used row, while the
 * authorized-payment frame reads single fields into one packet. Each GetPackets lets TSendFrame
 * add its packets first. The payment-form frame also has two helpers on its grid: Summarize adds
 * the typed amounts into totals shown in labels, and Recalculate rewrites the amount of each
 * currency row from its currency amount and rate.
 */
#include "operations/frames/transactions/payment_frames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "core/money.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/transactions/receipt_bodies.h"
#include "shell/grid_cells.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Entry 0 is empty so that KindIndex returns 0 for rows without a known kind; rows with kind 0 are
// neither sent nor summed. The PaymentType combo shares this list, so its index picks the same
// text.
const QStringList kPaymentKinds = {QString(),
                                   QStringLiteral("Gotówka"),
                                   QStringLiteral("Karta"),
                                   QStringLiteral("Czek"),
                                   QStringLiteral("Bon"),
                                   QStringLiteral("Inna"),
                                   QStringLiteral("Kredyt"),
                                   QStringLiteral("Konto klienta"),
                                   QStringLiteral("Waluta"),
                                   QStringLiteral("Przelew"),
                                   QStringLiteral("Mobilna"),
                                   QStringLiteral("Voucher")};
// This is the position of "Waluta" in kPaymentKinds; only rows of that kind are recalculated.
constexpr int kCurrencyKind = 8;

// Column positions of the payment grid, in the order of its titles; Change and Precision are
// checkbox columns.
enum PaymentColumn { Kind, Amount, Name, Currency, CurrencyAmount, Rate, Change, Precision };

// A missing item counts as unticked.
bool Ticked(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item && item->checkState() == Qt::Checked;
}

// An amount typed with either separator; nothing when it is not one.
std::optional<fp::Money> TypedMoney(const std::string& text) {
    return fp::ParseAmount(text);
}

}  // namespace

// ---- deposits

TDepositsFrame::TDepositsFrame(QWidget* parent) : TSendFrame(parent) {
    // Four columns and five starting rows. The buttons below insert and remove rows, so the row
    // count can change.
    Deposits =
        AddGrid(this, "Deposits",
                {QStringLiteral("Rodzaj kaucji(p/z)"), QStringLiteral("Kwota(storno gdy < 0)"),
                 QStringLiteral("Nr(opcja)"), QStringLiteral("Ilość(opcja)")},
                5);
    SetCellText(Deposits, 0, 0, QStringLiteral("Pobrana"));
    SetCellText(Deposits, 0, 1, QStringLiteral("1,00"));
    Body()->addWidget(Deposits, 1);
    auto* row = new QHBoxLayout;
    auto* insert = new QPushButton(QStringLiteral("Wstaw linię"), this);
    insert->setObjectName(QStringLiteral("InsertButton"));
    auto* remove = new QPushButton(QStringLiteral("Usun linię"), this);
    remove->setObjectName(QStringLiteral("RemoveButton"));
    row->addWidget(insert);
    row->addWidget(remove);
    row->addStretch(1);
    Body()->addLayout(row);
    // A new empty row goes above the current row, or at the top when no row is current; removing
    // needs a current row.
    connect(insert, &QPushButton::clicked, this,
            [this] { Deposits->insertRow(std::max(0, Deposits->currentRow())); });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (Deposits->currentRow() >= 0) Deposits->removeRow(Deposits->currentRow());
    });
}

void TDepositsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    const BodyContext ctx(Engine());
    // One deposit packet is added per row. A row with both kind and amount empty is skipped, but
    // an amount of only spaces is not empty and is still sent. The deposit counts as taken unless
    // its kind starts with "Z" in either case, so "Zwrócona" or "z" gives a returned deposit,
    // while "Pobrana", or an empty kind with an amount, gives a taken one.
    for (int row = 0; row < Deposits->rowCount(); ++row) {
        const QString kind = From1250(Cell(Deposits, row, 0)).trimmed();
        const std::string amount = Cell(Deposits, row, 1);
        if (kind.isEmpty() && amount.empty()) continue;
        const bool taken = !kind.startsWith(QLatin1Char('Z'), Qt::CaseInsensitive);
        AddPacket(packets, fp::ops::DepositBody(ctx, taken, amount, Cell(Deposits, row, 2),
                                                Cell(Deposits, row, 3)));
    }
}

// ---- payment forms

TPaymentFormsFrame::TPaymentFormsFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    Protocol = form.Combo("Protocol", QStringLiteral("Wersja protokołu"),
                          {QStringLiteral("Polska"), QStringLiteral("Macedonska")});
    Operation = form.Combo(
        "Operation", QStringLiteral("Operacja"),
        {QStringLiteral("Zgłoszenie form płatności"), QStringLiteral("Anulowanie form płatności")});
    PaymentType = form.Combo("PaymentType", QStringLiteral("Rodzaj"), kPaymentKinds);
    Body()->addLayout(form.Layout());
    PaymentForms = AddGrid(
        this, "PaymentForms",
        {QStringLiteral("Rodzaj"), QStringLiteral("Kwota"), QStringLiteral("Nazwa"),
         QStringLiteral("Waluta"), QStringLiteral("Kwota waluty"), QStringLiteral("Kurs waluty"),
         QStringLiteral("Reszta"), QStringLiteral("Zwiększona precyzja kursu")},
        8);
    // Checkbox items are placed in the Change and Precision columns of every starting row, so
    // Ticked reads a real check state. This grid has no button to add rows.
    for (int row = 0; row < PaymentForms->rowCount(); ++row)
        for (int column : {Change, Precision}) {
            auto* item = new QTableWidgetItem;
            item->setCheckState(Qt::Unchecked);
            PaymentForms->setItem(row, column, item);
        }
    SetCellText(PaymentForms, 0, Kind, QStringLiteral("Gotówka"));
    SetCellText(PaymentForms, 0, Amount, QStringLiteral("10.00"));
    Body()->addWidget(PaymentForms, 1);
    auto* row = new QHBoxLayout;
    auto* sum = new QPushButton(QStringLiteral("Zsumuj"), this);
    sum->setObjectName(QStringLiteral("SumButton"));
    auto* recalc = new QPushButton(QStringLiteral("Przelicz"), this);
    recalc->setObjectName(QStringLiteral("RecalculateButton"));
    Sum = new QLabel(QStringLiteral("Razem: "), this);
    Sum->setObjectName(QStringLiteral("Sum"));
    ChangeSum = new QLabel(QStringLiteral("Reszta: "), this);
    ChangeSum->setObjectName(QStringLiteral("ChangeSum"));
    row->addWidget(sum);
    row->addWidget(recalc);
    row->addWidget(Sum);
    row->addWidget(ChangeSum);
    row->addStretch(1);
    Body()->addLayout(row);
    connect(sum, &QPushButton::clicked, this, [this] { Summarize(); });
    connect(recalc, &QPushButton::clicked, this, [this] { Recalculate(); });
    // Picking a kind puts it into the current row.
    connect(PaymentType, &QComboBox::activated, this, [this](int index) {
        const int current = std::max(0, PaymentForms->currentRow());
        SetCellText(PaymentForms, current, Kind, kPaymentKinds.value(index));
    });
}

// Each row with a known kind becomes its own packet. The Protocol and Operation combos give two
// flags, where index 1 means the Macedonian protocol and the cancelling of forms. Cells are sent
// as typed, without parsing the amounts.
void TPaymentFormsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    const BodyContext ctx(Engine());
    for (int row = 0; row < PaymentForms->rowCount(); ++row) {
        fp::ops::PaymentFormRow r;
        r.kind = KindIndex(Cell(PaymentForms, row, Kind), kPaymentKinds);
        if (r.kind == 0) continue;
        r.amount = Cell(PaymentForms, row, Amount);
        r.name = Cell(PaymentForms, row, Name);
        r.currency = Cell(PaymentForms, row, Currency);
        r.currencyAmount = Cell(PaymentForms, row, CurrencyAmount);
        r.rate = Cell(PaymentForms, row, Rate);
        r.change = Ticked(PaymentForms, row, Change);
        r.precision = Ticked(PaymentForms, row, Precision);
        AddPacket(packets, fp::ops::PaymentFormBody(ctx, Protocol->currentIndex() == 1,
                                                    Operation->currentIndex() == 1, r));
    }
}

// Only rows with a known kind and an amount that TypedMoney can parse are counted. A ticked Change
// adds to the change total and any other row to the payment total. For rows "Gotówka" 10.00 and
// "Karta" 5,50, both unticked, Razem shows 15.50 in FormatMoney's form while Reszta stays zero; an
// amount like "abc" is skipped without notice.
void TPaymentFormsFrame::Summarize() {
    fp::Money total = 0;
    fp::Money change = 0;
    for (int row = 0; row < PaymentForms->rowCount(); ++row) {
        if (KindIndex(Cell(PaymentForms, row, Kind), kPaymentKinds) == 0) continue;
        const auto amount = TypedMoney(Cell(PaymentForms, row, Amount));
        if (!amount) continue;
        (Ticked(PaymentForms, row, Change) ? change : total) += *amount;
    }
    Sum->setText(QStringLiteral("Razem: ") + QString::fromStdString(fp::FormatMoney(total)));
    ChangeSum->setText(QStringLiteral("Reszta: ") +
                       QString::fromStdString(fp::FormatMoney(change)));
}

// Only rows whose kind resolves to the currency kind are touched, and only when both the currency
// amount and the rate parse and the rate is above zero. The result replaces whatever was typed in
// the row's Amount cell, so a later Summarize uses it.
void TPaymentFormsFrame::Recalculate() {
    for (int row = 0; row < PaymentForms->rowCount(); ++row) {
        if (KindIndex(Cell(PaymentForms, row, Kind), kPaymentKinds) != kCurrencyKind) continue;
        const auto amount = TypedMoney(Cell(PaymentForms, row, CurrencyAmount));
        const auto rate = TypedMoney(Cell(PaymentForms, row, Rate));
        if (!amount || !rate) continue;
        // The rate is typed as a whole number of ten-thousandths unless it has a separator.
        const std::string rateText = Cell(PaymentForms, row, Rate);
        // With no separator, the third ShareOf argument is kRateUnits times kUnit; otherwise it is
        // kUnit alone. "44671" takes the first path and "4,4671" the second.
        const bool plain = rateText.find_first_of(".,") == std::string::npos;
        constexpr fp::Money kRateUnits = 10000;
        if (*rate <= 0) continue;
        const fp::Money value =
            fp::ShareOf(*amount, *rate, plain ? kRateUnits * fp::kUnit : fp::kUnit);
        SetCellText(PaymentForms, row, Amount, QString::fromStdString(fp::FormatMoney(value)));
    }
}

// ---- payment forms with authorization

TPaymentFormsWithAuthorizationFrame::TPaymentFormsWithAuthorizationFrame(QWidget* parent)
    : TSendFrame(parent) {
    FrameForm form(this);
    // This list has no empty first entry, so index 0 is cash, 1 is card and 7 is the currency
    // entry; PaymentTypeChange depends on those positions.
    PaymentType = form.Combo(
        "PaymentType", QStringLiteral("Forma płatności"),
        {QStringLiteral("Gotówka"), QStringLiteral("Karta"), QStringLiteral("Czek"),
         QStringLiteral("Bon"), QStringLiteral("Inna"), QStringLiteral("Kredyt"),
         QStringLiteral("Konto klienta"),
         QStringLiteral("Waluta (VORMENA) / Voucher (VORMENA ZGODNY)"), QStringLiteral("Przelew"),
         QStringLiteral("Mobilna"), QStringLiteral("Voucher")});
    Operation = form.Combo("Operation", QStringLiteral("Operacja"),
                           {QStringLiteral("Zgłoszenie formy płatności"),
                            QStringLiteral("Anulowanie formy płatności")});
    ValueType = form.Combo("ValueType", QStringLiteral("Rodzaj kwoty"),
                           {QStringLiteral("Płatność"), QStringLiteral("Reszta")});
    Amount = form.Edit("Amount", QStringLiteral("Kwota"), QStringLiteral("57.23"));
    CurrencyName = form.Edit("CurrencyName", QStringLiteral("Waluta"), QStringLiteral("EUR"));
    ExchangeRatePrecision =
        form.Combo("ExchangeRatePrecision", QStringLiteral("Precyzja kursu"),
                   {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                    QStringLiteral("3"), QStringLiteral("4")},
                   4);
    ExchangeRate = form.Edit("ExchangeRate", QStringLiteral("Kurs"), QStringLiteral("44671"));
    CurrencyAmount =
        form.Edit("CurrencyAmount", QStringLiteral("Kwota w walucie"), QStringLiteral("12,81"));
    EFT = form.Combo("EFT", QStringLiteral("Do terminala EFT"),
                     {QStringLiteral("Bez autoryzacji"), QStringLiteral("Z autoryzacją")});
    CashbackAmount =
        form.Edit("CashbackAmount", QStringLiteral("Cashback"), QStringLiteral("100.00"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    // Called once after connecting so that the controls match the first entry, cash, at start; the
    // signal fires only on later changes.
    connect(PaymentType, &QComboBox::currentIndexChanged, this, [this] { PaymentTypeChange(); });
    PaymentTypeChange();
}

void TPaymentFormsWithAuthorizationFrame::PaymentTypeChange() {
    constexpr int kCard = 1;
    constexpr int kCurrency = 7;
    const int form = PaymentType->currentIndex();
    // Currency name, precision, rate and currency amount apply only to the currency entry at index
    // 7. The EFT choice and cashback apply only to card at index 1, so cash enables neither group.
    for (QWidget* control :
         {static_cast<QWidget*>(CurrencyName), static_cast<QWidget*>(ExchangeRatePrecision),
          static_cast<QWidget*>(ExchangeRate), static_cast<QWidget*>(CurrencyAmount)})
        SetControlState(control, form == kCurrency);
    SetControlState(EFT, form == kCard);
    SetControlState(CashbackAmount, form == kCard);
}

// Every value is sent whatever its enabled state. cancel comes from Operation index 1, and the
// other combos are sent as their indexes.
void TPaymentFormsWithAuthorizationFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::AuthorizedPayment v;
    v.cancel = Operation->currentIndex() == 1;
    v.form = PaymentType->currentIndex();
    v.valueType = ValueType->currentIndex();
    v.precision = ExchangeRatePrecision->currentIndex();
    v.terminal = EFT->currentIndex();
    v.amount = Text1250(Amount);
    v.currencyName = Text1250(CurrencyName);
    v.rate = Text1250(ExchangeRate);
    v.currencyAmount = Text1250(CurrencyAmount);
    v.cashback = Text1250(CashbackAmount);
    AddPacket(packets, fp::ops::AuthorizedPaymentBody(BodyContext(Engine()), v));
}

}  // namespace fpservice
