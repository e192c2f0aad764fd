// The ticket printer: concession tables, ticket lines in a receipt, the charge reports and
// the concession reads.

#include <gtest/gtest.h>

#include "simulator/printer_model.h"
#include "tests/simulator/model_fixture.h"

namespace {

class SimTickets : public simtest::ModelTest {
protected:
    // Two groups, and two concessions in group 1 with the percentages 37.00 and 78.00. The later
    // reads and sales rely on exactly these indexes.
    void Program() {
        Ok({"2@R1/Ustawowe\r2/Handlowe\r", "1@R37/1/37.00/Student\r78/1/78.00/Emeryt\r"});
    }
    // A receipt with one ticket at concession 37, closed.
    void SellTicket() {
        Ok({"0$h",
            "1;0@LBilet\r2/24.30/48.60/A/37/01.01.2026\r31.01.2026\rJan\rA\r1\rB\r2\r"
            "\x1b|Dobrej drogi\r",
            "@IMiejsce 12\r", "0@LKoniec\r", "1;0$e00A\r50/48.60/"});
    }
};

TEST_F(SimTickets, TablesAreKeptAndRead) {
    Program();
    EXPECT_EQ(Reply("110#s"), "110#X2;37/78/");
    EXPECT_EQ(Reply("111#s"), "111#X2;1/Ustawowe\r2/Handlowe\r");
    // Both sums are still 0.00 because nothing has been sold at concession 78.
    EXPECT_EQ(Reply("112;78#s"), "112#X78/1/78.00/0.00/0.00/Emeryt\r");
    struct Case {
        const char* what;
        std::string command;
        int error;
    };
    const Case refused[] = {
        {"a concession of an unknown group", "1@R5/9/10.00/X\r", 4},
        {"a percentage above 100", "1@R5/1/100.01/X\r", 51},
        {"the same index twice", "2@R1/A\r1/B\r", 4},
        {"a group its concessions still use goes", "2@R2/Handlowe\r", 4},
        {"another table", "3@R1/A\r", 4},
        {"an unknown concession read", "112;5#s", 4},
    };
    // The tables are the ones from Program, so a duplicate index and the removal of a group that
    // is still in use are tested against real data.
    for (const auto& c : refused) EXPECT_EQ(Run(c.command), c.error) << c.what;
    // What was refused changed nothing.
    EXPECT_EQ(Reply("110#s"), "110#X2;37/78/");
}

TEST_F(SimTickets, TicketLinesBookPrintAndGrantTheConcession) {
    Program();
    SellTicket();
    const std::string paper = Paper();
    for (const char* text : {"Bilet zwykły", "Ważny: 01.01.2026 - 31.01.2026", "Pasażer: Jan",
                             "Trasa: A - B", "Dobrej drogi", "Miejsce 12", "Koniec"})
        EXPECT_NE(paper.find(text), std::string::npos) << text << "\n" << paper;
    // Worked: 48.60 at 37 % is 17.982, shown as 17.98 in both sums after this one sale.
    EXPECT_EQ(Reply("112;37#s"), "112#X37/1/37.00/17.98/17.98/Student\r");

    struct Case {
        const char* what;
        std::string command;
        int error;
    };
    // The refusals need an open receipt, or the ticket line would fail with 21 instead.
    Ok({"0$h"});
    const Case refused[] = {
        {"a wrong value", "1;0@LBilet\r2/24.30/40.00/A/0/\r\r\r\r\r\r\r\r", 20},
        {"an unknown concession", "1;0@LBilet\r1/2.00/2.00/A/5/\r\r\r\r\r\r\r\r", 4},
        {"a ticket type out of the list", "8;0@LBilet\r1/2.00/2.00/A/0/\r\r\r\r\r\r\r\r", 4},
        {"an extended line without its 3",
         "1;0;0;0;1;0@LBilet\r1/2.00/2.00/A/0/0/0/\r\r\r\r\r\r\r\r", 4},
        {"a storno of nothing sold", "1;0;0;0;1;1@L3Bilet\r1/2.00/2.00/A/0/0/0/\r\r\r\r\r\r\r\r",
         22},
    };
    for (const auto& c : refused) EXPECT_EQ(Run(c.command), c.error) << c.what;
    // The extended line with a discount of 10 % and a charge.
    ASSERT_EQ(Run("1;0;2;1;1;0@L3Bilet\r1/10.00/10.00/A/10/0/1.50/\r\r\r\r\r\r\r\r"), 0);
    // 10.00 less 10 % is 9.00, and the charge of 1.50 brings it to 10.50 booked in A.
    EXPECT_EQ(state.document.sums[0], 10.50 * fp::kUnit);
    // Outside a receipt no ticket goes.
    Restart();
    EXPECT_EQ(Run("1;0@LBilet\r1/2.00/2.00/A/0/\r\r\r\r\r\r\r\r"), 21);
}

// Three daily reports are made: one after one sale, one after two more, and one with no sales
// between. They are read back as reports 1 to 3.
TEST_F(SimTickets, DailyReportsKeepTheirConcessionsForTheRangeRead) {
    Program();
    SellTicket();
    Ok({"26;01;01;26;12;31;22#oKasjer\r1\r"});
    EXPECT_NE(Paper().find("DOBOWY RAPORT DOPŁAT"), std::string::npos) << Paper();
    SellTicket();
    SellTicket();
    Ok({"26;01;01;26;12;31;22#oKasjer\r1\r", "26;01;01;26;12;31;22#o\r\r"});
    const std::string first = Reply("113#s1/");
    EXPECT_EQ(first.substr(0, 7), "113#X1/");
    EXPECT_NE(first.find("\r1/37/17.98/1/"), std::string::npos) << first;
    // Two tickets at 17.98 each give 35.96 and a count of 2.
    EXPECT_NE(Reply("113#s2/").find("\r1/37/35.96/2/"), std::string::npos);
    // A day without concessions has a report that lists none.
    const std::string third = Reply("113#s3/");
    EXPECT_EQ(third.substr(0, 7), "113#X3/");
    EXPECT_EQ(third.substr(third.size() - 3), "\r0/");
    // Asking past the last report gives an empty answer rather than an error.
    EXPECT_EQ(Reply("113#s4/"), "113#X0/");

    // Setting the range gets no reply; each "116#s" then gives the next report, then the end.
    EXPECT_EQ(Reply("114#s2/3/"), "(none)");
    EXPECT_EQ(Reply("116#s").substr(0, 7), "113#X2/");
    EXPECT_EQ(Reply("116#s").substr(0, 7), "113#X3/");
    EXPECT_EQ(Reply("116#s"), "113#X0/");
    EXPECT_EQ(Reply("115#s2000-01-01\r2099-12-31\r"), "(none)");
    int reports = 0;
    while (Reply("116#s") != "113#X0/" && reports < 10) ++reports;
    EXPECT_EQ(reports, 3);
    // Month 13 is refused with 7, and a number range whose end is below its start with 1024.
    EXPECT_EQ(Run("115#s2099-13-01\r2099-12-31\r"), 7);
    EXPECT_EQ(Run("114#s5/2/"), 1024);

    // The other reports print what they sum up.
    Ok({"26;01;01;26;12;31;20#oKasjer\r1\r", "26;01;01;26;12;31;23#o\r\r"});
    EXPECT_NE(Paper().find("OKRESOWY RAPORT DOPŁAT"), std::string::npos) << Paper();
    EXPECT_TRUE(Printed("Grupa 1 Ustawowe")) << Paper();
    // The same date error 7 follows when the end date comes before the start.
    EXPECT_EQ(Run("26;01;01;25;12;31;22#o\r\r"), 7);
}

}  // namespace
