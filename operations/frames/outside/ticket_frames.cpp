/*
 * Builds the ticket-sale frames. The concession grids send their whole table as one body. The text
 * frames share a formatted-text editor that is rebuilt once a Tfs115FrameEngine is attached. There
 * are also a ticket line frame, ticket reports, and reads of concessions and daily concession
 * reports. Single reads use OneShotReadFrame with a request and a decoder. The range read instead
 * drives a loop of "next report" requests and appends each decoded report to a memo.
 */
#include "operations/frames/outside/ticket_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "frameio/tfs115_frame_engine.h"
#include "graphics/windows/rtf_editor_frame.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/outside/outside_inputs.h"
#include "operations/frames/status/memo_frame.h"
#include "operations/frames/transactions/frame_inputs.h"
#include "operations/model/outside/concession_reads.h"
#include "operations/model/outside/ticket_bodies.h"
#include "shell/input_controls.h"
#include "shell/qt_text.h"

namespace fpservice {

using fp::ops::AddPacket;
using fp::ops::BodyContext;

namespace {

// Every concession grid has this fixed number of rows.
constexpr int kGridRows = 20;

}  // namespace

// ---- concessions and groups

ConcessionGridFrame::ConcessionGridFrame(const char* gridName, const QStringList& titles,
                                         bool groups, QWidget* parent)
    : TSendFrame(parent), groups_(groups) {
    Grid = AddGrid(this, gridName, titles, kGridRows);
    Body()->addWidget(Grid, 1);
}

// Every row is sent, including empty ones, so a concessions body always holds 20 rows of 4 cells
// and a groups body 20 rows of 2 cells.
void ConcessionGridFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < Grid->rowCount(); ++row) {
        auto& cells = rows.emplace_back();
        for (int column = 0; column < Grid->columnCount(); ++column)
            cells.push_back(Cell(Grid, row, column));
    }
    const BodyContext ctx(Engine());
    // groups_ is fixed at construction and picks the body builder.
    AddPacket(packets, groups_ ? fp::ops::ConcessionGroupsBody(ctx, rows)
                               : fp::ops::ConcessionsBody(ctx, rows));
}

// Four columns of plain concessions.
TConcessionsFrame::TConcessionsFrame(QWidget* parent)
    : ConcessionGridFrame("Concessions",
                          {QStringLiteral("Indeks"), QStringLiteral("Grupa"),
                           QStringLiteral("Wartość"), QStringLiteral("Nazwa")},
                          false, parent) {}

// Two columns of concession groups.
TConcessionGroupsFrame::TConcessionGroupsFrame(QWidget* parent)
    : ConcessionGridFrame("ConcessionGroups", {QStringLiteral("Indeks"), QStringLiteral("Nazwa")},
                          true, parent) {}

// ---- texts of the formatted-text editor

TicketTextFrame::TicketTextFrame(QWidget* parent) : TSendFrame(parent) {
    // The editor starts without an engine; SetCommunicationObject swaps it for one that has the
    // program engine.
    Editor = new gfxwin::TRTFEditorFrame(nullptr, this);
    Editor->setObjectName(QStringLiteral("Editor"));
}

// The swap happens only when the engine is a Tfs115FrameEngine and the editor already sits in its
// parent's layout, so subclasses must add Editor to Body in their constructors.
void TicketTextFrame::SetCommunicationObject(fp::ops::FrameEngine* engine) {
    TSendFrame::SetCommunicationObject(engine);
    auto* program = dynamic_cast<fp::ops::Tfs115FrameEngine*>(engine);
    if (!program || !Editor->parentWidget() || !Editor->parentWidget()->layout()) return;
    auto* fresh = new gfxwin::TRTFEditorFrame(&program->Engine(), Editor->parentWidget());
    fresh->setObjectName(Editor->objectName());
    // The new editor takes over the name and the text, so the swap loses nothing the user typed.
    fresh->SetRTFText(Editor->RTFText());
    // replaceWidget returns the layout item it gave up, which is deleted here; the old editor is
    // deleted next, and Editor then points at the new one.
    delete Editor->parentWidget()->layout()->replaceWidget(Editor, fresh);
    delete Editor;
    Editor = fresh;
}

std::string TicketTextFrame::EditorText() const {
    return Editor->RTFText();
}

// ---- ticket line

TTicketLineFrame::TTicketLineFrame(QWidget* parent) : TicketTextFrame(parent) {
    FrameForm form(this);
    // Index 1 means the extended command, which switches the six controls listed in
    // CommandTypeChange on.
    CommandType = form.Combo("CommandType", QStringLiteral("Rozkaz"),
                             {QStringLiteral("Standardowy"), QStringLiteral("Rozszerzony")});
    TicketType = form.Combo("TicketType", QStringLiteral("Rodzaj biletu"),
                            {QStringLiteral("Bilet zwykły"), QStringLiteral("Bilet okresowy"),
                             QStringLiteral("Bilet dobowy"), QStringLiteral("Bilet tygodniowy"),
                             QStringLiteral("Bilet weekendowy"), QStringLiteral("Bilet miesięczny"),
                             QStringLiteral("Bilet kwartalny")});
    TicketKind = form.Combo("TicketKind", QStringLiteral("Typ biletu"),
                            {QStringLiteral("Jednoczęściowy (tylko część krajowa)"),
                             QStringLiteral("Transgraniczny, część krajowa"),
                             QStringLiteral("Transgraniczny, część zagraniczna")});
    Name = form.Edit("Name", QStringLiteral("Nazwa"), QStringLiteral("Bilet"));
    Quantity = form.Edit("Quantity", QStringLiteral("Ilość"), QStringLiteral("2"));
    Price = form.Edit("Price", QStringLiteral("Cena"), QStringLiteral("24.30"));
    Amount = form.Edit("Amount", QStringLiteral("Wartość"), QStringLiteral("48.60"));
    TaxRate = form.Edit("TaxRate", QStringLiteral("Stawka PTU"), QStringLiteral("A"));
    // The order is Brak, Rabat zł, Rabat %, Dopłata zł, Dopłata %, and the raw index is sent; this
    // order differs from the taxi close frame.
    DiscountType =
        form.Combo("DiscountType", QStringLiteral("Rabat"),
                   {QStringLiteral("Brak"), QStringLiteral("Rabat zł"), QStringLiteral("Rabat %"),
                    QStringLiteral("Dopłata zł"), QStringLiteral("Dopłata %")});
    Discount = form.Edit("Discount", QStringLiteral("Wartość rabatu"), QStringLiteral("0"));
    // CheckedEdit also stores its check box in ChargeCheckBox through the pointer.
    Charge = form.CheckedEdit(&ChargeCheckBox, "ChargeCheckBox", "Charge", QStringLiteral("Opłata"),
                              QStringLiteral("0.00"));
    ConcessionIndex =
        form.Edit("ConcessionIndex", QStringLiteral("Indeks ulgi"), QStringLiteral("0"));
    // Both validity dates start at today.
    ValidFrom = AddDateSelector(this, "ValidFrom");
    form.Layout()->addRow(QStringLiteral("Ważny od"), ValidFrom);
    ValidTo = AddDateSelector(this, "ValidTo");
    form.Layout()->addRow(QStringLiteral("Ważny do"), ValidTo);
    Passenger = form.Edit("Passenger", QStringLiteral("Pasażer"));
    FromBusStop = form.Edit("FromBusStop", QStringLiteral("Przystanek początkowy"));
    AwayCourse = form.Edit("AwayCourse", QStringLiteral("Kurs tam"));
    ToBusStop = form.Edit("ToBusStop", QStringLiteral("Przystanek końcowy"));
    ReturnCourse = form.Edit("ReturnCourse", QStringLiteral("Kurs powrotny"));
    ConcessionRefund = form.Check("ConcessionRefund", QStringLiteral("Refundacja ulgi"));
    StornoFlag = form.Check("StornoFlag", QStringLiteral("STORNO"));
    Body()->addLayout(form.Layout());
    // The editor goes under the form and takes the spare height.
    Body()->addWidget(Editor, 1);
    connect(CommandType, &QComboBox::currentIndexChanged, this, [this] { CommandTypeChange(); });
    CommandTypeChange();
}

void TTicketLineFrame::CommandTypeChange() {
    const bool extended = CommandType->currentIndex() == 1;
    // These six fields matter only for the extended command; the standard command leaves them
    // switched off.
    for (QWidget* control : std::initializer_list<QWidget*>{DiscountType, Discount, ChargeCheckBox,
                                                            Charge, ConcessionRefund, StornoFlag})
        SetControlState(control, extended);
}

// Every field is gathered whatever the command type; `extended` tells the body builder which form
// to use.
void TTicketLineFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    fp::ops::TicketLine l;
    l.extended = CommandType->currentIndex() == 1;
    l.ticketType = std::max(0, TicketType->currentIndex());
    l.ticketKind = std::max(0, TicketKind->currentIndex());
    l.name = Text1250(Name);
    l.quantity = Text1250(Quantity);
    l.price = Text1250(Price);
    l.amount = Text1250(Amount);
    l.taxRate = Text1250(TaxRate);
    l.discountType = std::max(0, DiscountType->currentIndex());
    l.discount = Text1250(Discount);
    l.charged = ChargeCheckBox->isChecked();
    l.charge = Text1250(Charge);
    l.concessionIndex = Text1250(ConcessionIndex);
    // Validity is sent as days only.
    l.validFrom = DayOf(ValidFrom);
    l.validTo = DayOf(ValidTo);
    l.passenger = Text1250(Passenger);
    l.fromStop = Text1250(FromBusStop);
    l.awayCourse = Text1250(AwayCourse);
    l.toStop = Text1250(ToBusStop);
    l.returnCourse = Text1250(ReturnCourse);
    l.concessionRefund = ConcessionRefund->isChecked();
    l.storno = StornoFlag->isChecked();
    // The editor's formatted text is sent as the line information.
    l.information = EditorText();
    AddPacket(packets, fp::ops::TicketLineBody(BodyContext(Engine()), l));
}

TAdditionalTicketInformationsFrame::TAdditionalTicketInformationsFrame(QWidget* parent)
    : TicketTextFrame(parent) {
    // Only the editor is shown, and its text is the whole body.
    Body()->addWidget(Editor, 1);
}

void TAdditionalTicketInformationsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    AddPacket(packets,
              fp::ops::AdditionalTicketInformationBody(BodyContext(Engine()), EditorText()));
}

TTicketItemClosureFrame::TTicketItemClosureFrame(QWidget* parent) : TicketTextFrame(parent) {
    Body()->addWidget(Editor, 1);
}

void TTicketItemClosureFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // One packet carries the editor text.
    AddPacket(packets, fp::ops::TicketItemClosureBody(BodyContext(Engine()), EditorText()));
}

// ---- ticket reports

TTicketReprtsFrame::TTicketReprtsFrame(QWidget* parent) : TSendFrame(parent) {
    FrameForm form(this);
    FromDate = AddDateSelector(this, "FromDate");
    form.Layout()->addRow(QStringLiteral("Od"), FromDate);
    ToDate = AddDateSelector(this, "ToDate");
    form.Layout()->addRow(QStringLiteral("Do"), ToDate);
    ReportType = form.Combo(
        "ReportType", QStringLiteral("Raport"),
        {QStringLiteral("Okresowy raport dopłat"), QStringLiteral("Miesięczny raport dopłat"),
         QStringLiteral("Dobowy raport dopłat"), QStringLiteral("Raport ulg i grup ulg"),
         QStringLiteral("Raport zmian ulg i grup ulg")});
    Cashier = form.Edit("Cashier", QStringLiteral("Kasjer"));
    CashDesk = form.Edit("CashDesk", QStringLiteral("Numer kasy"));
    Body()->addLayout(form.Layout());
    Body()->addStretch(1);
}

void TTicketReprtsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendFrame::GetPackets(packets);
    // The report type goes out as the raw combo index, together with both days and the two texts.
    AddPacket(packets, fp::ops::TicketReportBody(BodyContext(Engine()), DayOf(FromDate),
                                                 DayOf(ToDate), ReportType->currentIndex(),
                                                 Text1250(Cashier), Text1250(CashDesk)));
}

// ---- concession reads

TConcessionsInfoFrame::TConcessionsInfoFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kConcessionIndexesRequest),
                       fp::ops::DecodeConcessionIndexes, true, parent) {}

// No fixed request is given; Request builds it from ConcessionIndex each time.
TConcessionInfoFrame::TConcessionInfoFrame(QWidget* parent)
    : OneShotReadFrame({}, fp::ops::DecodeConcession, true, parent) {
    FrameForm form(this);
    ConcessionIndex =
        form.Edit("ConcessionIndex", QStringLiteral("Indeks ulgi"), QStringLiteral("1"));
    // Inserted at position 0 so the index edit sits above what the base frame put into Body.
    static_cast<QBoxLayout*>(Body())->insertLayout(0, form.Layout());
}

std::string TConcessionInfoFrame::Request() const {
    return fp::ops::ConcessionRequest(Text1250(ConcessionIndex));
}

TConcessionGroupsInfoFrame::TConcessionGroupsInfoFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kConcessionGroupsRequest),
                       fp::ops::DecodeConcessionGroups, true, parent) {}

namespace {

// End becomes one line saying there is no daily report; Malformed, or any value the switch does
// not handle, falls through to the message about an unexpected reply.
std::vector<std::string> ReportLines(std::string_view reply) {
    const auto report = fp::ops::DecodeReportConcessions(reply);
    switch (report.kind) {
        case fp::ops::ReportConcessions::Kind::Report: return report.lines;
        case fp::ops::ReportConcessions::Kind::End: return {"Brak raportu dobowego"};
        case fp::ops::ReportConcessions::Kind::Malformed: break;
    }
    return {"Odpowiedź drukarki nie ma oczekiwanej postaci."};
}

}  // namespace

// Uses ReportLines as the decoder, and Request builds the request from ReportNumber.
TDailyReportConcessionsInfoFrame::TDailyReportConcessionsInfoFrame(QWidget* parent)
    : OneShotReadFrame({}, ReportLines, true, parent) {
    FrameForm form(this);
    ReportNumber =
        form.Edit("ReportNumber", QStringLiteral("Numer raportu dobowego"), QStringLiteral("1"));
    static_cast<QBoxLayout*>(Body())->insertLayout(0, form.Layout());
}

std::string TDailyReportConcessionsInfoFrame::Request() const {
    return fp::ops::ReportConcessionsRequest(Text1250(ReportNumber));
}

// ---- the range read

TDailyReportsConcessionsInfoFrame::TDailyReportsConcessionsInfoFrame(QWidget* parent)
    : TSendAndReadFrame(parent) {
    FrameForm form(this);
    ByDates =
        new QRadioButton(QStringLiteral("Zakres raportów dobowych określony za pomocą dat"), this);
    ByDates->setObjectName(QStringLiteral("ByDates"));
    form.Layout()->addRow(ByDates);
    FromDate = AddDateSelector(this, "FromDate");
    form.Layout()->addRow(QStringLiteral("Od"), FromDate);
    ToDate = AddDateSelector(this, "ToDate");
    form.Layout()->addRow(QStringLiteral("Do"), ToDate);
    ByNumbers = new QRadioButton(
        QStringLiteral("Zakres raportów dobowych określony za pomocą numerów"), this);
    ByNumbers->setObjectName(QStringLiteral("ByNumbers"));
    // The two radio buttons share a parent and so exclude each other; the numbers range is chosen
    // at start.
    ByNumbers->setChecked(true);
    form.Layout()->addRow(ByNumbers);
    FromNumber = form.Edit("FromNumber", QStringLiteral("Od numeru"), QStringLiteral("0"));
    ToNumber = form.Edit("ToNumber", QStringLiteral("Do numeru"), QStringLiteral("10000"));
    Body()->addLayout(form.Layout());
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
    // Only ByDates is connected, because ticking ByNumbers also unticks ByDates and fires the same
    // signal.
    connect(ByDates, &QRadioButton::toggled, this, [this] { RangeChange(); });
    RangeChange();
}

// Only the fields of the chosen range are switched on.
void TDailyReportsConcessionsInfoFrame::RangeChange() {
    const bool dates = ByDates->isChecked();
    SetControlState(FromDate, dates);
    SetControlState(ToDate, dates);
    SetControlState(FromNumber, !dates);
    SetControlState(ToNumber, !dates);
}

// The memo is cleared and one range request is sent. Each step then asks for the next report and
// reads it. The step returns false at End or when the reply is malformed, adding a note in the
// malformed case, and returns true after appending a report's lines. kMostRangeReports is passed
// to ReadRecords as its limit.
void TDailyReportsConcessionsInfoFrame::Execute() {
    Memo->clear();
    // The engine is kept so the step can convert each reply from the printer charset.
    fp::ops::FrameEngine& engine = BeginExchange();
    if (ByDates->isChecked())
        SendPacket(fp::ops::ReportRangeByDatesRequest(IsoDate(FromDate), IsoDate(ToDate)));
    else
        SendPacket(fp::ops::ReportRangeByNumbersRequest(Text1250(FromNumber), Text1250(ToNumber)));
    // The step ignores its int argument.
    ReadRecords(Memo, fp::ops::kMostRangeReports, QStringLiteral("raportach"), [&](int) {
        SendRequest(std::string(fp::ops::kNextReportConcessionsRequest));
        const std::string reply = ReadPacket();
        // The base TReadFrame handling runs on the raw reply before the frame decodes it.
        TReadFrame::ProcessReply(reply);
        const auto report = fp::ops::DecodeReportConcessions(engine.FromPrinterCharset(reply));
        switch (report.kind) {
            case fp::ops::ReportConcessions::Kind::End: return false;
            case fp::ops::ReportConcessions::Kind::Malformed:
                Memo->appendPlainText(QStringLiteral(
                    "Odczyt przerwany: odpowiedź drukarki nie ma oczekiwanej postaci."));
                return false;
            case fp::ops::ReportConcessions::Kind::Report: break;
        }
        AppendLines(Memo, report.lines);
        return true;
    });
}

}  // namespace fpservice
