// The report frames driven from the dialog against fpsim: what they print comes from fpsim's
// own totals and counters.
#include <gtest/gtest.h>

#include <QComboBox>

#include "operations/datetime/datetime_selector.h"
#include "operations/frames/reports/shift_report_frames.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

class ReportFrames : public optest::TransactionsTest {
protected:
    // The printouts on paper so far, from the last one titled `title`.
    std::string LastPrintout(const std::string& title) const {
        const std::string paper = Paper();
        const std::size_t at = paper.rfind(title);
        return at == std::string::npos ? std::string() : paper.substr(at);
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(ReportFrames, ShiftReportShowsTheShiftAndZeroingClearsIt) {
    SellReceipt();
    auto* shift = Open<TShiftReportFrame>(16);
    shift->ReportType->setCurrentIndex(1);
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows("NIEZERUJĄCY")) << Paper();
    std::string report = LastPrintout("RAPORT ZMIANOWY");
    EXPECT_TRUE(Has(report, "Kasjer                               003")) << report;
    EXPECT_TRUE(Has(report, "SUMA PLN                           10.00")) << report;
    EXPECT_TRUE(Has(report, "Liczba paragonów                       1")) << report;

    shift->ReportType->setCurrentIndex(0);
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows(" ZERUJĄCY")) << Paper();
    EXPECT_TRUE(Has(LastPrintout("RAPORT ZMIANOWY"), "10.00"));
    // The zeroed shift starts again from nothing.
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows("SUMA PLN                            0.00")) << Paper();
    ExpectNoMessages();
}

TEST_F(ReportFrames, ShiftReportWithPaymentForms) {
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
    TypeRow(shift->DepositInGrid, 0, {QStringLiteral("Butelka"), QStringLiteral("1")});
    Press(shift->ButtonSend);
    Type(shift->DepositIn, QStringLiteral("1"));
    Press(shift->ButtonSend);
    ASSERT_TRUE(PaperShows("Kaucja pobrana Butelka")) << Paper();
    const std::string paper = Paper();
    std::size_t reports = 0;
    for (std::size_t at = paper.find("RAPORT ZMIANY"); at != std::string::npos;
         at = paper.find("RAPORT ZMIANY", at + 1))
        ++reports;
    EXPECT_EQ(reports, 2u) << paper;
}

TEST_F(ReportFrames, DailyReportWithAndWithoutTheDate) {
    SellReceipt();
    auto* daily = Open<TDailyReportFrame>(18);
    EXPECT_FALSE(daily->Date->isEnabled());
    Press(daily->ButtonSend);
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
