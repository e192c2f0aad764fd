// The play list window against fpsim: entries typed in the entry dialog are sent with the
// list's settings, a waiting time that is no number sends nothing, the list is kept in a file
// and the printer's entries are removed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>

#include "graphics/windows/advert_editor_window.h"
#include "graphics/windows/advert_play_list_window.h"
#include "tests/graphics/gui/windows_fixture.h"

using fpservice::gfxwin::TCommercialEditorForm;
using fpservice::gfxwin::TPlayListForm;
using fpservice::gfxwin::TPlayListItemForm;

namespace {

// Opens the play list through the advertisement editor, where the list form is created as a child;
// each test then drives that form as an ordinary shown window.
class PlayListWindow : public gfxtest::GraphicsWindowsTest {
protected:
    void SetUp() override {
        GraphicsWindowsTest::SetUp();
        Start();
        auto* editor = OpenWindow<TCommercialEditorForm>("AdvEditor");
        // The editor shows it modally; the test closes that showing and works in it directly.
        modals->Then([](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Lista odtwarzania"));
            // Closing ends the modal showing, but the form stays a child of the editor, which the
            // findChild lookup below relies on.
            w->close();
        });
        Press(editor->PlayListBT);
        modals->Finish();
        window = editor->findChild<TPlayListForm*>();
        ASSERT_NE(window, nullptr);
        // Shown again without a modal loop, so button presses in the tests return at once.
        window->show();
    }
    // Fills the next entry dialog; `clip` that is no number is refused and the dialog cancelled.
    void AddEntry(const QString& clip, std::array<bool, 7> days, const QString& count) {
        // Captures by value because the handler runs later, when Press opens the entry dialog.
        modals->Then([=](QWidget* w) {
            auto* form = qobject_cast<TPlayListItemForm*>(w);
            ASSERT_NE(form, nullptr);
            // Every new entry dialog starts with an empty clip number.
            EXPECT_TRUE(form->ClipNoEd->text().isEmpty());
            form->ActiveChb->setChecked(true);
            form->ClipNoEd->setText(clip);
            form->DateFromEd->setDate(QDate(2024, 3, 5));
            form->TimeFromEd->setTime(QTime(8, 5, 0));
            form->DateToEd->setDate(QDate(2024, 12, 31));
            form->TimeToEd->setTime(QTime(20, 0, 0));
            form->CountEd->setText(count);
            for (int d = 0; d < 7; ++d) form->DayChb[d]->setChecked(days[std::size_t(d)]);
            shelltest::Click(form->OkButton);
            // OK refused a value and left the dialog open; cancelling closes it without adding an
            // entry.
            if (form->isVisible()) shelltest::Click(form->CancelButton);
        });
        Press(window->AddButton);
        modals->Finish();
    }
    TPlayListForm* window = nullptr;
};

TEST_F(PlayListWindow, EntriesAndSettingsAreSentCheckedFirstAndKeptInAFile) {
    AddEntry(QStringLiteral("2"), {true, false, true, false, false, false, true},
             QStringLiteral("3"));
    // Clip "x" is refused and the dialog cancelled, so only two rows come out of the three calls.
    AddEntry(QStringLiteral("x"), {}, QStringLiteral("1"));
    EXPECT_EQ(modals->messages,
              QStringList{QStringLiteral("\"x\" nie jest poprawną liczbą całkowitą.")});
    modals->messages.clear();
    AddEntry(QStringLiteral("1"), {}, QStringLiteral("raz"));  // plays once
    ASSERT_EQ(window->Grid->rowCount(), 2);
    // Column 1 holds the clip number; row 0 is the first entry added, clip 2.
    EXPECT_EQ(window->Grid->item(0, 1)->text(), QStringLiteral("2"));

    // These settings are sent with the list and later compared after the file is read back.
    window->ActiveChb->setChecked(true);
    window->DateFromEd->setDate(QDate(2024, 1, 2));
    window->TimeFromEd->setTime(QTime(3, 4, 5));
    window->DateToEd->setDate(QDate(2025, 6, 7));
    window->TimeToEd->setTime(QTime(8, 9, 10));
    window->DisplayRefreshEd->setValue(100);
    window->DisplayEfterTimeEd->setText(QStringLiteral("pół"));
    Press(window->SendButton);
    modals->Finish();
    EXPECT_EQ(modals->messages,
              QStringList{QStringLiteral("\"pół\" nie jest poprawną liczbą całkowitą.")});
    EXPECT_EQ(sim->Control("adverts"), "adverts: none");  // nothing half-sent
    modals->messages.clear();

    window->DisplayEfterTimeEd->setText(QStringLiteral("30"));
    Press(window->SendButton);
    ExpectNoMessages();
    // Entries go out before the list settings, in grid order, and only after every value in the
    // window has been read.
    EXPECT_EQ(sim->Control("adverts"),
              "adverts: entry 0 1/0/2/24/3/5/8/5/0/24/12/31/20/0/0/69/3/0; "
              "entry 1 1/1/1/24/3/5/8/5/0/24/12/31/20/0/0/0/1/0; "
              "list 1/30/24/1/2/3/4/5/25/6/7/8/9/10/1/100/0");

    const QString path = QString::fromStdString(dir / "lista.pls");
    AnswerFileDialog(path);
    Press(window->SaveBT);
    modals->Finish();
    // New empties the grid; the waiting time is set to 0 so that reading 30 back shows the file
    // restored it.
    Press(window->NewButton);
    window->DisplayEfterTimeEd->setText(QStringLiteral("0"));
    EXPECT_EQ(window->Grid->rowCount(), 0);
    AnswerFileDialog(path);
    Press(window->LoadBT);
    modals->Finish();
    ExpectNoMessages();
    EXPECT_EQ(window->Grid->rowCount(), 2);
    EXPECT_EQ(window->DisplayEfterTimeEd->text(), QStringLiteral("30"));
    EXPECT_EQ(window->DisplayRefreshEd->value(), 100);

    // Cells are edited in place; a value that does not read is shown and the cell restored.
    window->Grid->item(0, 1)->setText(QStringLiteral("4"));
    window->Grid->item(0, 7)->setCheckState(Qt::Unchecked);  // Monday
    window->Grid->item(0, 4)->setText(QStringLiteral("09:30:00"));
    // February 30 is no date, so a message is shown and the cell reverts to the start date set in
    // AddEntry.
    window->Grid->item(0, 2)->setText(QStringLiteral("2024-02-30"));
    modals->Finish();
    shelltest::Settle();
    EXPECT_EQ(modals->messages,
              QStringList{QStringLiteral("\"2024-02-30\" nie jest poprawną datą (RRRR-MM-DD).")});
    modals->messages.clear();
    EXPECT_EQ(window->Grid->item(0, 2)->text(), QStringLiteral("2024-03-05"));
    // The model took the three valid edits: clip 4, Monday (day index 0) cleared and start 9:30.
    const auto edited = window->List().entries[0];
    EXPECT_EQ(edited.clipNo, 4);
    EXPECT_FALSE(edited.days[0]);
    EXPECT_EQ(edited.start.hour, 9);
    EXPECT_EQ(edited.start.minute, 30);

    // DelButton removes the current row.
    window->Grid->setCurrentCell(0, 0);
    Press(window->DelButton);
    EXPECT_EQ(window->Grid->rowCount(), 1);

    Press(window->EditButton);  // "Usuń pozycje z kasy"
    ExpectNoMessages();
    // Only the printer's entries are removed; the list settings sent earlier remain.
    EXPECT_EQ(sim->Control("adverts"), "adverts: list 1/30/24/1/2/3/4/5/25/6/7/8/9/10/1/100/0");
}

}  // namespace
