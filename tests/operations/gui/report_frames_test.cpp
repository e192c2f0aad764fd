// The report frames driven from the dialog against fpsim: what they print comes from fpsim's
// own totals and counters.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/ini_file.h"
#include "graphics/windows/printing_device_detector.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/frames/reports/events_report_frame.h"
#include "operations/frames/reports/nonfiscal_printouts_frame.h"
#include "operations/frames/reports/periodical_reports_frame.h"
#include "operations/frames/reports/service_inspection_frames.h"
#include "operations/frames/reports/shift_report_frames.h"
#include "shell/grid_cells.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

// Fixture for the report pages; its two helpers let each test judge only the newest printout of a
// kind, not everything on the paper so far.
class ReportFrames : public optest::TransactionsTest {
protected:
    // The printouts on paper so far, from the last one titled `title`.
    std::string LastPrintout(const std::string& title) const {
        // rfind picks the last printout with the title, so an earlier report of the same name
        // cannot satisfy a check meant for the newest one; when the title is absent the result is
        // empty and every later Has check fails instead of reading past the end.
        const std::string paper = Paper();
        const std::size_t at = paper.rfind(title);
        return at == std::string::npos ? std::string() : paper.substr(at);
    }
    // Plain substring test, so the expectations below must match the printout's spacing exactly.
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

// One receipt is sold first, so the shift holds the 10.00 that the reports below expect.
TEST_F(ReportFrames, ShiftReportShowsTheShiftAndZeroingClearsIt) {
    SellReceipt();
    auto* shift = Open<TShiftReportFrame>(16);
    // Index 1 is the non-zeroing report, as the NIEZERUJĄCY check right after shows.
    shift->ReportType->setCurrentIndex(1);
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows("NIEZERUJĄCY")) << Paper();
    std::string report = LastPrintout("RAPORT ZMIANOWY");
    // The runs of spaces are the printout's column alignment: a change in line width or padding
    // breaks these matches even when the values are right.
    EXPECT_TRUE(Has(report, "Kasjer                               003")) << report;
    EXPECT_TRUE(Has(report, "SUMA PLN                           10.00")) << report;
    EXPECT_TRUE(Has(report, "Liczba paragonów                       1")) << report;

    // Index 0 is the zeroing report; the leading space in " ZERUJĄCY" keeps the earlier
    // "NIEZERUJĄCY" from satisfying the check.
    shift->ReportType->setCurrentIndex(0);
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows(" ZERUJĄCY")) << Paper();
    // The zeroing report still prints the 10.00 it clears.
    EXPECT_TRUE(Has(LastPrintout("RAPORT ZMIANOWY"), "10.00"));
    // The zeroed shift starts again from nothing.
    Press(shift->ButtonSend);
    // A third send, still zeroing, shows a total of 0.00 because the previous report cleared the
    // shift.
    ASSERT_TRUE(PaperShows("SUMA PLN                            0.00")) << Paper();
    ExpectNoMessages();
}

TEST_F(ReportFrames, ShiftReportWithPaymentForms) {
    // Row 0 of the payment grid is not typed, so the VISA 1000.00 line comes from what the grid
    // already holds; only row 1 is filled here.
    auto* shift = Open<TShiftReport3Frame>(6);
    Type(shift->Cashier, QStringLiteral("Łucja"));
    TypeRow(shift->PaymentForms, 1,
            {QStringLiteral("Czek"), QStringLiteral("25"), QStringLiteral("Bank")});
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows("RAPORT ZMIANY")) << Paper();
    const std::string report = LastPrintout("RAPORT ZMIANY");
    EXPECT_TRUE(Has(report, "Łucja")) << report;
    EXPECT_TRUE(Has(report, "VISA                             1000.00")) << report;
    EXPECT_TRUE(Has(report, "Bank                               25.00")) << report;
    ExpectNoMessages();

    // Deposit rows that do not add up to their total are refused by the printer: only the
    // report sent after the total is mended comes out.
    Type(shift->DepositIn, QStringLiteral("3"));
    // The deposit total of 3 against a single row of 1 does not add up, so the printer refuses
    // this first send.
    TypeRow(shift->DepositInGrid, 0, {QStringLiteral("Butelka"), QStringLiteral("1")});
    Press(shift->ButtonSend);
    // With the total set to 1 the rows match and the second send prints the deposit line.
    Type(shift->DepositIn, QStringLiteral("1"));
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows("Kaucja pobrana Butelka")) << Paper();
    const std::string paper = Paper();
    // Counting every "RAPORT ZMIANY" on the paper: the first report and the mended one make 2, and
    // the refused send adds none. The search restarts at at + 1 so the same match is not counted
    // twice.
    std::size_t reports = 0;
    for (std::size_t at = paper.find("RAPORT ZMIANY"); at != std::string::npos;
         at = paper.find("RAPORT ZMIANY", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << paper;
}

TEST_F(ReportFrames, DailyReportWithAndWithoutTheDate) {
    SellReceipt();
    auto* daily = Open<TDailyReportFrame>(18);
    // With CommandType at index 0 the date field stays disabled; index 1 enables it.
    EXPECT_FALSE(daily->Date->isEnabled());
    Press(daily->ButtonSend);
    // Report numbers run with the daily reports made, so the first is nr 1 and the next nr 2.
    ASSERT_TRUE(PaperShows("Raport nr 1")) << Paper();
    EXPECT_TRUE(Has(LastPrintout("RAPORT DOBOWY"), "SUMA PLN                           10.00"));

    daily->CommandType->setCurrentIndex(1);
    EXPECT_TRUE(daily->Date->isEnabled());
    Press(daily->ButtonSend);
    ASSERT_TRUE(PaperShows("Raport nr 2")) << Paper();
    // The first report zeroed the day.
    EXPECT_TRUE(Has(LastPrintout("RAPORT DOBOWY"), "SUMA PLN                            0.00"));
    ExpectNoMessages();
}

}  // namespace

namespace {

TEST_F(ReportFrames, PeriodicalVersionRefillsBothListsAndReportsReadTheFiscalMemory) {
    auto* periodical = Open<TPeriodicalReportsFrame>(17);
    EXPECT_EQ(periodical->ReportType->count(), 10);
    EXPECT_EQ(periodical->RangeType->count(), 2);
    // The range and report type are moved off index 0 first, to show that a protocol change resets
    // them.
    periodical->RangeType->setCurrentIndex(1);
    periodical->ReportType->setCurrentIndex(4);
    // Protocol version 1 refills both lists: 10 report types become 4, and 2 ranges become 1, the
    // range by daily report dates. The current choices drop to index 0, and the date field is
    // enabled for that range.
    periodical->ProtocolVersion->setCurrentIndex(1);
    EXPECT_EQ(periodical->ReportType->count(), 4);
    EXPECT_EQ(periodical->ReportType->currentIndex(), 0);
    EXPECT_EQ(periodical->RangeType->count(), 1);
    EXPECT_EQ(periodical->RangeType->currentText(), QStringLiteral("Datami raportów dobowych"));
    EXPECT_TRUE(periodical->FromDate->isEnabled());
    // Going back to version 0 restores 10 report types and puts the range at index 0, not at the
    // index 1 chosen before.
    periodical->ProtocolVersion->setCurrentIndex(0);
    EXPECT_EQ(periodical->ReportType->count(), 10);
    EXPECT_EQ(periodical->RangeType->currentIndex(), 0);

    // Two daily reports of 10.00 each, then the full report over both by numbers.
    for (int i = 0; i < 2; ++i) {
        // Each pass sells a 10.00 receipt and makes a daily report, so the fiscal memory holds 2
        // daily reports and 2 receipts.
        SellReceipt();
        Press(Open<TDailyReportFrame>(18)->ButtonSend);
    }
    ASSERT_TRUE(PaperShows("Raport nr 2")) << Paper();
    periodical = Open<TPeriodicalReportsFrame>(17);
    // Range index 1 is the range by report numbers; the printed counts show that both daily
    // reports fall inside it.
    periodical->RangeType->setCurrentIndex(1);
    Press(periodical->ButtonSend);
    ASSERT_TRUE(PaperShows("RAPORT OKRESOWY")) << Paper();
    std::string report = LastPrintout("RAPORT OKRESOWY");
    EXPECT_TRUE(Has(report, "Liczba raportów dobowych               2")) << report;
    EXPECT_TRUE(Has(report, "Liczba paragonów                       2")) << report;

    // The older protocol's monthly report over this month.
    periodical->ProtocolVersion->setCurrentIndex(1);
    // Under the older protocol, report type 2 is the monthly report and type 3 the settlement
    // report.
    periodical->ReportType->setCurrentIndex(2);
    Press(periodical->ButtonSend);
    ASSERT_TRUE(PaperShows("RAPORT MIESIĘCZNY")) << Paper();
    report = LastPrintout("RAPORT MIESIĘCZNY");
    EXPECT_TRUE(Has(report, "Liczba raportów dobowych               2")) << report;
    periodical->ReportType->setCurrentIndex(3);
    Press(periodical->ButtonSend);
    ASSERT_TRUE(PaperShows("RAPORT ROZLICZENIOWY")) << Paper();
    ExpectNoMessages();
}

}  // namespace

namespace {

TEST_F(ReportFrames, EventsReportCountsFpsimsEvents) {
    SellReceipt();
    Press(Open<TDailyReportFrame>(18)->ButtonSend);
    auto* events = Open<TEventsReportFrame>(119);
    // Report type 1 offers 5 options. Ticking item 2 must still give a summary that prints an
    // event count.
    events->ReportType->setCurrentIndex(1);
    ASSERT_EQ(events->Options->count(), 5);
    events->Options->item(2)->setCheckState(Qt::Checked);
    Press(events->ButtonSend);
    ASSERT_TRUE(PaperShows("PODSUMOWANIE ZDARZEŃ")) << Paper();
    EXPECT_TRUE(Has(LastPrintout("PODSUMOWANIE ZDARZEŃ"), "Liczba zdarzeń")) << Paper();

    // The software-till type lists the events instead.
    events->ReportType->setCurrentIndex(2);
    // Report type 2 refills the options to 15, and range index 1 switches the inputs from numbers
    // to dates.
    EXPECT_EQ(events->Options->count(), 15);
    events->RangeType->setCurrentIndex(1);
    EXPECT_TRUE(events->FromDate->isEnabled());
    EXPECT_FALSE(events->FromNumber->isEnabled());
    Press(events->ButtonSend);
    ASSERT_TRUE(PaperShows("RAPORT ZDARZEŃ")) << Paper();
    ExpectNoMessages();
}

TEST_F(ReportFrames, ServiceInspectionConfirmedThenReportedBothWays) {
    auto* confirm = Open<TServiceInspectionConfirmationFrame>(120);
    // The serviceman id confirmed here is what the inspection report must print later.
    Type(confirm->ServicemanId, QStringLiteral("S-77"));
    Press(confirm->ButtonSend);
    ASSERT_TRUE(PaperShows("POTWIERDZENIE PRZEGLĄDU")) << Paper();

    auto* report = Open<TServiceInspectionReportFrame>(121);
    // At report type 0 the service name field is disabled; type 1 enables it.
    EXPECT_FALSE(report->Service->isEnabled());
    Press(report->ButtonSend);
    ASSERT_TRUE(PaperShows("RAPORT Z PRZEGLĄDÓW SERWISOWYCH")) << Paper();
    EXPECT_TRUE(Has(LastPrintout("RAPORT Z PRZEGLĄDÓW"), "S-77")) << Paper();

    // As a non-fiscal printout, centred at the width the printer tells.
    report->ReportType->setCurrentIndex(1);
    Type(report->Service, QStringLiteral("Serwis Łódź"));
    Type(report->ServicemanId, QStringLiteral("S-77"));
    Press(report->ButtonSend);
    ASSERT_TRUE(PaperShows("Zalecenia:")) << Paper();
    ExpectNoMessages();
    // The centring check needs the detector to have read the printer's line width; width is that
    // detected chars per line.
    EXPECT_TRUE(report->Detector->Detected());
    const auto width = static_cast<std::size_t>(report->Detector->Current().charsPerLine);
    const std::string printout = LastPrintout("WYDRUK NIEFISKALNY");
    const std::size_t title = printout.find("POTWIERDZENIE WYKONANIA");
    ASSERT_NE(title, std::string::npos) << printout;
    // Start of the title's line. If the title were on the first line, rfind would return npos and
    // the + 1 would wrap to 0, the printout's start.
    const std::size_t start = printout.rfind('\n', title) + 1;
    // The 23-character title is centred: the spaces before it are (width - 23) / 2, for example 8
    // at a width of 40 and 8 at 39, since the division rounds down.
    EXPECT_EQ(title - start, (width - 23) / 2) << printout;
    EXPECT_TRUE(Has(printout, "Serwis Łódź")) << printout;
    EXPECT_TRUE(Has(printout, "Uprawnienia: S-77")) << printout;
}

}  // namespace

namespace {

TEST_F(ReportFrames, NonFiscalPrintoutGoesToPaperAndThroughItsFiles) {
    auto* printout = Open<TNonFiscalPrintoutsFrame>(72);
    // The page lists 67 printouts. Choosing index 2 sets printout id 4, and header item 1 sets
    // header id 1.
    EXPECT_EQ(printout->Printout->count(), 67);
    printout->Printout->setCurrentIndex(2);
    EXPECT_EQ(printout->PrintoutId->text(), QStringLiteral("4"));
    EXPECT_EQ(printout->Header->itemText(1), QStringLiteral("RAPORT KASJERA Z"));
    printout->Header->setCurrentIndex(1);
    EXPECT_EQ(printout->HeaderId->text(), QStringLiteral("1"));
    TypeRow(printout->Lines, 0, {QStringLiteral("1"), QStringLiteral("Kasjer Łucja")});
    TypeRow(printout->Lines, 1,
            {QStringLiteral("2"), QStringLiteral("Suma"), QStringLiteral("12,50")});
    // A click on an attribute cell ticks it, a second one clears it.
    printout->Lines->scrollTo(printout->Lines->model()->index(1, 17));
    QTest::mouseClick(printout->Lines->viewport(), Qt::LeftButton, {},
                      printout->Lines->visualRect(printout->Lines->model()->index(1, 17)).center());
    EXPECT_EQ(printout->Lines->item(1, 17)->checkState(), Qt::Checked);
    Type(printout->SystemNumber, QStringLiteral("SYS-9"));
    Press(printout->ButtonSend);
    ASSERT_TRUE(PaperShows("Nr systemowy: SYS-9")) << Paper();
    const std::string paper = LastPrintout("WYDRUK NIEFISKALNY");
    EXPECT_TRUE(Has(paper, "Kasjer Łucja")) << paper;
    EXPECT_TRUE(Has(paper, "Suma 12,50")) << paper;
    ExpectNoMessages();

    // The definition and the XML form, written and read back.
    const QString definition = QString::fromStdString(dir.Path() + "/raport.dwn");
    // The definition and the XML go into the fixture's directory, and the XML must carry the typed
    // line as a param element.
    printout->SaveDefinition(definition);
    printout->ExportXml(QString::fromStdString(dir.Path() + "/raport.xml"));
    QFile xml(QString::fromStdString(dir.Path() + "/raport.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xml.readAll().contains("<param>Kasjer Łucja</param>"));
    // The printout choice and a cell are changed before loading, so the checks below show that the
    // definition puts back the id, header, cell text and tick.
    printout->Printout->setCurrentIndex(0);
    TypeCell(printout->Lines, 0, 1, QStringLiteral("inny"));
    printout->LoadDefinition(definition);
    EXPECT_EQ(printout->PrintoutId->text(), QStringLiteral("4"));
    EXPECT_EQ(printout->Header->currentText(), QStringLiteral("RAPORT KASJERA Z"));
    EXPECT_EQ(CellText(printout->Lines, 0, 1), QStringLiteral("Kasjer Łucja"));
    EXPECT_EQ(printout->Lines->item(1, 17)->checkState(), Qt::Checked);

    // fpsim knows only its own templates: a printout of another number never comes out,
    // the one sent after it does.
    printout->PrintoutId->setText(QStringLiteral("99"));
    Press(printout->ButtonSend);
    printout->PrintoutId->setText(QStringLiteral("4"));
    Type(printout->SystemNumber, QStringLiteral("SYS-10"));
    Press(printout->ButtonSend);
    ASSERT_TRUE(PaperShows("Nr systemowy: SYS-10")) << Paper();
    const std::string all = Paper();
    std::size_t printed = 0;
    for (std::size_t at = all.find("Kasjer Łucja"); at != std::string::npos;
         at = all.find("Kasjer Łucja", at + 1))
        ++printed;
    EXPECT_EQ(printed, 2u) << all;
}

}  // namespace

namespace {

// The inspection report keeps its texts, the remarks' lines among them, in its own section.
TEST_F(ReportFrames, InspectionReportKeepsItsInputs) {
    auto* report = Open<TServiceInspectionReportFrame>(121);
    report->ReportType->setCurrentIndex(1);
    // Report type 1 is chosen before the texts are set, because the service field is enabled only
    // at that type.
    report->Service->setText(QStringLiteral("Serwis Łódź"));
    report->InspectionResult->setCurrentIndex(1);
    report->Remarks->setPlainText(QStringLiteral("Wymienić papier\nSprawdzić zasilacz"));
    fp::IniFile settings;
    report->SaveSettings(settings);
    // The inspection result is stored as its index text in the frame's own section.
    EXPECT_EQ(settings.ReadString("ServiceInspectionReportFrame", "InspectionResult", ""), "1");
    report->Service->clear();
    report->Remarks->clear();
    // The fields are cleared and the type reset to 0 so that loading must bring all of it back;
    // Service enabled again shows that the type was restored as well.
    report->ReportType->setCurrentIndex(0);
    report->LoadSettings(settings);
    EXPECT_EQ(report->Service->text(), QStringLiteral("Serwis Łódź"));
    EXPECT_EQ(report->Remarks->toPlainText(),
              QStringLiteral("Wymienić papier\nSprawdzić zasilacz"));
    EXPECT_TRUE(report->Service->isEnabled());

    auto* daily = Open<TDailyReportFrame>(18);
    daily->CommandType->setCurrentIndex(1);
    daily->SaveSettings(settings);
    daily->CommandType->setCurrentIndex(0);
    // Loading CommandType re-enables the date field just as choosing it by hand does.
    daily->LoadSettings(settings);
    EXPECT_TRUE(daily->Date->isEnabled());
}

}  // namespace
