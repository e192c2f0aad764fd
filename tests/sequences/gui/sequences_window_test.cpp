// "Zarejestrowane operacje": the step editor on the dialog's pages, insertion, pauses, the
// test script, and the guards of an empty list; page capture and restore.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "core/framing.h"
#include "operations/frames/status/device_informations_frame.h"
#include "operations/page_controls.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/test_script.h"
#include "shell/qt_text.h"
#include "tests/sequences/gui/sequences_fixture.h"

using namespace fpservice;

namespace {

// The fixture builds steps from the device information page and runs edits in the fixture's
// sequences window.
class SequencesWindow : public seqtest::SequencesTest {
protected:
    TDeviceInformationsFrame* Info() {
        // This is the page registered under operation 126, the operation InfoStep records in its
        // steps.
        return dynamic_cast<TDeviceInformationsFrame*>(dialog->Frame(126));
    }

    // The frame the device information page builds with its block `index` chosen.
    std::string InfoFrame(int index) {
        // The combo's index decides which block the page's PlanPackets builds.
        Info()->InfoTypeCB->setCurrentIndex(index);
        // Packets are planned against a local CollectingEngine rather than the dialog's engine.
        fp::ops::CollectingEngine collector;
        const fp::ops::OutgoingPackets packets = Info()->PlanPackets(collector);
        // at(0) throws if nothing was planned, instead of reading past an empty result.
        EXPECT_EQ(packets.size(), 1u);
        return fp::FrameForSend(packets.at(0).body, packets.at(0).options,
                                fp::ProtocolKind::Native);
    }

    fp::Step InfoStep(int index) {
        const std::string frame = InfoFrame(index);
        // The 300 ms pause is checked later: it survives a page edit, and the grid falls back to
        // it when given text that is not a number.
        return fp::Step{.name = "Informacje",
                        .pause = 300,
                        .packets = frame + "\r\n",
                        .operation = 126,
                        .controls = dialog->Recorder().CaptureOperation(126)};
    }

    // Opens the window on `steps`, runs `inside` while it is shown, closes it with OK.
    fp::Sequence InWindow(fp::Sequence steps, const std::function<void()>& inside) {
        // This runs while Edit shows the form modally. inside() does its work in the open window,
        // and OKBT accepts it.
        modals->Then([&](QWidget* window) {
            EXPECT_EQ(window, form);
            inside();
            ClickChild(window, "OKBT");
        });
        // Edit writes the accepted list back into steps, which is why the by-value copy is
        // returned as the result.
        EXPECT_TRUE(form->Edit(steps, true));
        modals->Finish();
        return steps;
    }
};

}  // namespace

TEST_F(SequencesWindow, TheStepEditorRemakesTheStepOnItsPageAndSendsNothing) {
    const fp::Step step = InfoStep(0);
    const std::string other = InfoFrame(3);
    // Index 3 must build different packets from index 0; otherwise the check below could not show
    // that the step was remade.
    ASSERT_NE(other + "\r\n", step.packets);
    // The page is left on index 1 and a stale packet is left pending, so neither can leak into the
    // edited step.
    Info()->InfoTypeCB->setCurrentIndex(1);
    Engine().PendingPacket = "stale";
    const std::size_t journal = sim->Journal().size();

    const fp::Sequence edited = InWindow({step}, [&] {
        form->SequencesSG->setCurrentCell(0, 0);
        modals->First([&](QWidget* editor) {
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edycja sekwencji sterującej"));
            auto* combo = editor->findChild<QComboBox*>(QStringLiteral("InfoTypeCB"));
            ASSERT_NE(combo, nullptr);
            // The step's inputs are on the page, its own button is hidden.
            EXPECT_EQ(combo->currentIndex(), 0);
            EXPECT_FALSE(Info()->ButtonRead->isVisible());
            combo->setCurrentIndex(3);
            ClickChild(editor, "OKBT");
        });
        shelltest::Click(form->EditBT);
    });
    ASSERT_EQ(edited.size(), 1u);
    // The remade packets equal the bare frame, without the "\r\n" the original step carried.
    EXPECT_EQ(edited[0].packets, other);
    EXPECT_EQ(edited[0].pause, 300);
    EXPECT_EQ(fp::ReadControlState(
                  *std::ranges::find(edited[0].controls, "InfoTypeCB", &fp::SequenceControl::name))
                  .index,
              3);
    // The page is back in the dialog, its button too; nothing reached the printer.
    EXPECT_TRUE(dialog->Page(126)->isAncestorOf(Info()));
    EXPECT_GT(dialog->PageControl->indexOf(dialog->Page(126)), 0);
    EXPECT_FALSE(Info()->ButtonRead->isHidden());
    EXPECT_FALSE(Engine().SuppressTransmit);
    EXPECT_EQ(sim->Journal().size(), journal);
}

TEST_F(SequencesWindow, AStepWhosePageSendsNothingKeepsNoStalePacket) {
    // The sent-sequence page with an empty view builds nothing.
    fp::Step step{.name = "Sekwencja", .pause = 0, .packets = "<old>", .operation = 47};
    // A framed packet left pending must not be taken in as the step's packets.
    Engine().PendingPacket = "\x1bP0#s5A\x1b\\";
    const fp::Sequence edited = InWindow({step}, [&] {
        form->SequencesSG->setCurrentCell(0, 0);
        modals->First([&](QWidget* editor) {
            // Clearing the sent-sequence view leaves the page with nothing to build.
            editor->findChild<QPlainTextEdit*>(QStringLiteral("SendSequenceME"))->clear();
            ClickChild(editor, "OKBT");
        });
        shelltest::Click(form->EditBT);
    });
    ASSERT_EQ(edited.size(), 1u);
    // The result is neither the old "<old>" nor the pending packet.
    EXPECT_TRUE(edited[0].packets.empty());
}

TEST_F(SequencesWindow, CancelledEditsAndInsertionsLeaveTheListAlone) {
    const fp::Step step = InfoStep(0);
    const fp::Sequence edited = InWindow({step}, [&] {
        form->SequencesSG->setCurrentCell(0, 0);
        modals->First([&](QWidget* editor) { ClickChild(editor, "CancelBT"); });
        shelltest::Click(form->EditBT);
        // An insertion: the chooser first (a group node is refused), then the editor.
        modals->First([&](QWidget* chooser) {
            EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Wybór wstawianej operacji"));
            // The first top-level node is a group, which the chooser refuses.
            dialog->Tree->setCurrentItem(dialog->Tree->topLevelItem(0));
            ClickChild(chooser, "OKBT");
        });
        modals->Then([&](QWidget* box) {
            EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(),
                      QStringLiteral("To nie jest operacja sterująca!"));
            qobject_cast<QMessageBox*>(box)->accept();
        });
        // After the refusal the chooser opens again, so three handlers are queued in the order the
        // modals appear.
        modals->Then([&](QWidget* chooser) {
            dialog->Tree->setCurrentItem(dialog->Node(126));
            ClickChild(chooser, "OKBT");
        });
        modals->Then([&](QWidget* editor) { ClickChild(editor, "CancelBT"); });
        // Cancelling the editor after choosing operation 126 adds nothing.
        shelltest::Click(form->AddAfterBT);
        modals->Finish();
        EXPECT_EQ(form->Steps().size(), 1u);
    });
    EXPECT_EQ(edited, fp::Sequence{step});
    // The tree is back in the dialog.
    EXPECT_EQ(dialog->TreePageControlPC->window(), dialog);
}

TEST_F(SequencesWindow, InsertedStepsTakeTheChosenOperationBeforeOrAfter) {
    const fp::Step step = InfoStep(0);
    auto insert = [&](QPushButton* button) {
        return InWindow({step}, [&] {
            form->SequencesSG->setCurrentCell(0, 0);
            modals->First([&](QWidget* chooser) {
                // Node 45 is chosen for both rounds.
                dialog->Tree->setCurrentItem(dialog->Node(45));
                ClickChild(chooser, "OKBT");
            });
            modals->Then([&](QWidget* editor) { ClickChild(editor, "OKBT"); });
            shelltest::Click(button);
            modals->Finish();
        });
    };
    // Each round edits a fresh copy of the one-step list, so the new step's index is 0 before and
    // 1 after.
    for (const auto& [button, at] :
         {std::pair{form->AddBeforeBT, 0}, std::pair{form->AddAfterBT, 1}}) {
        const fp::Sequence made = insert(button);
        ASSERT_EQ(made.size(), 2u);
        const fp::Step& inserted = made[std::size_t(at)];
        EXPECT_EQ(inserted.operation, 45);
        // 1000 is the default delay for an inserted step, the same value the delay dialog offers.
        EXPECT_EQ(inserted.pause, 1000);
        EXPECT_EQ(inserted.name, To1250(dialog->Node(45)->text(0)));
        // The built packets start with ESC "P", like the frames FramesSince collects.
        EXPECT_TRUE(inserted.packets.starts_with("\x1bP")) << inserted.packets;
        EXPECT_EQ(made[std::size_t(1 - at)], step);
    }
}

TEST_F(SequencesWindow, AnEmptyListTakesNoDeleteEditOrDelay) {
    const fp::Sequence left = InWindow({}, [&] {
        // An empty list still shows one empty row in the grid.
        EXPECT_EQ(form->SequencesSG->rowCount(), 1);
        form->SequencesSG->setCurrentCell(0, 0);
        shelltest::Click(form->DeleteBT);
        shelltest::Click(form->EditBT);
        shelltest::Settle();
        // The empty row takes no edits.
        EXPECT_FALSE(form->SequencesSG->item(0, 1)->flags() & Qt::ItemIsEditable);
    });
    EXPECT_TRUE(left.empty());
    // Delete and Edit on the empty row must open no window at all, not even one the script failed
    // to answer.
    EXPECT_TRUE(modals->unexpected.isEmpty()) << modals->unexpected.join("|").toStdString();
}

TEST_F(SequencesWindow, PausesComeFromTheGridAndTheDelayDialog) {
    const fp::Sequence steps{InfoStep(0), InfoStep(1)};
    const fp::Sequence edited = InWindow(steps, [&] {
        // Text that is not a number is refused, and the cell goes back to the step's 300.
        form->SequencesSG->item(0, 1)->setText(QStringLiteral("abc"));
        EXPECT_EQ(form->SequencesSG->item(0, 1)->text(), QStringLiteral("300"));
        form->SequencesSG->item(1, 1)->setText(QStringLiteral("77"));
        form->SequencesSG->item(1, 0)->setText(QStringLiteral("Zmieniona"));
        // The delay dialog offers 1000 in both rounds. "x" is refused and row 1 keeps its 77,
        // while 250 then sets every step's pause.
        for (const char* answer : {"x", "250"}) {
            modals->First([&](QWidget* delay) {
                EXPECT_EQ(delay->windowTitle(), QStringLiteral("Opóźnienie dla każdej sekwencji"));
                auto* edit = delay->findChild<QLineEdit*>(QStringLiteral("DelayED"));
                EXPECT_EQ(edit->text(), QStringLiteral("1000"));
                edit->setText(QString::fromLatin1(answer));
                ClickChild(delay, "OKBT");
            });
            shelltest::Click(form->DelaysBT);
            modals->Finish();
            if (answer[0] == 'x') {
                EXPECT_EQ(form->Steps()[1].pause, 77);
            }
        }
    });
    EXPECT_EQ(edited[0].pause, 250);
    EXPECT_EQ(edited[1].pause, 250);
    // The name edited in the grid is kept through the delay change and stored in the To1250 form.
    EXPECT_EQ(edited[1].name, To1250(QStringLiteral("Zmieniona")));
}

TEST_F(SequencesWindow, ShiftCtrlClickOnTheToolBarExportsTheTestScript) {
    const fp::Sequence steps{InfoStep(2)};
    const std::string file = dir / "Skrypt.tdf";
    InWindow(steps, [&] {
        modals->First([&](QWidget* save) {
            EXPECT_EQ(save->windowTitle(),
                      QStringLiteral("Do jakiego pliku zapisać skrypt testowy ?"));
            TypeFileName(save, file);
        });
        // Shift and Ctrl are held, and the click lands just inside the top right corner of the
        // tool bar panel.
        QTest::mouseClick(form->ToolbarPN, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                          QPoint(form->ToolbarPN->width() - 2, 2));
        modals->Finish();
    });
    // The file must match exactly what TestScriptText produces from the same steps.
    EXPECT_EQ(fptest::ReadText(file), fp::TestScriptText(steps));
}

TEST_F(SequencesWindow, RestoreSetsOnlyValuesAndPasswordsStayOutOfFiles) {
    QWidget page;
    auto* password = new QLineEdit(&page);
    password->setObjectName(QStringLiteral("PasswordED"));
    // With password echo mode, the edit's text is kept in the step but not written to files.
    password->setEchoMode(QLineEdit::Password);
    password->setText(QStringLiteral("tajne"));
    auto* combo = new QComboBox(&page);
    combo->setObjectName(QStringLiteral("KindCB"));
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->setCurrentIndex(1);
    const std::vector<fp::SequenceControl> captured = CapturePage(&page);
    ASSERT_EQ(captured.size(), 2u);

    // The step keeps the password for editing; its file does not.
    const fp::Step step{
        .name = "Kasjer", .pause = 0, .packets = {}, .operation = 0, .controls = captured};
    const std::string file = fp::SaveOperations({step});
    // The saved text of the operations file does not contain the password.
    EXPECT_EQ(file.find("tajne"), std::string::npos);
    password->clear();
    combo->setCurrentIndex(0);
    // Restoring from the step's own captured controls brings back both the password and the combo
    // index.
    RestorePage(&page, 0, captured);
    EXPECT_EQ(password->text(), QStringLiteral("tajne"));
    EXPECT_EQ(combo->currentIndex(), 1);
    // What a file brings back without the password leaves the edit as it is.
    password->setText(QStringLiteral("nowe"));
    // Controls loaded from the file carry no password, so the edit keeps the "nowe" it has now.
    RestorePage(&page, 0, fp::LoadOperations(file).at(0).controls);
    EXPECT_EQ(password->text(), QStringLiteral("nowe"));

    // A description naming other properties or an index out of range changes nothing else.
    const fp::SequenceControl hostile{
        .name = "KindCB",
        .definition =
            "object KindCB: TComboBox\r\n  Visible = False\r\n  Enabled = False\r\n"
            "  Text = 'x'\r\nend\r\n",
        .state = "ItemIndex = 9\r\nStyle = 2\r\n"};
    RestorePage(&page, 0, {hostile});
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_FALSE(combo->isHidden());
    // None of these take effect: the combo stays enabled and visible, and stays at index 1.
    EXPECT_EQ(combo->currentIndex(), 1);
}
