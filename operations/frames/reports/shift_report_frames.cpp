/*
 * Three report pages, each turning its inputs into one packet built by the report model. The plain
 * shift report sends a zeroing flag taken from its combo, together with the shift and cashier. The
 * extended shift report collects many text edits, an optional cash amount behind a check box, two
 * deposit grids and a payment form grid. In that grid the kind column accepts either a name or a
 * number, and rows are filtered here before the model sees them. The daily report either asks for
 * keyboard confirmation or sends a date, and its date selector is enabled only in the dated mode.
 */
#include "operations/frames/reports/shift_report_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/errors.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/reports/report_inputs.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/reports/report_bodies.h"
#include "shell/grid_cells.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

// ---- shift report

TShiftReportFrame::TShiftReportFrame(QWidget* parent) : ReportFrame(parent) {
    FrameForm form(this);
    ReportType = form.Combo("ReportType", QStringLiteral("Rodzaj raportu"),
                            {QStringLiteral("Zerujacy"), QStringLiteral("Niezerujacy")});
    Shift = form.Edit("Shift", QStringLiteral("Zmiana"), QStringLiteral("01"));
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), QStringLiteral("003"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TShiftReportFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets,
              fp::ops::ShiftReportBody(BodyContext(Engine()), ReportType->currentIndex() == 0,
                                       Text1250(Shift), Text1250(Cashier)));
}

// ---- shift report with payment forms

namespace {

// Taken from the model on each call, so position i always matches the kind index the model
// expects.
QStringList PaymentKinds() {
    return Items(fp::ops::ShiftPaymentKinds());
}

// The kind typed in a cell: its name (any letter case) or its number.
int PaymentKind(const QString& cell, int row) {
    const QString text = cell.trimmed();
    const QStringList kinds = PaymentKinds();
    // A name match is tried first. With kinds A, B and C, typing "b" gives 1. Otherwise a plain
    // number such as "2" gives 2, while "3" or "-1" fall through to the error.
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    bool number = false;
    const int index = text.toInt(&number);
    if (number && index >= 0 && index < kinds.size()) return index;
    // The row is reported one-based, so grid row 0 appears as row 1.
    throw fp::Error(QStringLiteral("Nieznany rodzaj formy płatności \"%1\" w wierszu %2.")
                        .arg(text)
                        .arg(row + 1)
                        .toStdString());
}

// Column 0 is read as the text and column 1 as the amount. A row with both empty is skipped, but a
// row with only one of them filled is kept.
std::vector<fp::ops::ShiftDeposit> Deposits(const QTableWidget* grid) {
    std::vector<fp::ops::ShiftDeposit> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        fp::ops::ShiftDeposit deposit{Cell(grid, row, 0), Cell(grid, row, 1)};
        if (!deposit.text.empty() || !deposit.amount.empty()) rows.push_back(std::move(deposit));
    }
    return rows;
}

// Number of rows created in each of the three grids.
constexpr int kGridRows = 10;

}  // namespace

TShiftReport3Frame::TShiftReport3Frame(QWidget* parent) : ReportFrame(parent) {
    FrameForm form(this);
    Shift = form.Edit("Shift", QStringLiteral("Zmiana"), QStringLiteral("1"));
    CashDesk = form.Edit("CashDesk", QStringLiteral("Kasa"), QStringLiteral("1"));
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"), QStringLiteral("Jan Kowalski"));
    ShiftBeg = form.Edit("ShiftBeg", QStringLiteral("Poczatek"), QStringLiteral("8:00"));
    ShiftEnd = form.Edit("ShiftEnd", QStringLiteral("Koniec"), QStringLiteral("16:00"));
    Income = form.Edit("Income", QStringLiteral("Przychód"), QStringLiteral("1500"));
    Outcome = form.Edit("Outcome", QStringLiteral("Rozchód"), QStringLiteral("0"));
    // Fills UseCash with the check box that goes with the Cash edit. GetPackets sends both the
    // flag and the cash text.
    Cash = form.CheckedEdit(&UseCash, "UseCash", "Cash", QStringLiteral("Gotówka"),
                            QStringLiteral("500"));
    CashInDrawer = form.Edit("CashInDrawer", QStringLiteral("Stan kasy"), QStringLiteral("600"));
    PayIn = form.Edit("PayIn", QStringLiteral("Wpłaty"), QStringLiteral("100"));
    PayOut = form.Edit("PayOut", QStringLiteral("Wypłaty"), QStringLiteral("0"));
    ReceiptCount =
        form.Edit("ReceiptCount", QStringLiteral("Ilość paragonów"), QStringLiteral("10"));
    CancelledCount =
        form.Edit("CancelledCount", QStringLiteral("Ilość anulowanych"), QStringLiteral("0"));
    StornoCount =
        form.Edit("StornoCount", QStringLiteral("Ilość pozycji STORNO"), QStringLiteral("0"));
    DepositIn = form.Edit("DepositIn", QStringLiteral("Kaucje pobrane"), QStringLiteral("0"));
    DepositOut = form.Edit("DepositOut", QStringLiteral("Kaucje zwrócone"), QStringLiteral("0"));
    Body()->addLayout(form.Layout());

    PaymentForms = AddGrid(
        this, "PaymentForms",
        {QStringLiteral("Rodzaj"), QStringLiteral("Kwota"), QStringLiteral("Nazwa")}, kGridRows);
    // Row 0 of the payment grid starts with a sample card entry.
    SetCellText(PaymentForms, 0, 0, QStringLiteral("Karta"));
    SetCellText(PaymentForms, 0, 1, QStringLiteral("1000"));
    SetCellText(PaymentForms, 0, 2, QStringLiteral("VISA"));
    DepositInGrid = AddGrid(this, "DepositInGrid",
                            {QStringLiteral("Kaucja pobrana"), QStringLiteral("Kwota")}, kGridRows);
    DepositOutGrid =
        AddGrid(this, "DepositOutGrid",
                {QStringLiteral("Kaucja zwrócona"), QStringLiteral("Kwota")}, kGridRows);
    auto* grids = new QHBoxLayout;
    for (QTableWidget* grid : {PaymentForms, DepositInGrid, DepositOutGrid}) {
        ClearCellOnDelete(grid);
        grids->addWidget(grid, 1);
    }
    Body()->addLayout(grids, 1);
}

void TShiftReport3Frame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::ShiftReport3 v;
    v.shift = Text1250(Shift);
    v.cashDesk = Text1250(CashDesk);
    v.cashier = Text1250(Cashier);
    v.begin = Text1250(ShiftBeg);
    v.end = Text1250(ShiftEnd);
    v.income = Text1250(Income);
    v.outcome = Text1250(Outcome);
    v.useCash = UseCash->isChecked();
    v.cash = Text1250(Cash);
    v.cashInDrawer = Text1250(CashInDrawer);
    v.payIn = Text1250(PayIn);
    v.payOut = Text1250(PayOut);
    v.depositIn = Text1250(DepositIn);
    v.depositOut = Text1250(DepositOut);
    v.taken = Deposits(DepositInGrid);
    v.returned = Deposits(DepositOutGrid);
    // A row counts as a payment form once its kind is given.
    for (int row = 0; row < PaymentForms->rowCount(); ++row) {
        const QString kind = CellText(PaymentForms, row, 0);
        // A row without a kind is dropped silently, even if it has an amount. A non-blank kind
        // that cannot be resolved throws instead.
        if (kind.trimmed().isEmpty()) continue;
        // PaymentKind may throw fp::Error here, which stops GetPackets before the report packet is
        // added.
        v.forms.push_back(
            {PaymentKind(kind, row), Cell(PaymentForms, row, 1), Cell(PaymentForms, row, 2)});
    }
    v.receipts = Text1250(ReceiptCount);
    v.cancelled = Text1250(CancelledCount);
    v.storno = Text1250(StornoCount);
    AddPacket(packets, fp::ops::ShiftReport3Body(BodyContext(Engine()), v));
}

// ---- daily report

TDailyReportFrame::TDailyReportFrame(QWidget* parent) : ReportFrame(parent) {
    FrameForm form(this);
    CommandType = form.Combo("CommandType", QStringLiteral("Rodzaj rozkazu"),
                             {QStringLiteral("Wymaga potwierdzenia z klawiatury"),
                              QStringLiteral("Nie wymaga potwierdzenia - wysylana data")});
    Date = AddDateSelector(this, "Date");
    form.Layout()->addRow(QStringLiteral("Data"), Date);
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
    connect(CommandType, &QComboBox::currentIndexChanged, this, [this] { CommandTypeChange(); });
    CommandTypeChange();
}

// Once settings are loaded, Cash is enabled only if the loaded UseCash box is ticked.
void TShiftReport3Frame::ControlsLoaded() {
    SetControlState(Cash, UseCash->isChecked());
}

void TDailyReportFrame::ControlsLoaded() {
    CommandTypeChange();
}

void TDailyReportFrame::CommandTypeChange() {
    // Only index 1, the dated command, enables the date.
    SetControlState(Date, CommandType->currentIndex() == 1);
}

void TDailyReportFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    const bool withDate = CommandType->currentIndex() == 1;
    AddPacket(packets, fp::ops::DailyReportBody(BodyContext(Engine()), withDate,
                                                withDate ? DateOf(Date) : fp::ops::ReportDate{}));
}

}  // namespace fpservice
