// "Numer unikatowy i protokół komunikacyjny": a hidden page that reads the unique number
// from the full status and names the protocol in use; it never writes to the printer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/framing.h"
#include "engine/engine_errors.h"
#include "operations/frames/status/producer_data_frame.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/operations/gui/operations_fixture.h"

using namespace fpservice;

namespace {

class ProducerData : public optest::OperationsTest {
protected:
    // Hidden: a recorded step brings it up, not the tree.
    TProducerDataFrame* Page() {
        EXPECT_EQ(dialog->Node(5), nullptr);
        auto* frame = dynamic_cast<TProducerDataFrame*>(dialog->Frame(5));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // The frames fpsim got from journal line `from` on.
    std::vector<std::string> FramesSince(std::size_t from) const {
        std::vector<std::string> frames;
        const std::vector<std::string> lines = sim->Journal();
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].starts_with("<ESC>P")) frames.push_back(lines[i]);
        return frames;
    }
    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
        modals->messages.clear();
    }
    std::string Shown(const TProducerDataFrame* frame) const {
        return (frame->UniqueNumberLB->text() + "|" + frame->ProtocolLB->text() + "|" +
                frame->ProtocolKindLB->text())
            .toStdString();
    }
};

}  // namespace

// In every protocol kind fpsim speaks, the page asks only the full status and shows fpsim's
// number and the kind.
TEST_F(ProducerData, ReadsTheUniqueNumberInEveryProtocolKind) {
    auto* frame = Page();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ButtonRead->text(), QStringLiteral("Odczytaj"));
    const struct {
        fp::ProtocolKind kind;
        const char* shown;
    } cases[] = {
        {fp::ProtocolKind::Native,
         "Numer unikatowy = VTA12345678|Protokół komunikacyjny: VORMENA / VORMENA "
         "ZGODNY|Rodzaj protokołu: 0"},
        {fp::ProtocolKind::Hs,
         "Numer unikatowy = VTA12345678|Protokół komunikacyjny: HUGIN SVEDA|Rodzaj protokołu: 1"},
        {fp::ProtocolKind::Taxi,
         "Numer unikatowy = VTA12345678|Protokół komunikacyjny: OPTIMUS TAXI|Rodzaj protokołu: 2"},
        {fp::ProtocolKind::Channel,
         "Numer unikatowy = VTA12345678|Protokół komunikacyjny: VORMENA R42|Rodzaj protokołu: 3"},
    };
    for (const auto& c : cases) {
        fp::EngineSettings chosen = Engine().Settings();
        chosen.protocolKind = c.kind;
        Engine().ApplySettings(chosen);
        const std::size_t before = sim->Journal().size();
        Press(frame->ButtonRead);
        ExpectNoMessages();
        EXPECT_EQ(Shown(frame), c.shown);
        sim->JournalCount("23#s", 1);
        for (const std::string& sent : FramesSince(before))
            EXPECT_NE(sent.find("23#s"), std::string::npos) << sent;
    }
}

// A spoilt checksum is a reply not taken: it is said, and no number is shown; silence leaves no
// earlier number up.
TEST_F(ProducerData, AFaultyReplyIsReportedInPolish) {
    auto* frame = Page();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(sim->Control("fault checksum 1"), "ok");
    Press(frame->ButtonRead);
    EXPECT_EQ(frame->UniqueNumberLB->text(), QString());
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().startsWith(QStringLiteral("Błędna suma kontrolna")))
        << modals->messages.front().toStdString();
    modals->messages.clear();

    // Silence, said as for every other read.
    Engine().SetReplyTimeout(300);
    ASSERT_EQ(sim->Control("fault noreply 1"), "ok");
    Press(frame->ButtonRead);
    EXPECT_EQ(frame->UniqueNumberLB->text(), QString());
    ASSERT_FALSE(modals->messages.isEmpty());
    EXPECT_EQ(modals->messages.front(), QString::fromUtf8(fp::kPrinterSilentMessage));
    modals->messages.clear();
}

// As a step: the editor makes the status query of the page, the replay sends it again.
TEST_F(ProducerData, AStepOfThePageIsMadeAndReplayed) {
    modals->Then([](QWidget* editor) {
        auto* ok = editor->findChild<QAbstractButton*>(QStringLiteral("OKBT"));
        ASSERT_NE(ok, nullptr);
        shelltest::Click(ok);
    });
    const std::optional<fp::Sequence> steps =
        dialog->Recorder().EditSequenceStep(fp::Step{.name = "Numer unikatowy", .operation = 5});
    modals->Finish();
    ASSERT_TRUE(steps.has_value());
    ASSERT_EQ(steps->size(), 1u);
    EXPECT_EQ(steps->front().packets, fp::WrapNative("23#s"));
    EXPECT_EQ(steps->front().operation, 5);

    const int asked = sim->JournalCount("23#s", 0, 0);
    dialog->Recorder().SetSteps(*steps);
    dialog->Recorder().Play(1);
    EXPECT_EQ(sim->JournalCount("23#s", asked + 1), asked + 1);
    ExpectNoMessages();
}

namespace {

// The reply is judged by the status decoding: its own checksum (version "2"), the taxi end
// byte, and anything that is no status.
TEST(ProducerDataReplies, TheStatusDecodingJudgesTheReply) {
    const std::string v1 = "1#X0;1;0;1;0;3;25;01;15/23.00/8.00/7/1.00/2.00/0.00/50.00/U123";
    const std::string v2 = "2#X0;1;0;1;0;3;25;01;15/23.00/8.00/7/1.00/2.00/50.00/U123";
    const struct {
        const char* name;
        fp::ProtocolKind kind;
        std::string reply;
        const char* unique;
        const char* message;  // the start of the error box's text; empty for none
    } cases[] = {
        {"version 1", fp::ProtocolKind::Native, fp::WrapNative(v1), "Numer unikatowy = U123", ""},
        {"version 2", fp::ProtocolKind::Native, fp::WrapNative(v2 + fp::NativeChecksum(v2)),
         "Numer unikatowy = U123", ""},
        {"version 2, wrong checksum", fp::ProtocolKind::Native, fp::WrapNative(v2 + "00"),
         "Numer unikatowy = U123", "Błędna suma kontrolna"},
        {"taxi", fp::ProtocolKind::Taxi, "\x02\x1bP" + v1 + "\x03", "Numer unikatowy = U123", ""},
        {"another command's reply", fp::ProtocolKind::Native, fp::WrapNative("#E5"), "",
         "Odpowiedź drukarki nie jest statusem: <ESC>P#E5<ESC>\\"},
        {"nothing", fp::ProtocolKind::Native, "", "", "Odpowiedź drukarki nie jest statusem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ModalScript modals;
        optest::RecordingFrameEngine engine;
        engine.kind = c.kind;
        if (!c.reply.empty()) engine.replies.push_back(c.reply);
        TProducerDataFrame frame;
        frame.SetCommunicationObject(&engine);
        frame.UniqueNumberLB->setText(QStringLiteral("Numer unikatowy = EARLIER"));
        shelltest::Click(frame.ButtonRead);
        modals.Finish();
        ASSERT_EQ(engine.sent.size(), 1u);
        EXPECT_EQ(engine.sent[0].body, "23#s");
        EXPECT_EQ(engine.sent[0].options, unsigned(fp::opt::Wrap));
        EXPECT_EQ(frame.UniqueNumberLB->text().toStdString(), c.unique);
        if (*c.message) {
            ASSERT_EQ(modals.messages.size(), 1);
            EXPECT_TRUE(modals.messages.front().startsWith(QString::fromUtf8(c.message)))
                << modals.messages.front().toStdString();
        } else {
            EXPECT_TRUE(modals.messages.isEmpty()) << modals.messages.join("|").toStdString();
        }
    }
}

}  // namespace
