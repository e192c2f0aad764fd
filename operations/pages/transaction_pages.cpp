/*
 * Builds two command pages and turns their controls into command values for the printer.
 * ShiftReportPage gathers shift texts, three name and amount grids, and totals into
 * fp::cmd::ShiftReportValues. Payments1Page gathers a transaction's payment forms, discount,
 * ending and footer lines into fp::cmd::Payments1, and ApplyRules enables only the fields that the
 * ticked boxes and the chosen protocol use. Each Execute converts the texts with To1250, builds
 * the command with the page's Context and sends it through Engine() with ChecksumAndWrap on
 * Port().
 */
#include "operations/pages/transaction_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "core/service_builders.h"
#include "shell/grid_cells.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// A preset row for a grid, given as a name and an amount.
struct Sample {
    const char* name;
    const char* amount;
};

// Makes a two-column table of the given row count and fills its first rows from the samples. The
// shown callers give fewer samples than rows, which leaves blank rows for the user to fill; the
// table is named so it can be found by object name, and it is added to the form under its label.
QTableWidget* AddGrid(QWidget* page, FrameForm& form, const char* name, const QString& label,
                      int rows, std::initializer_list<Sample> samples) {
    auto* grid = new QTableWidget(rows, 2, page);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Kwota")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    int row = 0;
    for (const Sample& s : samples) {
        grid->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(s.name)));
        grid->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(s.amount)));
        ++row;
    }
    form.Layout()->addRow(label, grid);
    return grid;
}

// The grid's rows as names and amounts, without the trailing rows that have no amount.
void TakeGrid(const QTableWidget* grid, std::vector<std::string>& names,
              std::vector<std::string>& amounts) {
    // Every row is read, blank ones included, so names and amounts grow in step, one entry each
    // per row; entries are appended to what the vectors already hold.
    for (int row = 0; row < grid->rowCount(); ++row) {
        names.push_back(To1250(CellText(grid, row, 0)));
        amounts.push_back(To1250(CellText(grid, row, 1)));
    }
    // Only trailing rows without an amount are dropped. With VISA/1000, EUROCARD/2000, PBK/2500
    // and five blank rows, three pairs remain; a blank row between filled rows stays as a pair of
    // empty strings.
    while (!amounts.empty() && amounts.back().empty()) {
        amounts.pop_back();
        names.pop_back();
    }
}

}  // namespace

// ---- the shift report

ShiftReportPage::ShiftReportPage(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    CshRep1ProtocolCO = form.Combo(
        "CshRep1ProtocolCO", QStringLiteral("Wersja protokolu"),
        {QStringLiteral("3 - bez nazw czeków"), QStringLiteral("4 - z nazwami czeków")}, 1);
    CshRep1ShiftInfoED = form.Edit("CshRep1ShiftInfoED", QStringLiteral("Zmiana:"), "01");
    CshRep1CashierInfoED = form.Edit("CshRep1CashierInfoED", QStringLiteral("Kasjer:"), "003");
    CshRep1BegStrED = form.Edit("CshRep1BegStrED", QStringLiteral("Poczatek zmiany:"), "Poczatek");
    CshRep1EndStrED = form.Edit("CshRep1EndStrED", QStringLiteral("Koniec zmiany:"), "Koniec");
    CshRep1CardsSG = AddGrid(this, form, "CshRep1CardsSG", QStringLiteral("Karty:"), 8,
                             {{"VISA", "1000"}, {"EUROCARD", "2000"}, {"PBK", "2500"}});
    CshRep1VouchersSG = AddGrid(this, form, "CshRep1VouchersSG", QStringLiteral("Bony:"), 4,
                                {{"Gwiazdkowy", "100"}, {"Świąteczny", "150"}});
    CshRep1ChequesSG = AddGrid(this, form, "CshRep1ChequesSG", QStringLiteral("Czeki:"), 4,
                               {{"123-456", "10"}, {"789-012", "15"}});
    CshRep1IncomeED = form.Edit("CshRep1IncomeED", QStringLiteral("Przychód:"), "12345");
    CshRep1CashED = form.Edit("CshRep1CashED", QStringLiteral("Gotówka:"), "2345");
    CshRep1CashInED = form.Edit("CshRep1CashInED", QStringLiteral("Wplaty:"), "345");
    CshRep1CashOutED = form.Edit("CshRep1CashOutED", QStringLiteral("Wyplaty:"), "45");
    CshRep1CashLevelED = form.Edit("CshRep1CashLevelED", QStringLiteral("Stan kasy:"), "98765");
    CshRep1DepInED = form.Edit("CshRep1DepInED", QStringLiteral("Kaucja pobr."), "65");
    CshRep1DepOutED = form.Edit("CshRep1DepOutED", QStringLiteral("Kaucja zwr."), "56");
    CshRep1ReceiptsCountED =
        form.Edit("CshRep1ReceiptsCountED", QStringLiteral("Ilosc par."), "123");
    CshRep1CancelledCountED =
        form.Edit("CshRep1CancelledCountED", QStringLiteral("Ilosc anulow."), "23");
    CshRep1StornoCountED = form.Edit("CshRep1StornoCountED", QStringLiteral("Ilosc storno"), "32");
    // Connected before the first ProtocolChanged call, which then sets the cheque grid to match
    // the default protocol.
    connect(CshRep1ProtocolCO, &QComboBox::currentIndexChanged, this,
            [this] { ProtocolChanged(); });
    ProtocolChanged();
    AddActionButton("CshRep1BT", QStringLiteral("Drukuj"));
}

void ShiftReportPage::ProtocolChanged() {
    // Protocol "3" has no cheque names.
    CshRep1ChequesSG->setColumnHidden(0, CshRep1ProtocolCO->currentIndex() == 0);
}

void ShiftReportPage::Execute() {
    fp::cmd::ShiftReportValues v;
    v.text1 = To1250(CshRep1ShiftInfoED->text());
    v.text2 = To1250(CshRep1CashierInfoED->text());
    // Cards go to list A, cheques to B and vouchers to C, which is not the order the grids appear
    // on screen (cards, vouchers, cheques).
    TakeGrid(CshRep1CardsSG, v.namesA, v.amountsA);
    TakeGrid(CshRep1ChequesSG, v.namesB, v.amountsB);
    TakeGrid(CshRep1VouchersSG, v.namesC, v.amountsC);
    // listB is true only for protocol "4", the one with cheque names.
    v.listB = CshRep1ProtocolCO->currentIndex() == 1;
    v.exactCount = false;
    v.lines2 = {To1250(CshRep1BegStrED->text()), To1250(CshRep1EndStrED->text())};
    v.amounts2 = {To1250(CshRep1IncomeED->text()), To1250(CshRep1CashED->text())};
    // These vectors are positional: the order here (cash in, deposit in, cash out, deposit out,
    // cash level) is the order passed on, not the order of the fields on screen.
    v.amounts5 = {To1250(CshRep1CashInED->text()), To1250(CshRep1DepInED->text()),
                  To1250(CshRep1CashOutED->text()), To1250(CshRep1DepOutED->text()),
                  To1250(CshRep1CashLevelED->text())};
    // The counts go as receipts, cancelled, then storno.
    v.lines3 = {To1250(CshRep1ReceiptsCountED->text()), To1250(CshRep1CancelledCountED->text()),
                To1250(CshRep1StornoCountED->text())};
    Engine().Send(fp::cmd::ShiftReport(Context(), v), fp::opt::ChecksumAndWrap, Port());
}

// ---- the transaction end with payment forms

Payments1Page::Payments1Page(QWidget* parent) : DialogPage(parent) {
    FrameForm form = AddForm();
    // Index 2, "Macedonska", unlocks the second cash field and the currency fields in ApplyRules
    // and sets macedonian in Execute.
    TrXEndProtocolCO =
        form.Combo("TrXEndProtocolCO", QStringLiteral("Wersja protokolu"),
                   {QStringLiteral("3 - 5 linii dodatkowych"),
                    QStringLiteral("3, 4 - 3 linie dodatkowe"), QStringLiteral("Macedonska")});
    TrXEndTotalED = form.Edit("TrXEndTotalED", QStringLiteral("Razem"), "1");
    TrXEndCashierInfoED = form.Edit("TrXEndCashierInfoED", QStringLiteral("Kod kasjera"), "00A");
    // Check boxes go in as full-width form rows with no label; their caption is on the box itself.
    auto check = [this, form](const char* name, const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        form.Layout()->addRow(box);
        return box;
    };
    TrXEndUseCashCB = check("TrXEndUseCashCB", QStringLiteral("Wplata"));
    TrXEndCashED = form.Edit("TrXEndCashED", QStringLiteral("Wplata"), "2");
    TrXEndCash2ED = form.Edit("TrXEndCash2ED", QStringLiteral("Wplata 2"), "2");
    TrXEndUseCardCB = check("TrXEndUseCardCB", QStringLiteral("Karta"));
    TrXEndCardED = form.Edit("TrXEndCardED", QStringLiteral("Karta"), "0");
    TrXEndCardNameED = form.Edit("TrXEndCardNameED", QStringLiteral("Nazwa karty"), "VISA");
    TrXEndCardCurrencyED = form.Edit("TrXEndCardCurrencyED", QStringLiteral("Waluta"), "EUR");
    TrXEndUseChequeCB = check("TrXEndUseChequeCB", QStringLiteral("Czek"));
    TrXEndChequeED = form.Edit("TrXEndChequeED", QStringLiteral("Czek"), "0");
    TrXEndChequeNameED = form.Edit("TrXEndChequeNameED", QStringLiteral("Nazwa czeku"));
    TrXEndChequeCurrencyED = form.Edit("TrXEndChequeCurrencyED", QStringLiteral("Waluta"), "EUR");
    TrXEndUseVoucherCB = check("TrXEndUseVoucherCB", QStringLiteral("Bon"));
    TrXEndVoucherED = form.Edit("TrXEndVoucherED", QStringLiteral("Bon"), "0");
    TrXEndVoucherNameED = form.Edit("TrXEndVoucherNameED", QStringLiteral("Nazwa bonu"));
    TrXEndVoucherCurrencyED = form.Edit("TrXEndVoucherCurrencyED", QStringLiteral("Waluta"), "EUR");
    TrXEndUseDepInCB = check("TrXEndUseDepInCB", QStringLiteral("Pobrana"));
    TrXEndDepInED = form.Edit("TrXEndDepInED", QStringLiteral("Kaucja"), "0");
    TrXEndUseDepOutCB = check("TrXEndUseDepOutCB", QStringLiteral("Zwrócona"));
    TrXEndDepOutED = form.Edit("TrXEndDepOutED", QStringLiteral("Kaucja"), "0");
    TrXEndUseRestCB = check("TrXEndUseRestCB", QStringLiteral("Reszta"));
    TrXEndRestED = form.Edit("TrXEndRestED", QStringLiteral("Reszta"), "0");
    TrXEndDiscountTypeCO =
        form.Combo("TrXEndDiscountTypeCO", QStringLiteral("Rodzaj rabatu"),
                   {QStringLiteral("Brak"), QStringLiteral("Rabat %"), QStringLiteral("Doplata %"),
                    QStringLiteral("Rabat zl"), QStringLiteral("Doplata zl")});
    TrXEndDiscountEd = form.Edit("TrXEndDiscountEd", QStringLiteral("Rabat"), "0");
    TrXEndEndTypeCO = form.Combo("TrXEndEndTypeCO", QStringLiteral("Zakonczenie"),
                                 {QStringLiteral("Normalne"), QStringLiteral("Bez odciecia"),
                                  QStringLiteral("Tryb blokowy")});
    TrXEndShortEndCB = check("TrXEndShortEndCB", QStringLiteral("Skrócone podsumowanie"));
    // The short summary is ticked by default; the other boxes start unticked.
    TrXEndShortEndCB->setChecked(true);
    TrXEndUseFtrStringsCB = check("TrXEndUseFtrStringsCB", QStringLiteral("Dodatkowe linie"));
    TrXEndFtrStringsME = new QPlainTextEdit(this);
    TrXEndFtrStringsME->setObjectName(QStringLiteral("TrXEndFtrStringsME"));
    form.Layout()->addRow(TrXEndFtrStringsME);
    // Every check box under the page at this point re-runs ApplyRules when toggled; a box created
    // after this loop would not be connected.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, [this] { ApplyRules(); });
    connect(TrXEndProtocolCO, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
    connect(TrXEndDiscountTypeCO, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
    // One run at start sets the enabled states to match the default selections.
    ApplyRules();
    AddActionButton("TrXEndBT", QStringLiteral("Akceptuj"));
}

void Payments1Page::ApplyRules() {
    const bool macedonian = TrXEndProtocolCO->currentIndex() == 2;
    SetControlState(TrXEndCashED, TrXEndUseCashCB->isChecked());
    // The second cash field depends only on the protocol, not on the cash tick.
    SetControlState(TrXEndCash2ED, macedonian);
    struct Form {
        QCheckBox* use;
        QLineEdit *amount, *name, *currency;
    };
    for (const Form& f :
         {Form{TrXEndUseCardCB, TrXEndCardED, TrXEndCardNameED, TrXEndCardCurrencyED},
          Form{TrXEndUseChequeCB, TrXEndChequeED, TrXEndChequeNameED, TrXEndChequeCurrencyED},
          Form{TrXEndUseVoucherCB, TrXEndVoucherED, TrXEndVoucherNameED,
               TrXEndVoucherCurrencyED}}) {
        SetControlState(f.amount, f.use->isChecked());
        SetControlState(f.name, f.use->isChecked());
        // A currency field needs both its form's tick and the Macedonian protocol; the amount and
        // name need only the tick.
        SetControlState(f.currency, f.use->isChecked() && macedonian);
    }
    SetControlState(TrXEndDepInED, TrXEndUseDepInCB->isChecked());
    SetControlState(TrXEndDepOutED, TrXEndUseDepOutCB->isChecked());
    SetControlState(TrXEndRestED, TrXEndUseRestCB->isChecked());
    // The discount value is enabled for every discount type except index 0, "Brak".
    SetControlState(TrXEndDiscountEd, TrXEndDiscountTypeCO->currentIndex() != 0);
    SetControlState(TrXEndFtrStringsME, TrXEndUseFtrStringsCB->isChecked());
}

void Payments1Page::Execute() {
    fp::cmd::Payments1 v;
    const int protocol = TrXEndProtocolCO->currentIndex();
    v.macedonian = protocol == 2;
    v.total = To1250(TrXEndTotalED->text());
    v.cashierCode = To1250(TrXEndCashierInfoED->text());
    v.cashFlag = TrXEndUseCashCB->isChecked();
    // Every field is copied even when disabled; the flags beside them record which forms were
    // ticked.
    v.cash = To1250(TrXEndCashED->text());
    v.otherCurrency = To1250(TrXEndCash2ED->text());
    v.cardFlag = TrXEndUseCardCB->isChecked();
    v.card = To1250(TrXEndCardED->text());
    v.cardName = To1250(TrXEndCardNameED->text());
    v.cardCurrency = To1250(TrXEndCardCurrencyED->text());
    v.chequeFlag = TrXEndUseChequeCB->isChecked();
    v.cheque = To1250(TrXEndChequeED->text());
    v.chequeName = To1250(TrXEndChequeNameED->text());
    v.chequeCurrency = To1250(TrXEndChequeCurrencyED->text());
    v.voucherFlag = TrXEndUseVoucherCB->isChecked();
    v.voucher = To1250(TrXEndVoucherED->text());
    v.voucherName = To1250(TrXEndVoucherNameED->text());
    v.voucherCurrency = To1250(TrXEndVoucherCurrencyED->text());
    v.depositInFlag = TrXEndUseDepInCB->isChecked();
    v.depositIn = To1250(TrXEndDepInED->text());
    v.depositOutFlag = TrXEndUseDepOutCB->isChecked();
    v.depositOut = To1250(TrXEndDepOutED->text());
    v.changeFlag = TrXEndUseRestCB->isChecked();
    v.change = To1250(TrXEndRestED->text());
    // The index follows the combo's order: 0 none, 1 discount %, 2 surcharge %, 3 discount zl, 4
    // surcharge zl.
    v.discountType = TrXEndDiscountTypeCO->currentIndex();
    v.discount = To1250(TrXEndDiscountEd->text());
    v.endType = TrXEndEndTypeCO->currentIndex();
    v.shortSummary = TrXEndShortEndCB->isChecked();
    // Footer lines are taken only when ticked and not empty; the text is split on '\n', so "a\nb"
    // gives two lines and a trailing newline adds an empty last line.
    if (TrXEndUseFtrStringsCB->isChecked() && !TrXEndFtrStringsME->toPlainText().isEmpty())
        for (const QString& line : TrXEndFtrStringsME->toPlainText().split(QLatin1Char('\n')))
            v.footerLines.push_back(To1250(line));
    // The first protocol always writes five lines, the missing ones empty.
    v.footerCount = protocol == 0 ? 5 : static_cast<int>(v.footerLines.size());
    // The values go to EndReceiptWithPayments1 together with the page's Context, and the engine
    // sends the result with ChecksumAndWrap on the page's port.
    Engine().Send(fp::cmd::EndReceiptWithPayments1(Context(), v), fp::opt::ChecksumAndWrap, Port());
}

}  // namespace fpservice
