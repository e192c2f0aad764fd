/*
 * Checks the events-reply model. The three request builders must yield fixed command strings.
 * DecodeEventRecord must turn one framed record reply into caption lines plus a more flag, which
 * tells the caller whether to ask for the next record. Record puts a "40#X" body into the native
 * frame, so each case only spells out the slash-separated number, type, size and data. ReadAll
 * copies the caller's loop and stops at the first step whose flag is false.
 */
#include "operations/model/replies/events_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framing.h"

namespace {

using Lines = std::vector<std::string>;

// Builds a reply framed the way the device sends it, so a case only writes the fields after
// "40#X".
std::string Record(std::string_view fields) {
    return fp::WrapNative("40#X" + std::string(fields));
}

TEST(Events, Requests) {
    EXPECT_EQ(fp::ops::EventsByDatesRequest({2024, 3, 5}, {2024, 12, 31}),
              "10$o2024-03-05\r2024-12-31\r");
    EXPECT_EQ(fp::ops::EventsByNumbersRequest(0, 10000), "11$o0/10000/");
    EXPECT_EQ(fp::ops::kEventsNextRequest, "12$o");
}

TEST(Events, Records) {
    const struct {
        const char* name;
        std::string reply;
        Lines lines;
        bool more;
    } cases[] = {
        {"end marker", Record("0/0/0/\r"), {"KONIEC ODCZYTU"}, false},
        {"daily report",
         Record("5/1/3/abc\r"),
         {"Rekord nr 5. Raport dobowy", "  Rozmiar danych: 3", "  Dane: abc"},
         true},
        {"last known type",
         Record("6/40/0/\r"),
         {"Rekord nr 6. Przegląd serwisowy", "  Rozmiar danych: 0", "  Dane: "},
         true},
        {"data in Windows-1250",
         Record("7/27/4/\xBF\xF3\xB3w\r"),
         {"Rekord nr 7. Zmiana daty/czasu", "  Rozmiar danych: 4", "  Dane: żółw"},
         true},
        {"gap in the types", Record("8/5/2/zz\r"), {"  Rozmiar danych: 2", "  Dane: zz"}, false},
        {"type past the table", Record("9/41/1/q\r"), {"  Rozmiar danych: 1", "  Dane: q"}, false},
        {"record cut short",
         Record("10/1/"),
         {"Rekord nr 10. Raport dobowy", "  Rozmiar danych: -1", "  Dane: "},
         false},
        {"foreign reply", fp::WrapNative("1#E21"), {}, false},
        {"nothing", "", {}, false},
    };
    // Both outputs are checked for each case. Record number 0 gives only the end text and stops. A
    // type with no caption (5 or 41) drops the heading line and stops. A record cut short reports
    // size -1 and stops. Foreign or empty replies give no lines.
    for (const auto& c : cases) {
        const fp::ops::EventsStep step = fp::ops::DecodeEventRecord(c.reply);
        EXPECT_EQ(step.lines, c.lines) << c.name;
        EXPECT_EQ(step.more, c.more) << c.name;
    }
}

// The frame's loop: one "12$o" per record while the decoder says so.
Lines ReadAll(const std::vector<std::string>& replies) {
    // Collects the lines of every decoded reply, in order, up to and including the reply that
    // stops the loop.
    Lines memo;
    for (const std::string& reply : replies) {
        fp::ops::EventsStep step = fp::ops::DecodeEventRecord(reply);
        memo.insert(memo.end(), step.lines.begin(), step.lines.end());
        // Breaking here means no reply after a stopping one is decoded. In the second ReadLoop
        // case the third record "2/1/0/" is never looked at.
        if (!step.more) break;
    }
    return memo;
}

TEST(Events, ReadLoop) {
    // The first reply is already the end marker, so the record after it adds nothing.
    EXPECT_EQ(ReadAll({Record("0/0/0/\r"), Record("1/1/0/\r")}), Lines{"KONIEC ODCZYTU"});
    EXPECT_EQ(ReadAll({Record("1/17/2/ab\r"), Record("0/0/0/\r"), Record("2/1/0/\r")}),
              (Lines{"Rekord nr 1. Fiskalizacja", "  Rozmiar danych: 2", "  Dane: ab",
                     "KONIEC ODCZYTU"}));
}

}  // namespace
