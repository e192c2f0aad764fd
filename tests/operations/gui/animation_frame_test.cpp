// The animation page against fpsim: an animation programmed, listed, made active, checked and
// removed, each action with only its own controls usable.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <fstream>

#include "operations/frames/animation/animation_frame.h"
#include "operations/operations_dialog.h"
#include "tests/operations/gui/operations_fixture.h"

using namespace fpservice;

namespace {

// Opens the dialog's animation page. Run selects an action, requires its button to be enabled,
// clicks it, and then settles pending events so the action finishes before the next check.
class AnimationFrame : public optest::OperationsTest {
protected:
    void SetUp() override {
        OperationsTest::SetUp();
        // A null result, when page 3 is not an animation frame, stops the test in SetUp.
        frame = dynamic_cast<TAnimationFrame*>(dialog->Frame(3));
        ASSERT_NE(frame, nullptr);
    }
    void Run(int action, QPushButton* button) {
        frame->Action->setCurrentIndex(action);
        ASSERT_TRUE(button->isEnabled()) << action;
        button->click();
        shelltest::Settle();
    }
    TAnimationFrame* frame = nullptr;
};

TEST_F(AnimationFrame, EachActionEnablesItsControls) {
    struct Case {
        int action;
        bool send, read, sync, file, progress;
    };
    // Each row gives, for one action index, whether send, read, synchronization, the file field
    // and progress are usable.
    for (const Case& c :
         {Case{0, true, false, true, true, true}, Case{1, true, false, false, true, false},
          Case{2, false, true, false, true, false}, Case{3, true, false, false, true, false},
          Case{4, false, true, false, false, false}, Case{5, true, false, false, false, false},
          Case{6, false, true, false, false, true}, Case{7, true, false, false, false, false}}) {
        frame->Action->setCurrentIndex(c.action);
        EXPECT_EQ(frame->ButtonSend->isEnabled(), c.send) << c.action;
        EXPECT_EQ(frame->ButtonRead->isEnabled(), c.read) << c.action;
        // Output is usable exactly when the read button is.
        EXPECT_EQ(frame->Output->isEnabled(), c.read) << c.action;
        EXPECT_EQ(frame->Synchronization->isEnabled(), c.sync) << c.action;
        EXPECT_EQ(frame->Animation->isEnabled(), c.file) << c.action;
        EXPECT_EQ(frame->Progress->isEnabled(), c.progress) << c.action;
    }
}

TEST_F(AnimationFrame, AnAnimationIsProgrammedPlayedAndRemoved) {
    const std::string file = dir / "film.anim";
    // A 25000-byte file; fpsim lists the slot by the file's name and size.
    std::ofstream(file) << std::string(25000, 'x');
    frame->Animation->setText(QString::fromStdString(file));
    // Action 0 sends the file and must raise no message box.
    Run(0, frame->ButtonSend);
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    // The last piece needs no answer: wait for fpsim to have taken it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return sim->Control("slots").find("file film.anim 25000") != std::string::npos;
    })) << sim->Control("slots");

    Run(6, frame->ButtonRead);
    Run(3, frame->ButtonSend);
    Run(4, frame->ButtonRead);
    Run(2, frame->ButtonRead);
    // The reads above each leave one line in Output: the name twice, then the checksum.
    const QStringList lines = frame->Output->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << frame->Output->toPlainText().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("film.anim"));
    EXPECT_EQ(lines[1], QStringLiteral("film.anim"));
    EXPECT_EQ(lines[2].size(), 8);  // the checksum

    // Action 1 removes the animation, after which fpsim reports no slots in use.
    Run(1, frame->ButtonSend);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sim->Control("slots") == "slots: none"; }));
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
}

}  // namespace
