// Recording in the operations dialog against fpsim, the operations file round trip and the
// replay, which must put the same frames on the wire.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "core/notation.h"
#include "operations/frames/status/device_informations_frame.h"
#include "operations/frames/status/read_last_error_frame.h"
#include "operations/pages/sent_sequence_page.h"
#include "sequences/model/opr_file.h"
#include "shell/qt_text.h"
#include "tests/sequences/gui/sequences_fixture.h"

using namespace fpservice;

namespace {

// Fixture that records operations in the dialog while fpsim answers, and reads back the frames
// fpsim's journal received.
class Recording : public seqtest::SequencesTest {
protected:
    // Records a device information read and a last error read; the frames fpsim got.
    std::vector<std::string> RecordTwoReads() {
        // 126 and 45 are operation ids; the steps later carry the same numbers in their operation
        // field.
        auto* info = Open<TDeviceInformationsFrame>(126);
        Toolbar(dialog->RecordBT);
        EXPECT_TRUE(dialog->Recorder().Recording());
        // The journal length is marked before the presses, so only the frames of these two reads
        // are counted. FramesSince takes as many frames as there are recorded steps.
        const std::size_t before = sim->Journal().size();
        Press(info->ButtonRead);
        auto* lastError = Open<TReadLastErrorFrame>(45);
        Press(lastError->ButtonRead);
        Toolbar(dialog->StopBT);
        EXPECT_FALSE(dialog->Recorder().Recording());
        return FramesSince(before, dialog->Recorder().Steps().size());
    }

    // Each replayed frame is followed by an ENQ, so the ENQ count shows how far a replay has come.
    int EnqCount() const { return int(std::ranges::count(sim->Journal(), std::string("<ENQ>"))); }

    // Plays once and returns the frames fpsim got meanwhile, once they have all arrived.
    std::vector<std::string> PlayOnce(std::size_t expectedFrames) {
        const std::size_t mark = sim->Journal().size();
        const int enqs = EnqCount();
        Toolbar(dialog->PlayBT);
        // An ENQ after every frame and one more at the end.
        sim->JournalCount("<ENQ>", enqs + int(expectedFrames) + 1);
        return FramesSince(mark, expectedFrames);
    }
};

}  // namespace

TEST_F(Recording, RecordedReadsSaveLoadAndReplayByteForByte) {
    // With no steps recorded, neither Play nor Stop is enabled.
    EXPECT_FALSE(dialog->PlayBT->isEnabled());
    EXPECT_FALSE(dialog->StopBT->isEnabled());
    const std::vector<std::string> recorded = RecordTwoReads();
    ASSERT_FALSE(recorded.empty());
    ASSERT_EQ(dialog->Recorder().Steps().size(), recorded.size());
    const fp::Step& first = dialog->Recorder().Steps().front();
    EXPECT_EQ(first.operation, 126);
    // The step's name is the tree node's caption converted with To1250.
    EXPECT_EQ(first.name, To1250(dialog->Node(126)->text(0)));
    // The step stores the page's controls; InfoTypeCB is one of them.
    EXPECT_TRUE(std::ranges::any_of(
        first.controls, [](const fp::SequenceControl& c) { return c.name == "InfoTypeCB"; }));
    EXPECT_EQ(dialog->Recorder().Steps().back().operation, 45);
    EXPECT_TRUE(dialog->PlayBT->isEnabled());

    // Save goes through the window first, then the file dialog.
    const std::string file = dir / "reads.opr";
    // Then queues handlers in the order the modal windows appear: first the operations window,
    // confirmed with OK, then the save dialog.
    modals->Then([&](QWidget* window) {
        EXPECT_EQ(window, form);
        EXPECT_TRUE(form->CancelBT->isVisible());
        ClickChild(window, "OKBT");
    });
    modals->Then([&](QWidget* save) {
        EXPECT_EQ(save->windowTitle(),
                  QStringLiteral("Do jakiego pliku zapisać listę operacji sterujących?"));
        TypeFileName(save, file);
    });
    Toolbar(dialog->SaveOperationsBT);
    ASSERT_TRUE(std::filesystem::exists(file));

    // The list is cleared first, so the steps counted after loading can only come from the file.
    dialog->Recorder().SetSteps({});
    modals->Then([&](QWidget* open) {
        EXPECT_EQ(open->windowTitle(),
                  QStringLiteral("Z jakiego pliku odczytać listę operacji sterujących?"));
        TypeFileName(open, file);
    });
    modals->Then([&](QWidget* window) { ClickChild(window, "OKBT"); });
    Toolbar(dialog->LoadOperationsBT);
    ASSERT_EQ(dialog->Recorder().Steps().size(), recorded.size());

    // The loaded steps must put exactly the recorded frames on the wire. Afterwards the tree is
    // enabled again and the time panel shows the run time.
    EXPECT_EQ(PlayOnce(recorded.size()), recorded);
    EXPECT_FALSE(dialog->Recorder().Playing());
    EXPECT_TRUE(dialog->Tree->isEnabled());
    EXPECT_TRUE(dialog->TimePanel->isVisible());
    EXPECT_TRUE(dialog->TimePanel->text().startsWith(QStringLiteral("Czas wykonania: ")));
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
}

// Editing the sent-sequence memo and pressing its <ESC> and checksum buttons must not add steps.
// Only WriteSequenceBT sends, and it records a single step for operation 47.
TEST_F(Recording, EditingTheSentViewRecordsNothingAndItsSendIsAStep) {
    Toolbar(dialog->RecordBT);
    ASSERT_TRUE(ClickNode(47));
    auto* page = dialog->Page(47)->findChild<SentSequencePage*>();
    ASSERT_NE(page, nullptr);
    page->SendSequenceME->clear();
    page->SendSequenceME->setFocus();
    QTest::keyClicks(page->SendSequenceME, "<ESC>P1$dXX");
    auto* escape = shelltest::BoxButton(page, QStringLiteral("<ESC>"));
    ASSERT_NE(escape, nullptr);
    shelltest::Click(escape);
    QTest::keyClicks(page->SendSequenceME, "\\");
    shelltest::Click(page->ChecksumBT);
    EXPECT_TRUE(dialog->Recorder().Steps().empty());

    const std::size_t before = sim->Journal().size();
    shelltest::Click(page->WriteSequenceBT);
    Toolbar(dialog->StopBT);
    const std::vector<std::string> sent = FramesSince(before, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(dialog->Recorder().Steps().size(), 1u);
    EXPECT_EQ(dialog->Recorder().Steps()[0].operation, 47);
    // The step's packets, cut into frames and written as text, must match the frame fpsim
    // received.
    EXPECT_EQ(fp::SequenceToText(fp::CutFrames(dialog->Recorder().Steps()[0].packets).at(0)),
              sent[0]);
}

// Pressing Record on a non-empty list opens a window. Cancelling leaves recording off and the list
// whole, Append keeps the steps, and Restart empties the list.
TEST_F(Recording, AStartOnARecordedListAsksWhetherToRestart) {
    RecordTwoReads();
    const std::size_t recorded = dialog->Recorder().Steps().size();
    ASSERT_GT(recorded, 0u);
    struct Case {
        const char* choice;  // radio button, or null for "Anuluj"
        bool recording;
        std::size_t kept;
    };
    for (const Case& c : {Case{nullptr, false, recorded}, Case{"AppendRB", true, recorded},
                          Case{"RestartRB", true, 0}}) {
        modals->Then([&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Rejestrowanie operacji"));
            // Appending is what the window offers.
            EXPECT_TRUE(window->findChild<QRadioButton*>("AppendRB")->isChecked());
            // Returning the void call just leaves the handler after pressing Cancel.
            if (!c.choice) return ClickChild(window, "CancelBT");
            window->findChild<QRadioButton*>(c.choice)->setChecked(true);
            ClickChild(window, "OKBT");
        });
        Toolbar(dialog->RecordBT);
        EXPECT_EQ(dialog->Recorder().Recording(), c.recording) << (c.choice ? c.choice : "Anuluj");
        EXPECT_EQ(dialog->Recorder().Steps().size(), c.kept);
        // Stopping here lets each case start from a stopped recorder with a list in it.
        if (dialog->Recorder().Recording()) Toolbar(dialog->StopBT);
    }
}

// Pauses are zeroed so repeated rounds run without waiting. "abc" and "0" play nothing, "2" plays
// both steps twice, and the input offers 1 by default.
TEST_F(Recording, RepeatPlaysTheCountAskedForAndNothingForANonNumber) {
    const std::vector<std::string> recorded = RecordTwoReads();
    fp::Sequence steps = dialog->Recorder().Steps();
    for (fp::Step& step : steps) step.pause = 0;
    dialog->Recorder().SetSteps(steps);
    for (const auto& [typed, rounds] :
         {std::pair{"abc", 0}, std::pair{"0", 0}, std::pair{"2", 2}}) {
        const char* answer = typed;  // a lambda may not capture a structured binding in clang 14
        const std::size_t mark = sim->Journal().size();
        const int enqs = EnqCount();
        modals->Then([&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Ilość powtórzeń"));
            auto* edit = window->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), QStringLiteral("1"));
            edit->setText(QString::fromLatin1(answer));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        Toolbar(dialog->RepeatBT);
        // With 2 steps and 2 rounds this waits for enqs + 5 ENQs: one after each of the 4 frames
        // and one at the end.
        if (rounds > 0) sim->JournalCount("<ENQ>", enqs + rounds * int(recorded.size()) + 1);
        EXPECT_EQ(FramesSince(mark).size(), rounds * recorded.size()) << answer;
    }
}

// On TCP the replay lowers the reply timeout to 250 while it runs and puts the user's 1500 back
// afterwards, also when the replay fails.
TEST_F(Recording, ReplayOnTcpUsesAShortTimeoutAndRestoresItAlsoWhenItFails) {
    Engine().SetTcpHost("127.0.0.1");
    Engine().SetTcpPort(sim->TcpPort());
    Engine().SelectPort("TCP/IP", fp::LinkId::Main);
    ASSERT_TRUE(Engine().IsTcp());
    RecordTwoReads();
    ASSERT_FALSE(dialog->Recorder().Steps().empty());
    Engine().SetReplyTimeout(1500);

    std::uint32_t during = 0;
    bool treeDuring = true;
    auto watch = [&] {
        // Sampled inside the first pause, while the replay waits with the window alive.
        QTimer::singleShot(0, dialog, [&] {
            during = Engine().ReplyTimeout();
            treeDuring = dialog->Tree->isEnabled();
        });
    };
    fp::Sequence steps = dialog->Recorder().Steps();
    steps.front().pause = 200;
    dialog->Recorder().SetSteps(steps);
    watch();
    Toolbar(dialog->PlayBT);
    EXPECT_EQ(during, 250u);
    EXPECT_FALSE(treeDuring);
    EXPECT_EQ(Engine().ReplyTimeout(), 1500u);

    // The printer goes away: the replay fails, and the dialog is whole again.
    sim->Stop();
    Toolbar(dialog->PlayBT);
    EXPECT_FALSE(modals->messages.isEmpty());
    EXPECT_FALSE(dialog->Recorder().Playing());
    EXPECT_TRUE(dialog->Tree->isEnabled());
    EXPECT_TRUE(dialog->PlayBT->isEnabled());
    EXPECT_TRUE(dialog->RecordBT->isEnabled());
    EXPECT_FALSE(dialog->StopBT->isEnabled());
    EXPECT_EQ(Engine().ReplyTimeout(), 1500u);
}

// A 60000 ms pause gives time to press Stop 50 ms in, which must end the replay with no frames
// sent.
TEST_F(Recording, StopDuringAPauseEndsTheReplayAtOnce) {
    RecordTwoReads();
    fp::Sequence steps = dialog->Recorder().Steps();
    steps.front().pause = 60000;
    dialog->Recorder().SetSteps(steps);
    const std::size_t mark = sim->Journal().size();
    bool playAgain = true;
    QTimer::singleShot(50, dialog, [&] {
        shelltest::Click(dialog->StopBT);
        // A second replay cannot start inside the one still winding down.
        playAgain = dialog->PlayBT->isEnabled();
        // This Play call is made while the stopped replay is still unwinding, and the test expects
        // it to start nothing.
        dialog->Recorder().Play(1);
    });
    Toolbar(dialog->PlayBT);
    EXPECT_FALSE(playAgain);
    EXPECT_FALSE(dialog->Recorder().Playing());
    EXPECT_TRUE(dialog->PlayBT->isEnabled());
    EXPECT_TRUE(FramesSince(mark).empty());
    EXPECT_FALSE(dialog->TimePanel->isVisible());
}

// A page button clicked during the 300 ms pause must add no frame: the journal holds exactly the
// recorded frames and no message appears.
TEST_F(Recording, DuringAReplayThePagesSendNothing) {
    const std::vector<std::string> recorded = RecordTwoReads();
    ASSERT_EQ(recorded.size(), 2u);
    auto* lastError = dynamic_cast<TReadLastErrorFrame*>(dialog->Frame(45));
    ASSERT_NE(lastError, nullptr);
    fp::Sequence steps = dialog->Recorder().Steps();
    steps.front().pause = 300;
    dialog->Recorder().SetSteps(steps);
    const std::size_t mark = sim->Journal().size();
    // In the pause between the replayed steps the user clicks the page's button.
    QTimer::singleShot(50, dialog, [&] { shelltest::Click(lastError->ButtonRead); });
    Toolbar(dialog->PlayBT);
    // Only the recorded frames arrive, so the click during the pause sent nothing.
    EXPECT_EQ(FramesSince(mark, recorded.size()), recorded);
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    // Idle again, the page works.
    EXPECT_TRUE(lastError->ButtonRead->isEnabled());
    EXPECT_TRUE(lastError->isEnabled());
}

// The time panel shows only the result of the latest replay: a time after a full run, nothing
// after a stop, and the number of steps done after a failure.
TEST_F(Recording, TheTimePanelShowsOnlyThisReplaysEnd) {
    const std::vector<std::string> recorded = RecordTwoReads();
    PlayOnce(recorded.size());
    ASSERT_TRUE(dialog->TimePanel->isVisible());
    ASSERT_TRUE(dialog->TimePanel->text().startsWith("Czas wykonania: "));
    ASSERT_NE(dialog->TimePanel->text(), "Czas wykonania: ...");

    // Stopped: no time, and none of the earlier replay.
    fp::Sequence steps = dialog->Recorder().Steps();
    steps.front().pause = 60000;
    dialog->Recorder().SetSteps(steps);
    QTimer::singleShot(50, dialog, [&] { shelltest::Click(dialog->StopBT); });
    Toolbar(dialog->PlayBT);
    EXPECT_FALSE(dialog->TimePanel->isVisible());

    // The printer goes away after the first step: the replay says how far it got.
    steps.front().pause = 0;
    steps.back().pause = 300;
    dialog->Recorder().SetSteps(steps);
    // The 300 ms pause on the second step gives time to stop fpsim after the first step's frame,
    // which gives "1 z 2".
    QTimer::singleShot(100, dialog, [&] { sim->Stop(); });
    Toolbar(dialog->PlayBT);
    EXPECT_FALSE(modals->messages.isEmpty());
    EXPECT_TRUE(dialog->TimePanel->isVisible());
    EXPECT_EQ(dialog->TimePanel->text(), "Odtwarzanie przerwane po 1 z 2 krokach");
}

// A file that does not parse as an operations list shows kOperationsReadFailed, leaves the
// recorded steps as they were, and leaves Record and Play usable.
TEST_F(Recording, AFileThatCannotBeReadIsReportedAndTheListKept) {
    RecordTwoReads();
    const fp::Sequence recorded = dialog->Recorder().Steps();
    fptest::WriteText(dir / "damaged.opr", std::string("\x50\0\0\0", 4));
    modals->Then([&](QWidget* open) { TypeFileName(open, dir / "damaged.opr"); });
    modals->Then([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); });
    Toolbar(dialog->LoadOperationsBT);
    // The text of the first message must be kOperationsReadFailed.
    EXPECT_EQ(modals->messages.value(0), QString::fromUtf8(fp::kOperationsReadFailed));
    EXPECT_EQ(dialog->Recorder().Steps(), recorded);
    EXPECT_TRUE(dialog->RecordBT->isEnabled());
    EXPECT_TRUE(dialog->PlayBT->isEnabled());
}
