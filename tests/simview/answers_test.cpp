// fpsim-view's reading of the control socket's answers: what fpsim writes reads back whole,
// and an answer it cannot take is a message, never a crash or a wrong picture.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "simulator/printed_roll.h"
#include "simview/model/answers.h"
#include "simview/model/roll_book.h"

namespace {

using fpview::ParseDisplay;
using fpview::ParseFields;
using fpview::ParseRoll;
using fpview::RollBook;
using fpview::RollChunk;

// What fpsim answers for a roll, read back.
TEST(SimViewAnswers, TheRollFpsimWritesReadsBackWithItsStyles) {
    // Five lines with plain, header-sized, empty, QR and small styles, so every style flag and
    // alignment goes through the answer.
    fpsim::PrintedRoll roll;
    fpsim::LineStyle big;
    big.align = fpsim::LineStyle::Align::Centre;
    big.headerFont = big.quadHeight = big.quadWidth = big.inverse = true;
    fpsim::LineStyle code;
    code.kind = fpsim::LineStyle::Kind::QrCode;
    // The code holds '&', ',', ':', a blank and '%', the separators and escape of the roll answer,
    // so it must come back through escaping unchanged.
    code.code = "https://example.com/?a=1&b=2,3:4 5%";
    fpsim::LineStyle small;
    small.small = small.thin = small.doubleHeight = small.doubleWidth = true;
    small.align = fpsim::LineStyle::Align::Right;
    // Non-ASCII letters, a colon, commas, '%' and a tab, all of which the answer has to escape.
    roll.Add("Żółty ser 10%: 3,50 zł\tA", {});
    roll.Add("M 1234", big);
    roll.Add("", {});
    roll.Add("[kod QR]", code);
    roll.Add("drobny", small);

    const RollChunk chunk = ParseRoll(fpsim::RollAnswer(roll, 1));
    EXPECT_EQ(chunk.first, 0);
    EXPECT_EQ(chunk.next, 5);
    EXPECT_EQ(chunk.end, 5);
    ASSERT_EQ(chunk.lines.size(), 4u);
    EXPECT_EQ(chunk.lines[0].index, 1);
    EXPECT_EQ(chunk.lines[0].text, "M 1234");
    const fpview::LineStyle& bigRead = chunk.lines[0].style;
    EXPECT_TRUE(bigRead.headerFont && bigRead.quadHeight && bigRead.quadWidth && bigRead.inverse);
    EXPECT_FALSE(bigRead.doubleHeight || bigRead.doubleWidth || bigRead.thin || bigRead.small);
    EXPECT_EQ(bigRead.align, fpview::LineStyle::Align::Centre);
    EXPECT_EQ(chunk.lines[1].text, "");
    // An empty line comes back as a line with the default style, not dropped.
    EXPECT_EQ(chunk.lines[1].style, fpview::LineStyle{});
    EXPECT_EQ(chunk.lines[2].style.kind, fpview::LineStyle::Kind::QrCode);
    EXPECT_EQ(chunk.lines[2].style.code, code.code);
    const fpview::LineStyle& smallRead = chunk.lines[3].style;
    EXPECT_TRUE(smallRead.small && smallRead.thin && smallRead.doubleHeight &&
                smallRead.doubleWidth);
    EXPECT_EQ(smallRead.align, fpview::LineStyle::Align::Right);

    EXPECT_EQ(ParseRoll(fpsim::RollAnswer(roll, 0)).lines[0].text, "Żółty ser 10%: 3,50 zł\tA");
}

TEST(SimViewAnswers, AGarbledAnswerIsAMessage) {
    struct Case {
        const char* answer;
        const char* message;  // a part of it
    };
    // Each message is a substring of the thrown text; lines are index:style:text with a code part
    // only for codes, styles joined by commas, one blank between lines, and indexes running from
    // first to next-1 with no gap.
    const Case rolls[] = {
        {"error: usage: roll FROM", "fpsim: usage: roll FROM"},
        {"", "no \"roll:\""},
        {"state: mode=idle", "no \"roll:\""},
        {"roll: first=0 next=1", "too short"},
        {"roll: first=0 end=1 next=1", "no next"},
        {"roll: first=0 next=x end=1", "bad next"},
        {"roll: first=0 next=-1 end=1", "bad next"},
        {"roll: first=0 next=99999999999999999999 end=1", "bad next"},
        {"roll: first=2 next=1 end=1", "out of order"},
        {"roll: first=0 next=1 end=1 0:plain", "without its parts"},
        {"roll: first=0 next=1 end=1 0:plain:a:b:c", "without its parts"},
        {"roll: first=0 next=2 end=2 0:plain:a 0:plain:b", "out of order"},
        {"roll: first=0 next=3 end=3 0:plain:a", "out of order"},
        {"roll: first=0 next=3 end=3 0:plain:a 2:plain:b", "out of order"},
        {"roll: first=0 next=1 end=1 0:bold:a", "unknown style \"bold\""},
        {"roll: first=0 next=1 end=1 0:centre,,header:a", "unknown style"},
        {"roll: first=0 next=1 end=1 0:plain:%4", "broken %-escape"},
        {"roll: first=0 next=1 end=1 0:plain:%GG", "broken %-escape"},
        {"roll: first=0 next=1 end=1 0:plain:a\tb", "should have been escaped"},
        {"roll: first=0 next=1 end=1 0:qr:a", "none where one does"},
        {"roll: first=0 next=1 end=1 0:plain:a:b", "a code where none belongs"},
        {"roll: first=0 next=1 end=1  0:plain:a", "two blanks"},
        {"roll:first=0 next=0 end=0", "no blank"},
    };
    for (const Case& c : rolls) {
        try {
            ParseRoll(c.answer);
            ADD_FAILURE() << "taken: " << c.answer;
        } catch (const fp::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.answer << " -> " << e.what();
        }
    }
    // An empty message marks an answer that must be taken; the first has fewer than eight lines
    // and is read.
    const Case displays[] = {
        {"display: mode=text negative=0 operator= lines=a picture=-", ""},
        {"display: mode= negative=0 operator= lines= picture=-", "no mode"},
        {"display: mode=text negative=256 operator= lines= picture=-", "bad negative"},
        {"display: mode=text negative=0 operator= lines=,,,,,,,, picture=-", "more than eight"},
        {"display: mode=picture negative=0 operator= lines= picture=ABC", "bad picture"},
        {"display: mode=text negative=0 lines= picture=-", "not five"},
    };
    for (const Case& c : displays) {
        try {
            ParseDisplay(c.answer);
            // Taken: the case must expect no message.
            EXPECT_EQ(std::string(c.message), "") << "taken: " << c.answer;
        } catch (const fp::Error& e) {
            // Refused: the case must expect a message, and the thrown text must contain it.
            EXPECT_NE(std::string(c.message), "") << c.answer << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.answer << " -> " << e.what();
        }
    }
    // A field without '=' or with an empty name is refused.
    EXPECT_THROW(ParseFields("state: mode=idle cash", "state"), fp::Error);
    EXPECT_THROW(ParseFields("state: =1", "state"), fp::Error);
    const auto fields = ParseFields("state: mode=receipt error=0 A=3.50", "state");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2], std::make_pair(std::string("A"), std::string("3.50")));
}

TEST(SimViewAnswers, TheDisplayReadsItsLinesAndPicture) {
    // 1006 zeros plus "a5" make 1008 hex digits, two per byte, so the picture is 504 bytes and the
    // last one 0xA5.
    const std::string picture(126 * 4 * 2 - 2, '0');
    const fpview::CustomerDisplay display = ParseDisplay(
        "display: mode=text negative=5 operator=Kasa%201 lines=Cena%3A%203%2C50,Chleb,,,,,, "
        "picture=" +
        picture + "a5");
    EXPECT_EQ(display.mode, "text");
    EXPECT_EQ(display.negative, 5u);
    EXPECT_EQ(display.operatorText, "Kasa 1");
    ASSERT_EQ(display.lines.size(), 8u);
    EXPECT_EQ(display.lines[0], "Cena: 3,50");
    EXPECT_EQ(display.lines[1], "Chleb");
    ASSERT_EQ(display.picture.size(), 504u);
    EXPECT_EQ(display.picture.back(), 0xA5);
}

RollChunk Chunk(long first, long end, std::vector<long> indexes) {
    // next is one past the last index given, or first when there are no lines.
    RollChunk chunk{first, indexes.empty() ? first : indexes.back() + 1, end, {}};
    for (long index : indexes) chunk.lines.push_back({index, "linia " + std::to_string(index), {}});
    return chunk;
}

TEST(SimViewRollBook, FollowsTheRollAcrossChunksLossesAndARestart) {
    RollBook book;
    // Request asks from the next line wanted, starting at 0.
    EXPECT_EQ(book.Request(), "roll 0");
    RollBook::Change change = book.Take(Chunk(0, 5, {0, 1, 2}));
    EXPECT_EQ(change.added, 3u);
    // more stays set while next is below end.
    EXPECT_TRUE(change.more);
    EXPECT_EQ(book.Request(), "roll 3");
    change = book.Take(Chunk(0, 5, {3, 4}));
    EXPECT_FALSE(change.more);
    EXPECT_EQ(book.Lines().back().text, "linia 4");

    // Lines that went before they were asked for are counted, not invented.
    change = book.Take(Chunk(8, 10, {8, 9}));
    EXPECT_EQ(book.Missed(), 3);
    EXPECT_EQ(book.Lines().size(), 7u);
    EXPECT_EQ(book.Request(), "roll 10");

    // An answer that does not follow on is refused and changes nothing.
    EXPECT_THROW(book.Take(Chunk(0, 20, {12, 13})), fp::Error);
    EXPECT_EQ(book.Request(), "roll 10");

    // Fewer lines than were seen: another fpsim. What was seen is dropped, asked again.
    change = book.Take(Chunk(0, 2, {}));
    EXPECT_TRUE(change.restarted);
    EXPECT_TRUE(book.Lines().empty());
    EXPECT_EQ(book.Request(), "roll 0");

    for (long at = 0; at < 10100; at += 100) {
        std::vector<long> indexes;
        for (long i = at; i < at + 100; ++i) indexes.push_back(i);
        change = book.Take(Chunk(0, 10100, indexes));
    }
    EXPECT_EQ(book.Lines().size(), RollBook::kKept);
    EXPECT_EQ(change.dropped, 100u);
    EXPECT_EQ(book.Lines().front().index, 100);
}

}  // namespace
