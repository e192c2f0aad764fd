// The automatic power-off page: its binary packets on the power channel of protocol kind 3,
// the bound on repeated queries, the timer that never cuts into another exchange, and the
// exchange with fpsim.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <chrono>

#include "links/comm_device.h"
#include "operations/frames/outside/power_off_frame.h"
#include "operations/model/outside/power_off.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;
using namespace std::chrono_literals;

namespace {

// A reply of 27 bytes: `command` second, the supply flag 23rd.
std::string PowerReply(char command, char supply) {
    // Every byte other than the three set below stays zero.
    std::string reply(fp::ops::kPowerReplyLength, '\0');
    reply[0] = '\x01';
    reply[1] = command;
    reply[22] = supply;
    return reply;
}

// Drives the frame without the dialog, against a recording engine of the channel protocol kind.
// The clock is injected, so a test moves time by adding to now without waiting.
struct PowerOffUnit : ::testing::Test {
    void SetUp() override {
        engine.kind = fp::ProtocolKind::Channel;
        frame.SetCommunicationObject(&engine);
        // The lambda reads now on each call, so changes made by a test are seen at the next tick.
        frame.SetClock([this] { return now; });
    }
    // The packets sent, each with the channel it went on.
    std::vector<std::pair<std::string, int>> Sent() const {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& s : engine.sent) out.emplace_back(s.body, s.channel);
        return out;
    }
    // Members are built in declaration order and destroyed in reverse, so the modal script exists
    // for the frame's whole life.
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    std::chrono::steady_clock::time_point now{};
    TAutoPowerOffFrame frame;
};

// std::string copies of the packet constants, for comparing with the recorded packet bodies.
const std::string kQuery(fp::ops::kPowerQuery);
const std::string kOff(fp::ops::kPowerOffPacket);

TEST_F(PowerOffUnit, QueryAndPowerOffGoOnThePowerChannelWithoutFraming) {
    // A supply flag of 0 means the printer runs on its accumulator, so the send that follows
    // switches it off.
    engine.replies = {PowerReply('\x11', 0)};
    shelltest::Click(frame.ButtonRead);
    EXPECT_FALSE(frame.PowerSupply());
    shelltest::Click(frame.ButtonSend);
    using P = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Sent(), (P{{kQuery, 2}, {kOff, 2}}));
    for (const auto& s : engine.sent) EXPECT_EQ(s.options, 0u);
    // Only the query reads a reply: up to kPowerReplyLength bytes with no terminator, on channel
    // 2. The power-off packet reads none.
    ASSERT_EQ(engine.reads.size(), 1u);
    EXPECT_EQ(engine.reads[0].maxLength, fp::ops::kPowerReplyLength);
    EXPECT_EQ(engine.reads[0].terminator, "");
    EXPECT_EQ(engine.reads[0].channel, 2);
    // After both exchanges the engine's channel index is 0.
    EXPECT_EQ(engine.channelIndex, 0);
    EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
}

// In the first case, a reply with command 0x22 is asked again; the 0x11 reply that follows gives
// two queries and a supply of true. A flag of 2 reads as false, like 0.
TEST_F(PowerOffUnit, RepliesOfAnotherKindAreAskedAgainAFewTimesOnly) {
    const struct {
        std::vector<std::string> replies;
        std::size_t queries;
        bool supply;
        bool refused;
    } cases[] = {
        {{PowerReply('\x22', 1), PowerReply('\x11', 1)}, 2, true, false},
        {{PowerReply('\x11', 2)}, 1, false, false},
        {{"", "", "", "", ""}, fp::ops::kMostPowerQueries, false, true},
        {{PowerReply('\x12', 1), PowerReply('\x12', 1), PowerReply('\x12', 1),
          PowerReply('\x11', 1)},
         fp::ops::kMostPowerQueries,
         false,
         true},
    };
    for (const auto& c : cases) {
        // Each case gets its own engine and frame, so replies and sent packets do not carry over.
        // Only the fixture's modal script is shared, and it is cleared after each case.
        optest::RecordingFrameEngine fresh;
        fresh.kind = fp::ProtocolKind::Channel;
        fresh.replies.assign(c.replies.begin(), c.replies.end());
        TAutoPowerOffFrame one;
        one.SetCommunicationObject(&fresh);
        shelltest::Click(one.ButtonRead);
        SCOPED_TRACE(c.queries);
        EXPECT_EQ(fresh.sent.size(), c.queries);
        EXPECT_EQ(one.PowerSupply(), c.supply);
        EXPECT_EQ(fresh.channelIndex, 0);
        if (c.refused) {
            EXPECT_EQ(modals.messages,
                      QStringList{QString::fromUtf8(fp::ops::kNoPowerReplyMessage.data(),
                                                    fp::ops::kNoPowerReplyMessage.size())});
        } else {
            EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
        }
        modals.messages.clear();
    }
}

TEST_F(PowerOffUnit, OnThePowerSupplyNothingIsSwitchedOff) {
    // A supply flag of 1 means the printer is on the supply, so the send adds no packet after the
    // query.
    engine.replies = {PowerReply('\x11', 1)};
    shelltest::Click(frame.ButtonRead);
    EXPECT_TRUE(frame.PowerSupply());
    shelltest::Click(frame.ButtonSend);
    EXPECT_EQ(engine.sent.size(), 1u);
}

TEST_F(PowerOffUnit, OtherProtocolKindsSendNothingButTheCountdownStillEnds) {
    // On the native kind no packet goes out. Even so, the tick after a time of 0 unticks the box
    // and stops the timer.
    engine.kind = fp::ProtocolKind::Native;
    frame.AutoPowerOffTime->setText(QStringLiteral("0"));
    frame.PerformAutoPowerOff->setChecked(true);
    EXPECT_TRUE(frame.CheckPowerTimer->isActive());
    now += 1ms;
    frame.CheckPowerTick();
    EXPECT_TRUE(engine.sent.empty());
    EXPECT_FALSE(frame.PerformAutoPowerOff->isChecked());
    EXPECT_FALSE(frame.CheckPowerTimer->isActive());
}

TEST_F(PowerOffUnit, TheTimerSwitchesOffOnlyOnTheAccumulatorAfterTheTime) {
    frame.AutoPowerOffTime->setText(QStringLiteral("60"));
    frame.PerformAutoPowerOff->setChecked(true);
    // On the power supply the countdown starts again.
    now += 59s;
    engine.replies = {PowerReply('\x11', 1)};
    frame.CheckPowerTick();
    EXPECT_TRUE(frame.PerformAutoPowerOff->isChecked());
    now += 60s;
    engine.replies = {PowerReply('\x11', 0)};
    frame.CheckPowerTick();  // a minute on the accumulator, not more
    EXPECT_TRUE(frame.PerformAutoPowerOff->isChecked());
    now += 1s;
    engine.replies = {PowerReply('\x11', 0)};
    frame.CheckPowerTick();
    using P = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(Sent(), (P{{kQuery, 2}, {kQuery, 2}, {kQuery, 2}, {kOff, 2}}));
    EXPECT_FALSE(frame.PerformAutoPowerOff->isChecked());
}

// With a time of 0 on the accumulator, the tick sends nothing while the engine reports an
// exchange. It also sends nothing while another frame's action runs.
TEST_F(PowerOffUnit, TheTimerWaitsWhileAnotherExchangeRuns) {
    frame.AutoPowerOffTime->setText(QStringLiteral("0"));
    frame.PerformAutoPowerOff->setChecked(true);
    engine.replies = {PowerReply('\x11', 0)};
    now += 1ms;
    // The engine waiting for a link, and another frame's action with its box up.
    engine.exchanging = true;
    frame.CheckPowerTick();
    engine.exchanging = false;
    TAutoPowerOffFrame other;
    other.RunAction([&] { frame.CheckPowerTick(); });
    EXPECT_TRUE(engine.sent.empty());
    EXPECT_TRUE(frame.PerformAutoPowerOff->isChecked());
    // Once nothing runs the beat goes on.
    frame.CheckPowerTick();
    // The one reply is used only by this tick: a query, then the off packet.
    EXPECT_EQ(engine.sent.size(), 2u);
}

TEST_F(PowerOffUnit, AFailedQueryStopsTheAutomaticPowerOff) {
    // No reply is queued, so the query fails. The box is unticked and one message is shown.
    frame.PerformAutoPowerOff->setChecked(true);
    frame.CheckPowerTick();
    EXPECT_FALSE(frame.PerformAutoPowerOff->isChecked());
    EXPECT_EQ(modals.messages.size(), 1);
    modals.messages.clear();
}

// Against fpsim on protocol kind 3.
class PowerOffSim : public optest::TransactionsTest {
protected:
    // Calls ShellTest::SetUp directly rather than the base fixtures', repeating their start-up
    // with --battery added for fpsim. The engine is then switched to the channel protocol kind.
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        StartSim({"--tcp", "0", "--battery"});
        QFile::remove(fpservice::FrameSettingsFilePath());
        StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
        dialog = fpservice::InstallOperationsDialog(*program);
        ClickAction("FPOperations");
        fp::EngineSettings chosen = Engine().Settings();
        chosen.protocolKind = fp::ProtocolKind::Channel;
        Engine().ApplySettings(chosen);
        // The binary replies carry DC1 bytes, which Xon/Xoff flow control would swallow.
        Engine().COMPort().SetDCBFlags(fp::dcb::Binary);
    }
    // Shows page 162, which has no tree node, the way OutsideFrames::Show does.
    TAutoPowerOffFrame* Show() {
        EXPECT_EQ(dialog->Node(162), nullptr);
        QWidget* page = dialog->Page(162);
        if (auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr)
            stack->setCurrentWidget(page);
        shelltest::Settle();
        auto* frame = dynamic_cast<TAutoPowerOffFrame*>(dialog->Frame(162));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // Polls fpsim up to 200 times, 10 ms apart, and gives false if the power state never matches.
    bool PowerIs(const std::string& state) {
        for (int i = 0; i < 200; ++i) {
            if (sim->Control("power") == state) return true;
            QTest::qWait(10);
        }
        return false;
    }
};

// fpsim reports mains=0, so the read gives no supply, and the send switches the printer off.
TEST_F(PowerOffSim, APrinterOnItsAccumulatorIsSwitchedOff) {
    auto* frame = Show();
    ASSERT_NE(frame, nullptr);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_FALSE(frame->PowerSupply());
    EXPECT_EQ(Engine().Settings().channelIndex, 0);
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PowerIs("power: mains=0 off=1")) << sim->Control("power");
    EXPECT_EQ(Engine().Settings().channelIndex, 0);
}

TEST_F(PowerOffSim, TheTimerDoesNotAskWhileTheButtonsQueryWaits) {
    auto* frame = Show();
    ASSERT_NE(frame, nullptr);
    frame->PerformAutoPowerOff->setChecked(true);
    // With the timer stopped, only the single shot below ticks.
    frame->CheckPowerTimer->stop();  // the beat comes from the test
    ASSERT_EQ(sim->Control("fault delay 1 600"), "ok");
    bool beat = false;
    // The shot is tied to frame and fires during the button's read. The journal must still hold a
    // single query, and the box stays ticked.
    QTimer::singleShot(150, frame, [&] {
        beat = true;
        frame->CheckPowerTick();
    });
    Press(frame->ButtonRead);
    EXPECT_TRUE(beat);
    ExpectNoMessages();
    EXPECT_EQ(sim->JournalCount("<SOH><DC1>", 1), 1);
    EXPECT_TRUE(frame->PerformAutoPowerOff->isChecked());
    EXPECT_EQ(sim->Control("power"), "power: mains=0 off=0");
}

}  // namespace
