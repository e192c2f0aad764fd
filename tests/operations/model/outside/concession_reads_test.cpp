// The concession reads' memo lines, and how a daily report reply ends or breaks the range read.
#include <gtest/gtest.h>

#include "operations/model/outside/concession_reads.h"
#include "tests/operations/model/replies/canned_replies.h"

namespace {

using replies_test::Checked;
using Kind = fp::ops::ReportConcessions::Kind;
using Lines = std::vector<std::string>;

// The index reply "2;37/78/" gives a count line and then one line per index. A group line quotes
// its name. The concession reply's fields come out in order, with the rate followed by %. A count
// of 99999999 with one index still yields 1001 lines: the count line plus at most 1000 index
// lines.
TEST(ConcessionReads, TablesAndOneConcession) {
    EXPECT_EQ(fp::ops::DecodeConcessionIndexes(Checked("110#X2;37/78/")),
              (Lines{"Ilość ulg: 2", "Indeks ulgi nr 1: 37", "Indeks ulgi nr 2: 78"}));
    EXPECT_EQ(fp::ops::DecodeConcessionGroups(Checked("111#X1;1/Ustawowe\r")),
              (Lines{"Ilość grup ulg: 1", "Grupa ulg nr 1 o indeksie 1 ma nazwę \"Ustawowe\""}));
    EXPECT_EQ(
        fp::ops::DecodeConcession(Checked("112#X37/1/37.00/1.20/3.40/Student\r")),
        (Lines{"Indeks ulgi: 37", "Indeks grupy ulg: 1", "Stawka ulgi: 37.00%",
               "Wartość ulgi (paragon): 1.20", "Wartość ulgi (drukarka): 3.40", "\"Student\""}));
    // A count the reply cannot hold lists no more than it is worth.
    EXPECT_EQ(fp::ops::DecodeConcessionIndexes(Checked("110#X99999999;1/")).size(), 1001u);
}

// A report gives four header lines (number, date, count, "---"), three lines per concession and
// one blank line, so two concessions give 4 + 6 + 1. With no concessions it gives 4 + 1. A bare
// "0/" marks the End with no lines. A reply to another read, or an empty reply, is Malformed. A
// report that stops part way is Malformed yet still fills every line, leaving the missing values
// empty.
TEST(ConcessionReads, DailyReportRepliesEndTheRangeReadOrBreakIt) {
    struct Case {
        const char* what;
        std::string reply;
        Kind kind;
        std::size_t lines;
    };
    const Case cases[] = {
        {"a report of two concessions", Checked("113#X4/2026-01-02 10:00\r2/37/1.20/1/78/2.00/2/"),
         Kind::Report, 4 + 6 + 1},
        {"a report without concessions", Checked("113#X5/2026-01-03 10:00\r0/"), Kind::Report, 5},
        {"the end", Checked("113#X0/"), Kind::End, 0},
        {"a reply of another read", Checked("110#X0;"), Kind::Malformed, 0},
        {"a report cut short", Checked("113#X4/2026-01-02 10:00\r2/37/1.20/"), Kind::Malformed,
         4 + 6 + 1},
        {"nothing", "", Kind::Malformed, 0},
    };
    for (const auto& c : cases) {
        const auto report = fp::ops::DecodeReportConcessions(c.reply);
        EXPECT_EQ(report.kind, c.kind) << c.what;
        EXPECT_EQ(report.lines.size(), c.lines) << c.what;
    }
    const auto report =
        fp::ops::DecodeReportConcessions(Checked("113#X4/2026-01-02 10:00\r1/37/1.20/1/"));
    EXPECT_EQ(report.lines,
              (Lines{"Nr raportu dobowego: 4", "Data i czas raportu dobowego: 2026-01-02 10:00",
                     "Ilość aktywnych ulg: 1", "---", "Indeks ulgi: 37", "Wartość ulgi: 1.20",
                     "Ilość udzielonych ulg: 1", ""}));
}

}  // namespace
