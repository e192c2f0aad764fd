// fpsim's report commands: what each refuses, and the shift that a zeroing report clears
// while the daily report carries it across the day.
#include "tests/simulator/model_fixture.h"

namespace {

using simtest::ModelTest;
namespace err = fpsim::err;

class ReportsModel : public ModelTest {
protected:
    // A line of the 40-column paper: the label, the value against the right edge.
    static std::string Row(const std::string& label, std::size_t letters,
                           const std::string& value) {
        return label + std::string(40 - letters - value.size(), ' ') + value;
    }
};

struct RefusalCase {
    std::string command;
    int error;
};

TEST_F(ReportsModel, RefusesWhatThePrinterRefuses) {
    const RefusalCase cases[] = {
        {"23#k01\r003\r", 0},
        {"#k01\r003\r", 0},
        {"5#k01\r003\r", err::BadParameter},
        {"0;1#k01\r003\r", err::BadParameter},
        {"0#k\r003\r", err::BadParameter},
        {"26;02@y", 0},
        {"26;13@y", err::BadDate},
        {"26@y", err::BadParameterCount},
        {"26;01;01;26;01;31@b", 0},
        {"26;01;31;26;01;01@b", err::BadDate},
        {"26;01;01@b", err::BadParameterCount},
        {"0;4;1$w", 0},
        {"0;99;0$w", err::BadParameter},
    };
    for (const auto& c : cases) {
        Restart();
        EXPECT_EQ(Run(c.command), c.error) << c.command;
    }
    // A template line has at most seven arguments.
    Restart();
    Ok({"0;4;0$w", "4;1$w1\r2\r3\r4\r5\r6\r7\r"});
    EXPECT_EQ(Run("4;2$w1\r2\r3\r4\r5\r6\r7\r8\r"), err::BadParameterCount);
}

TEST_F(ReportsModel, TheShiftRunsAcrossTheDailyReportUntilAZeroingReport) {
    auto& s = model.State();
    s.totals[0] = 10 * fp::kUnit;
    s.receiptCount = 1;
    Ok({"#r"});
    s.totals[1] = 5 * fp::kUnit;
    s.receiptCount = 1;
    Ok({"23#k1\rJan\r"});
    EXPECT_TRUE(Printed(Row("SUMA PLN", 8, "15.00"))) << LastPrintout();
    EXPECT_TRUE(Printed(Row("Liczba paragonów", 16, "2"))) << LastPrintout();
    Ok({"0#k1\rJan\r", "23#k1\rJan\r"});
    EXPECT_NE(LastPrintout().find(Row("SUMA PLN", 8, "0.00")), std::string::npos) << LastPrintout();
    s.totals[0] += 2 * fp::kUnit;
    Ok({"#r", "23#k1\rJan\r"});
    EXPECT_NE(LastPrintout().find(Row("SUMA PLN", 8, "2.00")), std::string::npos) << LastPrintout();
}

struct EventsCase {
    std::string command;
    std::string count;  // of the events reported; empty: refused
};

// The options choose which of the printer's events are counted.
TEST_F(ReportsModel, EventsReportOptionsChooseTheEvents) {
    const EventsCase cases[] = {
        {"5$o0/1000000/04/", "1"},  // daily reports
        {"5$o0/1000000/03/", "0"},  // receipts and invoices
        {"5$o0/1000000/00/", "1"},  // nothing ticked: every event
        {"4$o0/1000000/1F/", "1"},  {"5$o0/1000000/1G/", ""},
        {"16$o0/1000000/0/", "1"},   // every event
        {"16$o0/1000000/1/", "0"},   // rate changes
        {"16$o0/1000000/14/", "0"},  // the last kind
        {"16$o0/1000000/15/", ""},
    };
    for (const auto& c : cases) {
        Restart();
        model.State().events.records = {{1, fpsim::event::DailyReport, {2026, 1, 2}, ""}};
        const int error = Run(c.command);
        if (c.count.empty()) {
            EXPECT_EQ(error, err::BadParameter) << c.command;
            continue;
        }
        ASSERT_EQ(error, 0) << c.command;
        EXPECT_TRUE(Printed(Row("Liczba zdarzeń", 14, c.count))) << c.command << LastPrintout();
    }
}

}  // namespace
