// "Sekwencje": lists of messages and operations files edited, kept in .lpr files and played
// against fpsim.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>

#include "core/framing.h"
#include "core/notation.h"
#include "documents/windows/bgen_form.h"
#include "documents/windows/document_windows.h"
#include "engine/tfs115.h"
#include "sequences/model/opr_file.h"
#include "sequences/windows/sequence_list_window.h"
#include "shell/main_window.h"
#include "shell/msg_dialog.h"
#include "tests/sequences/gui/sequences_fixture.h"
#include "tests/support/temp_dir.h"

using namespace fpservice;

namespace {

class SequenceListWindow : public seqtest::SequencesTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because dir, sim, modals and the main window come from it, and
        // the operations file below is written under dir.
        SequencesTest::SetUp();
        // The drawer command: one framed step that gets no reply.
        frame = fp::FrameForSend("1$d", fp::opt::ChecksumAndWrap, fp::ProtocolKind::Native);
        // Each test that lists "ops.opr" plays this single step, so the number of journal lines
        // equal to SequenceToText(frame) tells how many times the list reached that file.
        fp::SaveOperationsFile(dir / "lists/ops.opr",
                               {fp::Step{.name = "Info", .packets = frame, .operation = 27}});
    }

    // Triggers the main window's "Seqac" action and returns the last TSequetionForm found among
    // its children. The round-trip test relies on a second call returning the newly opened window
    // rather than the first one.
    TSequetionForm* OpenWindow() {
        Main().Action(QStringLiteral("Seqac"))->trigger();
        shelltest::Settle();
        auto windows = Main().findChildren<TSequetionForm*>();
        // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
        // returning void, and this one returns the window.
        EXPECT_FALSE(windows.isEmpty());
        return windows.isEmpty() ? nullptr : windows.back();
    }

    // The list is written to lists/test.lpr, so relative item names resolve against the lists
    // folder. "ops.opr" finds the file written in SetUp, and "../elsewhere.opr" points one level
    // up, into dir itself.
    TSequetionForm* WindowWith(const fp::SequenceList& list) {
        const std::string file = dir / "lists/test.lpr";
        fp::SaveSequenceListFile(file, list);
        TSequetionForm* window = OpenWindow();
        window->OpenList(QString::fromStdString(file));
        return window;
    }

    // The generator windows open in the main window (closed ones wait for deletion).
    std::vector<fpdocs::TBGenForm*> GeneratorWindows() {
        std::vector<fpdocs::TBGenForm*> forms;
        // Only sub-windows that are still visible count, so a generator window that was closed but
        // not yet deleted is not mistaken for an open one.
        for (auto* sub : Main().findChildren<QMdiSubWindow*>())
            if (auto* form = dynamic_cast<fpdocs::TBGenForm*>(sub->widget());
                form && sub->isVisible())
                forms.push_back(form);
        return forms;
    }

    int Count(const std::string& line) const {
        // Counts exact whole-line matches in the journal as it is at that moment, without waiting.
        // Tests that expect a new line first wait with sim->JournalCount and only then compare
        // with Count.
        return int(std::ranges::count(sim->Journal(), line));
    }

    // Plays from the first row; modal windows answered by the script.
    void Play(TSequetionForm* window) {
        window->SequencesSG->setCurrentCell(0, 0);
        shelltest::Click(window->PlayBT);
        // Finish is called only after the click, once the play has opened its modal windows and
        // the handlers queued with modals->Then have answered them. Settle then lets the events
        // the play queued run before the journal is read.
        modals->Finish();
        shelltest::Settle();
    }

    // The framed drawer command as it is sent. Tests turn it into journal text with
    // SequenceToText.
    std::string frame;
};

}  // namespace

TEST_F(SequenceListWindow, AMissingOperationsFileStopsThePlayWithBrakPliku) {
    std::filesystem::create_directories(dir / "lists");
    // The error mode is saved before the play so the test can check that stopping on the missing
    // file puts it back.
    const auto mode = Engine().ErrorMode();
    TSequetionForm* window = WindowWith({{fp::ListItemKind::Operations, "ops.opr", false},
                                         {fp::ListItemKind::Operations, "missing.opr", false},
                                         {fp::ListItemKind::Operations, "ops.opr", false}});
    const std::string shown = fp::SequenceToText(frame);
    // Counting from the current journal level keeps lines left by earlier activity out of the
    // comparison.
    const int before = Count(shown);
    modals->Then([&](QWidget* box) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Brak pliku"));
        EXPECT_TRUE(qobject_cast<QMessageBox*>(box)->informativeText().endsWith("missing.opr"));
        qobject_cast<QMessageBox*>(box)->accept();
    });
    Play(window);
    // Waits until the first ops.opr has been journalled. The exact count checked next also fails
    // if the third item, which follows the missing file, were played as well.
    sim->JournalCount(shown, before + 1);
    // Only the file before the missing one was played.
    EXPECT_EQ(Count(shown), before + 1);
    EXPECT_FALSE(window->Playing());
    EXPECT_TRUE(window->PlayBT->isEnabled());
    // The user's error handling is back.
    EXPECT_EQ(Engine().ErrorMode(), mode);
}

TEST_F(SequenceListWindow, AFileOutsideTheListsFolderIsPlayedOnlyWhenConfirmed) {
    fp::SaveOperationsFile(dir / "elsewhere.opr",
                           {fp::Step{.name = "Info", .packets = frame, .operation = 27}});
    TSequetionForm* window =
        WindowWith({{fp::ListItemKind::Operations, "../elsewhere.opr", false}});
    const std::string shown = fp::SequenceToText(frame);
    // The same window plays twice: first answered No, then Yes. Each round takes its own baseline,
    // so No must add zero lines and Yes exactly one.
    for (const bool yes : {false, true}) {
        const int before = Count(shown);
        modals->Then([&](QWidget* box) {
            auto* question = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(question, nullptr);
            EXPECT_TRUE(question->text().contains(QStringLiteral("elsewhere.opr")))
                << question->text().toStdString();
            shelltest::Click(question->button(yes ? QMessageBox::Yes : QMessageBox::No));
        });
        Play(window);
        // The test waits only in the Yes round, because in the No round there is no line to wait
        // for and the count is checked at once.
        if (yes) sim->JournalCount(shown, before + 1);
        EXPECT_EQ(Count(shown), before + (yes ? 1 : 0)) << yes;
    }
}

TEST_F(SequenceListWindow, EditingNeedsAListFile) {
    // No list file has been opened, so adding is disabled from the start.
    TSequetionForm* window = OpenWindow();
    EXPECT_FALSE(window->AddBT->isEnabled());
    modals->Then([&](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Błąd"));
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), QStringLiteral("Brak pliku"));
        qobject_cast<QMessageBox*>(box)->accept();
    });
    // Ticking the edit box without a list file shows the "Brak pliku" error, and the box is left
    // unticked.
    shelltest::Click(window->AllowEditChb);
    modals->Finish();
    EXPECT_FALSE(window->AllowEditChb->isChecked());
    EXPECT_FALSE(window->AddBT->isEnabled());
    // An empty list plays nothing and has no row to delete.
    EXPECT_FALSE(window->PlayBT->isEnabled());
    window->SequencesSG->setFocus();
    // The Delete key on the empty grid must neither fail nor change the list.
    QTest::keyClick(window->SequencesSG, Qt::Key_Delete);
    EXPECT_TRUE(window->List().empty());
}

TEST_F(SequenceListWindow, StepsAddedThroughTheWindowRoundTripRelativeToTheList) {
    // An empty list saved to a file, which is enough for editing to be allowed.
    TSequetionForm* window = WindowWith({});
    shelltest::Click(window->AllowEditChb);
    ASSERT_TRUE(window->AllowEditChb->isChecked());
    window->MsgMM->setPlainText(QStringLiteral("Włóż papier"));
    // AddBT appends the message typed in MsgMM as a message item.
    shelltest::Click(window->AddBT);
    // Index 1 is the type that yields an Operations item in the expected list below. RepeatChb
    // becomes that item's repeat flag.
    window->TypeCB->setCurrentIndex(1);
    window->RepeatChb->setChecked(true);
    modals->Then([&](QWidget* open) {
        EXPECT_EQ(open->windowTitle(), QStringLiteral("Lista operacji sterujących"));
        // The absolute path typed here is stored as "ops.opr", relative to the folder of the list.
        TypeFileName(open, dir / "lists/ops.opr");
    });
    // With row 0 current, InsertBT puts the new item before the message, which then moves to index
    // 1.
    window->SequencesSG->setCurrentCell(0, 0);
    shelltest::Click(window->InsertBT);
    modals->Finish();
    const fp::SequenceList expected = {{fp::ListItemKind::Operations, "ops.opr", true},
                                       {fp::ListItemKind::Message, "W\xb3\xf3\xbf papier", false}};
    EXPECT_EQ(window->List(), expected);
    // After the insertion the repeat box is cleared, and the list is marked unsaved until
    // SaveOperationsBT writes it.
    EXPECT_FALSE(window->RepeatChb->isChecked());
    EXPECT_FALSE(window->Saved());
    EXPECT_EQ(window->SequencesSG->item(0, 0)->text(), QStringLiteral("Operacje"));
    // Column 0 shows the kind and column 2 shows the repeat flag as "Tak".
    EXPECT_EQ(window->SequencesSG->item(0, 2)->text(), QStringLiteral("Tak"));

    modals->Then([&](QWidget* save) {
        EXPECT_EQ(save->windowTitle(), QStringLiteral("Lista sekwencji"));
        TypeFileName(save, dir / "lists/saved.lpr");
    });
    shelltest::Click(window->SaveOperationsBT);
    modals->Finish();
    EXPECT_TRUE(window->Saved());
    // A second window reads saved.lpr from disk, so the check covers the file itself and not the
    // first window's memory.
    TSequetionForm* other = OpenWindow();
    ASSERT_NE(other, window);
    other->OpenList(QString::fromStdString(dir / "lists/saved.lpr"));
    EXPECT_EQ(other->List(), expected);
}

TEST_F(SequenceListWindow, StopDuringAMessageEndsThePlayAndCannotStartASecond) {
    TSequetionForm* window = WindowWith({{fp::ListItemKind::Message, "Czekaj", false},
                                         {fp::ListItemKind::Operations, "ops.opr", false}});
    const std::string shown = fp::SequenceToText(frame);
    const int before = Count(shown);
    bool playEnabled = true;
    bool messageShown = false;
    // Using the window as the timer's context drops the callback if the window is destroyed. The
    // timer fires while the play is waiting in the message dialog, which messageShown records.
    QTimer::singleShot(100, window, [&] {
        messageShown = program->MessageDialog().isVisible();
        shelltest::Click(window->StopBT);
        // Play again at once: refused while the first play winds down.
        playEnabled = window->PlayBT->isEnabled();
        // The slot is called directly, past the disabled button, so the refusal is checked in the
        // handler itself and not just by the button's state.
        window->PlayBTClick();
    });
    Play(window);
    EXPECT_TRUE(messageShown);
    EXPECT_FALSE(playEnabled);
    EXPECT_FALSE(window->Playing());
    EXPECT_FALSE(program->MessageDialog().isVisible());
    // Stopping during the message keeps the following ops.opr from being sent.
    EXPECT_EQ(Count(shown), before);
    EXPECT_TRUE(window->PlayBT->isEnabled());
}

TEST_F(SequenceListWindow, EditingAFileOutsideTheListsFolderAsksFirst) {
    fp::SaveOperationsFile(dir / "elsewhere.opr",
                           {fp::Step{.name = "Info", .packets = frame, .operation = 27}});
    TSequetionForm* window =
        WindowWith({{fp::ListItemKind::Operations, "../elsewhere.opr", false}});
    shelltest::Click(window->AllowEditChb);
    // A click in column 1 of row 0 selects that item, which is what enables SeqDetailsBt.
    const QRect row = window->SequencesSG->visualItemRect(window->SequencesSG->item(0, 1));
    QTest::mouseClick(window->SequencesSG->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_TRUE(window->SeqDetailsBt->isEnabled());
    // The No round must not open the steps editor. The Yes round must open it, and it must be the
    // fixture's SequencesForm.
    for (const bool yes : {false, true}) {
        bool edited = false;
        modals->Then([&](QWidget* box) {
            auto* question = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(question, nullptr);
            // Unlike the play question, this one names the full path of the file in dir.
            EXPECT_TRUE(question->text().contains(QString::fromStdString(dir / "elsewhere.opr")))
                << question->text().toStdString();
            shelltest::Click(question->button(yes ? QMessageBox::Yes : QMessageBox::No));
        });
        if (yes) {
            // The handler is queued only in the Yes round, so in the No round an editor appearing
            // unexpectedly would find no answer.
            modals->Then([&](QWidget* steps) {
                edited = steps == form;
                ClickChild(steps, "CancelBT");
            });
        }
        shelltest::Click(window->SeqDetailsBt);
        modals->Finish();
        EXPECT_EQ(edited, yes);
    }
}

TEST_F(SequenceListWindow, AGeneratorStepPrintsItsReceiptsAndClosesItsWindow) {
    // The generator window has to be installed before a Generator item can be played or edited.
    fpdocs::InstallDocumentWindows(*program);
    std::filesystem::create_directories(dir / "lists");
    // One line and Copies=2. The test expects two receipts from this file.
    fptest::WriteText(dir / "lists/gen.pgr",
                      "[Lines]\r\nOption=0\r\nLines=1\r\n\r\n[Sending]\r\nCopies=2\r\n\r\n"
                      "[Database]\r\n11=Chleb\r\n12=A\r\n13=3.50\r\nLinesCount=1\r\n");
    TSequetionForm* window = WindowWith({{fp::ListItemKind::Generator, "gen.pgr", false},
                                         {fp::ListItemKind::Operations, "ops.opr", false}});
    // Read with the same arguments as after the play, so the difference counts only the receipts
    // from this play.
    const int receipts = sim->JournalCount("$h", 0, 0);
    const std::string shown = fp::SequenceToText(frame);
    const int before = Count(shown);
    Play(window);
    // The ops.opr frame comes after the generator step, so once it has been journalled, both
    // receipts must already be in.
    sim->JournalCount(shown, before + 1);
    // Both receipts went out before the next step, and the generator's window is gone.
    EXPECT_EQ(sim->JournalCount("$h", 0, 0) - receipts, 2);
    // Settle lets the generator's window finish closing before the visible sub-windows are
    // counted.
    shelltest::Settle();
    EXPECT_TRUE(GeneratorWindows().empty());
}

TEST_F(SequenceListWindow, EditingAGeneratorStepOpensItsWindowOnTheFile) {
    fpdocs::InstallDocumentWindows(*program);
    std::filesystem::create_directories(dir / "lists");
    fptest::WriteText(dir / "lists/gen.pgr",
                      "[Database]\r\n11=Chleb\r\n12=A\r\n13=3.50\r\nLinesCount=1\r\n");
    TSequetionForm* window = WindowWith({{fp::ListItemKind::Generator, "gen.pgr", false}});
    shelltest::Click(window->AllowEditChb);
    const QRect row = window->SequencesSG->visualItemRect(window->SequencesSG->item(0, 1));
    // A click in row 0 selects the generator item so its details can be opened.
    QTest::mouseClick(window->SequencesSG->viewport(), Qt::LeftButton, {}, row.center());
    ASSERT_TRUE(window->SeqDetailsBt->isEnabled());
    shelltest::Click(window->SeqDetailsBt);
    shelltest::Settle();
    const auto forms = GeneratorWindows();
    ASSERT_EQ(forms.size(), 1u);
    // The window is opened on the list's gen.pgr, and its title is the file name.
    EXPECT_EQ(forms.front()->windowTitle(), "gen.pgr");
    // Editing sends nothing.
    EXPECT_EQ(sim->JournalCount("$h", 0, 0), 0);
}

// The list's message window grows with its message, and a message taller than the screen
// scrolls instead of being cut.
TEST_F(SequenceListWindow, TheMessageWindowShowsLongMessagesWhole) {
    QString paragraph;
    // Twelve sentences make one long paragraph that wraps onto many label lines.
    for (int i = 0; i < 12; ++i) paragraph += QStringLiteral("Wymień rolkę papieru w drukarce. ");
    // Six paragraphs must fit on screen whole. Two hundred paragraphs must be taller than the
    // screen, so the message has to scroll.
    for (int lines : {6, 200}) {
        QStringList message;
        for (int i = 0; i < lines; ++i) message << paragraph;
        modals->Then([lines](QWidget* window) {
            auto* label = window->findChild<QLabel*>("MessageLabel");
            auto* scroll = window->findChild<QScrollArea*>("MessageScroll");
            ASSERT_NE(scroll, nullptr);
            // The label has all the height its wrapped text needs.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << lines;
            if (lines == 6)
                EXPECT_EQ(label->visibleRegion().boundingRect(), label->rect()) << "clipped";
            else
                EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
            // ConfirmCB is ticked before OkBtn is clicked to close the dialog.
            shelltest::Click(window->findChild<QCheckBox*>("ConfirmCB"));
            shelltest::Click(window->findChild<QPushButton*>("OkBtn"));
        });
        // The dialog is shown directly on the program's message dialog, without any list or play.
        program->MessageDialog().ShowModal(message.join(QStringLiteral("\n")));
        modals->Finish();
    }
}

TEST_F(SequenceListWindow, SaveOffersTheFileNowaListaNamed) {
    TSequetionForm* window = OpenWindow();
    const std::string named = dir / "lists/nowa.lpr";
    // NewBT asks for the new list's file, and this handler names it nowa.lpr.
    modals->Then([named](QWidget* dialog) { TypeFileName(dialog, named); });
    shelltest::Click(window->NewBT);
    modals->Finish();
    QString offered;
    modals->Then([&offered](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        offered =
            qobject_cast<QFileDialog*>(dialog)->directory().absolutePath() + "/" + name->text();
        // Return accepts the offered name unchanged, so the file existing afterwards proves that
        // the save used it.
        QTest::keyClick(name, Qt::Key_Return);
    });
    shelltest::Click(window->SaveOperationsBT);
    modals->Finish();
    EXPECT_EQ(offered.toStdString(), named);
    EXPECT_TRUE(std::filesystem::exists(named));
}
