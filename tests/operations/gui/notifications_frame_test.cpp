// The notifications page: its masks both ways (bit 31 included), the reply shown in its memo
// and the queues cleared on its own link.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <regex>

#include "core/framing.h"
#include "frameio/packet_checks.h"
#include "operations/frames/online/notifications_frame.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/operations/gui/operations_fixture.h"
#include "tests/shell/gui_support.h"

using fpservice::TNotificationsFrame;
using shelltest::Click;

namespace {

std::string Reply(const std::string& body) {
    return fp::WrapNative(body + fp::ops::ChecksumText(body));
}

// The frame is put on port 1, the second link. The engine is declared before the frame, so it is
// destroyed after the frame that points to it.
class NotificationsUnit : public ::testing::Test {
protected:
    void SetUp() override {
        frame.SetCommunicationObject(&engine);
        frame.SetPort(1);
    }
    // Only the bodies, for comparing whole request sequences at once.
    std::vector<std::string> Bodies() const {
        std::vector<std::string> out;
        for (const auto& s : engine.sent) out.push_back(s.body);
        return out;
    }

    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    TNotificationsFrame frame;
};

// Thirty-two ticked flags give 2^32 − 1 = 4294967295. Action index 1 gives the leading "1" of
// "1^e".
TEST_F(NotificationsUnit, StartsWithEveryFlagTickedAndActionOne) {
    EXPECT_EQ(frame.Flags->count(), 32);
    EXPECT_EQ(frame.FlagMask(), 4294967295u);
    EXPECT_EQ(frame.Action->currentIndex(), 1);
    Click(frame.ButtonSend);
    ASSERT_EQ(engine.sent.size(), 1u);
    EXPECT_EQ(engine.sent[0].body, "1^e4294967295/0/");
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

// Both the send and the read use port 1. The send goes with options 3, every read is taken from
// port 1, and only port 1's input is cleared once.
TEST_F(NotificationsUnit, SettingsReadAndReplyAllTravelOnTheFramesLink) {
    Click(frame.ButtonSend);
    engine.replies.push_back(Reply("^e0/0/"));
    Click(frame.ButtonRead);
    ASSERT_EQ(engine.sent.size(), 2u);
    for (const auto& s : engine.sent) EXPECT_EQ(s.port, 1) << s.body;
    EXPECT_EQ(engine.sent[0].options, 3u);
    ASSERT_FALSE(engine.reads.empty());
    for (const auto& r : engine.reads) EXPECT_EQ(r.port, 1);
    EXPECT_EQ(engine.cleared, std::vector<int>{1});
}

// Each tick polls port 1 for 10 ms. If the first byte is ENQ (0x05) or CAN (0x18), the tick sends
// a read request. ACK (0x06) or no byte at all sends nothing. The engine's lists are emptied per
// case so that sizes count one tick only.
TEST_F(NotificationsUnit, EachBeatPollsTheLinkAndReadsOnEnqOrCan) {
    frame.AutoReceive->setChecked(true);
    EXPECT_TRUE(frame.ReceiveTimer->isActive());
    EXPECT_EQ(frame.ReceiveTimer->interval(), 1000);
    const struct {
        std::string first;
        bool reads;
    } cases[] = {{"\x05", true}, {"\x18", true}, {"\x06", false}, {"", false}};
    for (const auto& c : cases) {
        engine.sent.clear();
        engine.polls.clear();
        engine.replies.clear();
        if (!c.first.empty()) engine.replies.push_back(c.first);
        engine.replies.push_back(Reply("^e2/0/"));
        frame.ReceiveTick();
        SCOPED_TRACE(static_cast<int>(c.first.empty() ? -1 : c.first[0]));
        ASSERT_EQ(engine.polls.size(), 1u);
        EXPECT_EQ(engine.polls[0].port, 1);
        EXPECT_EQ(engine.polls[0].ms, 10u);
        EXPECT_EQ(engine.sent.size(), c.reads ? 1u : 0u);
    }
    // A beat's failure is not shown: a reply that is no frame goes by quietly.
    engine.replies = {"\x05", "junk"};
    frame.ReceiveTick();
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
    frame.AutoReceive->setChecked(false);
    EXPECT_FALSE(frame.ReceiveTimer->isActive());
}

// The tick is first run while the engine reports an exchange in progress, then from inside another
// frame's running action. In both cases it neither polls nor sends, so the queued replies stay
// unused until the last tick consumes them.
TEST_F(NotificationsUnit, TheBeatWaitsWhileAnotherExchangeRuns) {
    frame.AutoReceive->setChecked(true);
    engine.replies = {"\x05", Reply("^e2/0/")};
    // The engine waiting for a link, and another frame's action (its error box up).
    engine.exchanging = true;
    frame.ReceiveTick();
    engine.exchanging = false;
    TNotificationsFrame other;
    other.RunAction([&] { frame.ReceiveTick(); });
    EXPECT_TRUE(engine.polls.empty());
    EXPECT_TRUE(engine.sent.empty());
    frame.ReceiveTick();
    EXPECT_EQ(engine.polls.size(), 1u);
    EXPECT_EQ(engine.sent.size(), 1u);
}

// 2147483666 is 0x80000012, which sets bits 1, 4 and 31. It is above the largest signed 32-bit
// value, so reading and resending it checks unsigned handling. The second field, 1, checks
// SpecialFlag0 and unchecks SpecialFlag1, even though SpecialFlag1 was ticked before. The memo
// holds a header line and then one description per set bit.
TEST_F(NotificationsUnit, ReadShowsTheFlagsSetAndTicksThem) {
    frame.SpecialFlag1->setChecked(true);
    engine.replies.push_back(Reply("^e2147483666/1/"));
    Click(frame.ButtonRead);
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
    EXPECT_EQ(Bodies(), std::vector<std::string>{"9^e//"});
    EXPECT_EQ(frame.FlagMask(), 0x80000012u);
    EXPECT_TRUE(frame.SpecialFlag0->isChecked());
    EXPECT_FALSE(frame.SpecialFlag1->isChecked());
    const QStringList lines = frame.Received->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral(" ------------------------ ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" ------------------------ ")));
    EXPECT_EQ(lines[1], QStringLiteral("Rozpoczęcie paragonu"));
    EXPECT_EQ(lines[2], QStringLiteral("Zakończenie paragonu"));
    EXPECT_EQ(lines[3], QStringLiteral("Rozłączenie połączenia sieciowego na porcie PP5n (ENQ)"));
    // What was read goes out again as it came, bit 31 and all.
    Click(frame.ButtonSend);
    EXPECT_EQ(engine.sent.back().body, "1^e2147483666/1/");
}

// 288 is 256 + 32. With clearing on, bit 5 (32) leads to the request naming 2 and bit 8 (256) to
// the one naming 3, while bit 4 (16) leads to none. With clearing off, only the read is sent.
// Every request stays on port 1.
TEST_F(NotificationsUnit, DataOnThePortsEmptiesTheirQueuesOnlyWhenAsked) {
    const struct {
        bool clear;
        std::string reply;
        std::vector<std::string> sent;
    } cases[] = {
        {false, "^e288/0/", {"9^e//"}},
        {true, "^e288/0/", {"9^e//", "0;2;1^x0//\r", "0;3;1^x0//\r"}},
        {true, "^e32/0/", {"9^e//", "0;2;1^x0//\r"}},
        {true, "^e16/0/", {"9^e//"}},
    };
    for (const auto& c : cases) {
        engine.sent.clear();
        frame.ClearQueues->setChecked(c.clear);
        engine.replies.push_back(Reply(c.reply));
        Click(frame.ButtonRead);
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(Bodies(), c.sent);
        for (const auto& s : engine.sent) EXPECT_EQ(s.port, 1);
    }
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

// "-1" is not taken as a mask, so the ticks keep 0xFFFFFFF7 (only bit 3 cleared). The memo gets
// only its header line.
TEST_F(NotificationsUnit, AMaskThatIsNoNumberLeavesTheTicksAlone) {
    frame.Flags->item(3)->setCheckState(Qt::Unchecked);
    engine.replies.push_back(Reply("^e-1/x/"));
    Click(frame.ButtonRead);
    EXPECT_EQ(frame.FlagMask(), 0xFFFFFFF7u);
    EXPECT_EQ(frame.Received->toPlainText().split(QLatin1Char('\n')).size(), 1);
}

// The program on fpsim with two links: the main one over TCP, PC2 on fpsim's pty.
class NotificationsSim : public optest::OperationsTest {
protected:
    // This calls ShellTest::SetUp directly and builds its own program and dialog. The settings
    // give the main link as TCP to the simulator's reported port and the second link as COM7. The
    // saved frame settings file is removed first, so earlier runs cannot change the page.
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        StartSim({"--tcp", "0"});
        QFile::remove(fpservice::FrameSettingsFilePath());
        StartProgram("CurrPort=TCP/IP\r\nIP=127.0.0.1\r\nTCPPort=" +
                     std::to_string(sim->TcpPort()) + "\r\nCurrPC2Port=COM7\r\n");
        dialog = fpservice::InstallOperationsDialog(*program);
        ClickAction("FPOperations");
        frame = Open<TNotificationsFrame>(80);
    }
    // Bytes fpsim logged on each kind of link: {serial in, serial out, tcp in, tcp out}.
    std::vector<long> Traffic() const {
        const std::string line = sim->Control("traffic");
        static const std::regex kCounts(
            R"(traffic: serial in=(\d+) out=(\d+); tcp in=(\d+) out=(\d+); hub .*)");
        std::smatch m;
        if (!std::regex_match(line, m, kCounts)) return {};
        return {std::stol(m[1]), std::stol(m[2]), std::stol(m[3]), std::stol(m[4])};
    }
    // Waits up to five seconds while processing events, because the memo fills from timer ticks,
    // not from the call itself.
    bool MemoShows(const QString& text) {
        return QTest::qWaitFor([&] { return frame->Received->toPlainText().contains(text); }, 5000);
    }
    // Clears after checking, so the next call sees only boxes opened since this one.
    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
        modals->messages.clear();
    }

    TNotificationsFrame* frame = nullptr;
};

TEST_F(NotificationsSim, RequestAndReplyTravelOnPc2AndNothingOnTheMainLink) {
    ASSERT_NE(frame, nullptr);
    const std::vector<long> before = Traffic();
    ASSERT_EQ(before.size(), 4u) << sim->Control("traffic");
    // Timing a send asks the printer's status: it must ask where the packet went.
    fp::EngineSettings chosen = Engine().Settings();
    chosen.timeMeasureMode = 1;
    Engine().ApplySettings(chosen);
    Press(frame->ButtonSend);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(sim->JournalCount("1^e4294967295/0/"), 1);
    EXPECT_EQ(sim->JournalCount("9^e//"), 1);
    EXPECT_EQ(frame->Received->toPlainText().split(QLatin1Char('\n')).size(), 1);
    const std::vector<long> after = Traffic();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_GT(after[0], before[0]) << "the requests came in on the PC2 link";
    EXPECT_GT(after[1], before[1]) << "the reply went out there";
    EXPECT_EQ(after[2], before[2]) << "nothing came on the main link";
    EXPECT_EQ(after[3], before[3]) << "nothing went out on it";
}

TEST_F(NotificationsSim, AReceiptStartedOnThePrinterArrivesInThePage) {
    ASSERT_NE(frame, nullptr);
    // Ticking only flags 1 and 2 gives the mask 2 + 4 = 6, which is sent as "1^e6/0/".
    for (int i = 0; i < frame->Flags->count(); ++i)
        frame->Flags->item(i)->setCheckState(i == 1 || i == 2 ? Qt::Checked : Qt::Unchecked);
    Press(frame->ButtonSend);
    ExpectNoMessages();
    ASSERT_EQ(sim->JournalCount("1^e6/0/"), 1);
    shelltest::Click(frame->AutoReceive);
    // The receipt is started on the main link. Its notifications reach the page only through the
    // automatic reads on PC2.
    Engine().BeginReceipt(0, false, false);
    Engine().ReceiptLine(1, "Chleb", "", "3,50", "3,50", "A", "1");
    ASSERT_TRUE(MemoShows(QStringLiteral("Pozycja paragonu")))
        << frame->Received->toPlainText().toStdString();
    const QStringList lines = frame->Received->toPlainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Rozpoczęcie paragonu")));
    EXPECT_EQ(frame->FlagMask(), 6u);
    ExpectNoMessages();
}

TEST_F(NotificationsSim, TheBeatSendsNothingWhileAnExchangeOnTheMainLinkWaits) {
    ASSERT_NE(frame, nullptr);
    Press(frame->ButtonSend);
    Engine().BeginReceipt(0, false, false);  // an ENQ now waits on PC2
    frame->AutoReceive->setChecked(true);
    frame->ReceiveTimer->stop();  // the beat comes from the test
    // The simulator delays its answer by 600 ms, so ReadStatus is still waiting when the 150 ms
    // timer fires inside its event processing. The tick then finds an exchange in progress and
    // sends no "9^e//".
    ASSERT_EQ(sim->Control("fault delay 1 600"), "ok");
    bool beat = false;
    QTimer::singleShot(150, frame, [&] {
        beat = true;
        frame->ReceiveTick();
    });
    Engine().ReadStatus();
    EXPECT_TRUE(beat);
    EXPECT_EQ(sim->JournalCount("9^e//", 0, 0), 0);
    EXPECT_TRUE(frame->Received->toPlainText().isEmpty());
    // Once the main exchange is over, a manual tick polls PC2, finds the waiting ENQ and reads the
    // notification.
    frame->ReceiveTick();
    EXPECT_EQ(sim->JournalCount("9^e//"), 1);
    EXPECT_TRUE(MemoShows(QStringLiteral("Rozpoczęcie paragonu")));
    ExpectNoMessages();
}

// The automatic read is the timer's, not the user's: a recording keeps only what was clicked.
TEST_F(NotificationsSim, TheAutomaticReadIsNoRecordedStep) {
    ASSERT_NE(frame, nullptr);
    Press(frame->ButtonSend);
    Engine().BeginReceipt(0, false, false);  // an ENQ now waits on PC2
    frame->AutoReceive->setChecked(true);
    frame->ReceiveTimer->stop();  // the beat comes from the test
    shelltest::Click(dialog->RecordBT);
    modals->Finish();
    ASSERT_TRUE(dialog->Recorder().Recording());
    // This tick reads "9^e//" while recording is on. The single recorded step must come from the
    // later button press and contain its "^e" request but not the tick's read.
    frame->ReceiveTick();
    ASSERT_EQ(sim->JournalCount("9^e//"), 1);
    ASSERT_TRUE(MemoShows(QStringLiteral("Rozpoczęcie paragonu")));
    Press(frame->ButtonSend);
    shelltest::Click(dialog->StopBT);
    modals->Finish();
    ASSERT_EQ(dialog->Recorder().Steps().size(), 1u);
    EXPECT_EQ(dialog->Recorder().Steps()[0].packets.find("9^e//"), std::string::npos);
    EXPECT_NE(dialog->Recorder().Steps()[0].packets.find("^e"), std::string::npos);
}

// A recorded step of the page replays where the page sends: frame and ENQ on the PC2 link.
TEST_F(NotificationsSim, ARecordedStepReplaysOnThePc2Link) {
    ASSERT_NE(frame, nullptr);
    shelltest::Click(dialog->RecordBT);
    modals->Finish();
    Press(frame->ButtonSend);
    shelltest::Click(dialog->StopBT);
    modals->Finish();
    ASSERT_EQ(dialog->Recorder().Steps().size(), 1u);
    const std::vector<long> before = Traffic();
    ASSERT_EQ(before.size(), 4u) << sim->Control("traffic");
    ASSERT_TRUE(dialog->PlayBT->isEnabled());
    shelltest::Click(dialog->PlayBT);
    modals->Finish();
    shelltest::Settle();
    ExpectNoMessages();
    EXPECT_EQ(sim->JournalCount("1^e4294967295/0/"), 2);
    const std::vector<long> after = Traffic();
    ASSERT_EQ(after.size(), 4u);
    // One wrapped frame of this body with a two-character checksum, plus one ENQ byte. The PC2
    // input must grow by at least that much during the replay.
    const long frameAndEnq = static_cast<long>(fp::WrapNative("1^e4294967295/0/XX").size()) + 1;
    EXPECT_GE(after[0] - before[0], frameAndEnq) << "the step came in on the PC2 link";
    EXPECT_LE(after[2] - before[2], 1) << "the main link saw at most the replay's last ENQ";
}

}  // namespace
