// "Odczyt pamięci fiskalnej" driven through a recording engine: what it sends for each version
// and start, how the read loop ends, and what it shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/framing.h"
#include "engine/engine_errors.h"
#include "frameio/packet_checks.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/fiscal_memory/read_fiscal_memory_frame.h"
#include "operations/model/fiscal_memory/read_commands.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/shell/gui_support.h"

using fpservice::TReadFiscalMemoryFrame;
using shelltest::Click;

namespace {

// Appends the body's checksum text and wraps the result in the native framing. Every well-formed
// reply the recording engine hands back is built this way.
std::string Reply(const std::string& body) {
    return fp::WrapNative(body + fp::ops::ChecksumText(body));
}

// A kind 25 record, which the frame shows as the end of the records in fiscal memory and stops
// reading at.
const std::string kEnd = Reply("25;0;0#X25;3;14;10;22;05;");

// Splits the memo on newlines, so each record's header lines can be counted; one record gives
// three lines.
QStringList Lines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(QLatin1Char('\n'));
}

// The constructor connects the frame to the recording engine. modals collects the texts of the
// messages the frame raises; it is declared first, so it is built before the frame and destroyed
// after it.
class FiscalMemoryFrame : public ::testing::Test {
protected:
    FiscalMemoryFrame() { frame.SetCommunicationObject(&engine); }

    // Returns only the command bodies, in the order sent, without their reply flags or options.
    std::vector<std::string> SentBodies() const {
        std::vector<std::string> bodies;
        for (const auto& sent : engine.sent) bodies.push_back(sent.body);
        return bodies;
    }

    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    TReadFiscalMemoryFrame frame;
};

TEST_F(FiscalMemoryFrame, DefaultsStartFromTheFirstDayOfTheCentury) {
    EXPECT_EQ(frame.Version->currentIndex(), 0);
    EXPECT_EQ(frame.Version->count(), 7);
    EXPECT_FALSE(frame.HexadecimalFormat->isChecked());
    EXPECT_EQ(frame.RangeType->currentIndex(), 0);
    EXPECT_FALSE(frame.FromDate->isHidden());
    EXPECT_TRUE(frame.FromNumber->isHidden());
    EXPECT_EQ(frame.FromNumber->text(), QStringLiteral("0"));
    EXPECT_EQ(frame.Phase, 0);

    // The end of data at once has the start sent again: a lost start looks the same.
    engine.replies = {kEnd, kEnd};
    Click(frame.ButtonRead);
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
    EXPECT_EQ(SentBodies(), (std::vector<std::string>{"25;00;01;01;00;00;00#s", "27#s",
                                                      "25;00;01;01;00;00;00#s", "27#s"}));
    // The start command is not answered: only the record request waits for a reply.
    EXPECT_FALSE(engine.sent[0].forReply);
    EXPECT_TRUE(engine.sent[1].forReply);
    EXPECT_EQ(engine.sent[0].options, 3u);
    EXPECT_EQ(engine.reads.size(), 2u);
    EXPECT_EQ(engine.cleared, std::vector<int>{0});
    // A first record of kind 25: its three header lines, once.
    EXPECT_EQ(Lines(frame.Data),
              (QStringList{QStringLiteral("--- Rekord nr 1 ---"),
                           QStringLiteral("Rodzaj rekordu: Koniec rekordów w pamięci fiskalnej"),
                           QStringLiteral("Data i czas zapisu: 25-3-14 10:22:05")}));
    // After the end record the frame sits at Phase 2 and ReadState 3 with one record counted.
    EXPECT_EQ(frame.Phase, 2);
    EXPECT_EQ(frame.ReadState, 3);
    EXPECT_EQ(frame.RecordNumber, 1);
}

// The start command depends on the version and the range type: a date range sends the date's
// fields, and a number range sends the number followed by a slash. The next command depends on the
// version, and the hexadecimal format replaces it with 40#s, except for version 6.
TEST_F(FiscalMemoryFrame, EachVersionAndStartSendsItsCommands) {
    const struct {
        int version;
        bool hexadecimal;
        int rangeType;
        const char* start;
        const char* next;
    } cases[] = {
        {0, false, 0, "25;24;03;07;08;05;09#s", "27#s"},
        {1, false, 0, "52;24;03;07;08;05;09#s", "37#s"},
        {2, false, 0, "53;24;03;07;08;05;09#s", "27#s"},
        {3, false, 0, "54;24;03;07;08;05;09#s", "27#s"},
        {4, false, 0, "55;24;03;07;08;05;09#s", "27#s"},
        {5, false, 0, "56;24;03;07;08;05;09#s", "27#s"},
        {6, false, 0, "54;24;03;07;08;05;09#s", "28#s"},
        {0, false, 1, "26#s42/", "27#s"},
        {1, false, 1, "62#s42/", "37#s"},
        {5, false, 1, "66#s42/", "27#s"},
        {6, false, 1, "64#s42/", "28#s"},
        {0, true, 0, "25;24;03;07;08;05;09#s", "40#s"},
        {1, true, 1, "62#s42/", "40#s"},
        {3, true, 0, "54;24;03;07;08;05;09#s", "40#s"},
        // The Macedonian version keeps its own next command in the hexadecimal format.
        {6, true, 0, "54;24;03;07;08;05;09#s", "28#s"},
    };
    // 2024-03-07 08:05:09 appears in each date start as 24;03;07;08;05;09.
    frame.FromDate->SetDateTime(
        fp::ops::ComposeDateTime(fp::ops::EncodeDate(2024, 3, 7), fp::ops::EncodeTime(8, 5, 9)));
    frame.FromNumber->setText(QStringLiteral("42"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        engine.sent.clear();
        // Two end records per case give each read the start, next, start, next pattern checked
        // below.
        engine.replies = {kEnd, kEnd};
        frame.Version->setCurrentIndex(c.version);
        frame.HexadecimalFormat->setChecked(c.hexadecimal);
        frame.RangeType->setCurrentIndex(c.rangeType);
        // Changing the range type alone switches which start input is visible.
        EXPECT_EQ(frame.FromDate->isHidden(), c.rangeType != 0);
        EXPECT_EQ(frame.FromNumber->isHidden(), c.rangeType != 1);
        Click(frame.ButtonRead);
        EXPECT_EQ(SentBodies(), (std::vector<std::string>{c.start, c.next, c.start, c.next}));
    }
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

// Plain and hexadecimal replies are read in one run, and the earlier memo text is replaced. The
// kind 14 record writes nothing; the hexadecimal 0/0/0/ reply ends the read, leaving kEnd unused
// and RecordNumber at 0.
TEST_F(FiscalMemoryFrame, ReadsRecordByRecordUntilTheEnd) {
    frame.Data->setPlainText(QStringLiteral("an earlier read"));
    engine.replies = {Reply("12;0;0#X25;3;14;10;22;05;3;2;"),
                      Reply("14;0;0#X25;3;14;10;22;05;"),
                      Reply("40#X57/9/1/AA\r"),
                      Reply("13;0;0#X25;3;14;10;22;05;"),
                      Reply("40#X0/0/0/\r"),
                      kEnd};
    frame.HexadecimalFormat->setChecked(true);
    Click(frame.ButtonRead);
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
    const QStringList lines = Lines(frame.Data);
    EXPECT_EQ(lines.first(), QStringLiteral("--- Rekord nr 1 ---"));
    EXPECT_FALSE(lines.contains(QStringLiteral("an earlier read")));
    // The unknown kind 14 wrote nothing but counted; the hexadecimal record renumbers.
    EXPECT_TRUE(lines.contains(QStringLiteral("--- Rekord nr 57 ---")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Rodzaj rekordu: Nieznany typ rekordu (Id = 9)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("--- Rekord nr 58 ---")));
    EXPECT_EQ(lines.last(), QStringLiteral("Dane: "));
    // Six sends: the start command and one request for each of the five replies consumed.
    EXPECT_EQ(engine.sent.size(), 6u);
    EXPECT_EQ(engine.replies.size(), 1u) << "the read ends at the hexadecimal end record";
    EXPECT_EQ(frame.RecordNumber, 0);
}

TEST_F(FiscalMemoryFrame, NoRangeTypeSendsNothingAndSaysSo) {
    // Index -1 leaves no range type selected, so both start inputs are hidden.
    frame.RangeType->setCurrentIndex(-1);
    EXPECT_TRUE(frame.FromDate->isHidden());
    EXPECT_TRUE(frame.FromNumber->isHidden());
    Click(frame.ButtonRead);
    EXPECT_TRUE(engine.sent.empty());
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0].toStdString(), fp::ops::fm::kNoRangeTypeMessage);
}

// Both empty starts are reported before anything is sent, first for the number range and then for
// the date range.
TEST_F(FiscalMemoryFrame, EmptyStartIsAskedForBeforeAnythingIsSent) {
    frame.RangeType->setCurrentIndex(1);
    frame.FromNumber->clear();
    Click(frame.ButtonRead);
    frame.RangeType->setCurrentIndex(0);
    frame.FromDate->ClearDateTime();
    Click(frame.ButtonRead);
    EXPECT_TRUE(engine.sent.empty());
    EXPECT_EQ(modals.messages,
              (QStringList{QStringLiteral("Podaj numer rekordu początku odczytu."),
                           QStringLiteral("Podaj datę i godzinę początku odczytu.")}));
}

// The frame asks for three records and then stops with one message, even though five were
// available. The three records read stay, three lines each.
TEST_F(FiscalMemoryFrame, ReadLoopStopsAtItsMaximum) {
    frame.MaxRecords = 3;
    for (int i = 0; i < 5; ++i) engine.replies.push_back(Reply("13;0;0#X25;3;14;10;22;05;"));
    Click(frame.ButtonRead);
    EXPECT_EQ(engine.sent.size(), 4u) << "the start and three record requests";
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0].toStdString(), fp::ops::fm::TooManyRecordsMessage(3));
    EXPECT_EQ(Lines(frame.Data).size(), 9) << "the records read stay";
}

// After one good record, a reply without valid framing is reported with its own text. A framed
// reply that is not a record, such as an error reply or a non-numeric kind, is reported as not a
// fiscal memory record. Either way the read ends and kEnd is never asked for.
TEST_F(FiscalMemoryFrame, RepliesOfAnotherFormEndTheReadWithAMessage) {
    const struct {
        std::string reply;
        const char* message;
    } cases[] = {
        {"12;0;0#X1;2;AB", "Odebrany pakiet 12;0;0#X1;2;AB ma nieprawidłową ramkę."},
        {Reply("1#E21"), "nie jest rekordem pamięci fiskalnej."},
        {Reply("x#X1;2;"), "nie jest rekordem pamięci fiskalnej."},
    };
    for (const auto& c : cases) {
        // The messages and replies are reset for each case, so each reply is judged on its own.
        modals.messages.clear();
        engine.replies = {Reply("13;0;0#X25;3;14;10;22;05;"), c.reply, kEnd};
        Click(frame.ButtonRead);
        ASSERT_EQ(modals.messages.size(), 1) << c.message;
        EXPECT_TRUE(modals.messages[0].contains(QString::fromUtf8(c.message)))
            << modals.messages[0].toStdString();
        EXPECT_EQ(Lines(frame.Data).size(), 3) << "the first record stays";
        EXPECT_EQ(engine.replies.size(), 1u) << "nothing more is asked for";
    }
}

// Only one reply is queued, so the second record request gets nothing back. The frame then shows
// the silent printer message once and sends nothing further.
TEST_F(FiscalMemoryFrame, ASilentPrinterEndsTheReadWithOneMessage) {
    engine.replies = {Reply("13;0;0#X25;3;14;10;22;05;")};
    Click(frame.ButtonRead);
    EXPECT_EQ(modals.messages, QStringList{QString::fromUtf8(fp::kPrinterSilentMessage)});
    EXPECT_EQ(Lines(frame.Data).size(), 3) << "the record read stays";
    EXPECT_EQ(engine.sent.size(), 3u) << "nothing is asked after the silence";
}

TEST_F(FiscalMemoryFrame, DamagedRecordIsShownMarked) {
    std::string damaged = Reply("12;0;0#X25;3;14;10;22;05;3;2;");
    // Swaps one character near the end of the wrapped reply between '0' and '1' (anything else
    // becomes '0'), so it always changes.
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == '0' ? '1' : '0';
    engine.replies = {damaged, kEnd};
    Click(frame.ButtonRead);
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
    const QStringList lines = Lines(frame.Data);
    // The damaged-record line follows the three header lines, and the record's fields are still
    // shown after it.
    EXPECT_EQ(lines[3].toStdString(), fp::ops::fm::kDamagedRecordLine);
    EXPECT_EQ(lines[5], QStringLiteral("Numer zerowania: 2"));
}

// A frame that was never given a communication object reports it with one message when Read is
// pressed.
TEST_F(FiscalMemoryFrame, WithoutAnEngineNothingIsSent) {
    TReadFiscalMemoryFrame alone;
    Click(alone.ButtonRead);
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_EQ(modals.messages[0], QStringLiteral("Obiekt komunikacyjny nie został przypisany."));
}

}  // namespace
