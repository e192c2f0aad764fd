// The sequence lists and the receipt generator are reached from the main window's menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "documents/windows/bgen_form.h"
#include "documents/windows/document_windows.h"
#include "sequences/windows/sequence_list_window.h"
#include "shell/main_window.h"
#include "tests/sequences/gui/sequences_fixture.h"

namespace {

// Adds helpers to the sequences fixture for choosing main-window menu actions and counting MDI
// windows.
class MainMenuTest : public seqtest::SequencesTest {
protected:
    template <typename Window>
    int Windows() {
        int count = 0;
        // Only sub-windows whose content widget is a Window are counted.
        for (auto* sub : Main().findChildren<QMdiSubWindow*>())
            count += dynamic_cast<Window*>(sub->widget()) != nullptr;
        return count;
    }
    void ChooseMenuItem(const char* action) {
        QAction* item = Main().Action(QString::fromLatin1(action));
        // When the action is missing, this ASSERT ends only this helper, and the calling test goes
        // on.
        ASSERT_NE(item, nullptr) << action;
        EXPECT_TRUE(item->isVisible()) << action;
        EXPECT_TRUE(item->isEnabled()) << action;
        // The click runs through the modal helper. Finish and Settle then let any dialogs and
        // queued events complete before the test looks at the windows.
        shelltest::ClickMenuItem(*modals, Main().menuBar(), item);
        modals->Finish();
        shelltest::Settle();
    }
};

TEST_F(MainMenuTest, SequencesAreInTheToolsMenu) {
    ChooseMenuItem("Seqac");
    EXPECT_FALSE(Main().findChildren<fpservice::TSequetionForm*>().isEmpty());
}

TEST_F(MainMenuTest, TheGeneratorIsANewDocument) {
    // The document windows are registered with the program before the generator action is chosen,
    // and the test expects exactly one TBGenForm afterwards.
    fpdocs::InstallDocumentWindows(*program);
    ChooseMenuItem("FileNewGenerator");
    EXPECT_EQ(Windows<fpdocs::TBGenForm>(), 1);
}

}  // namespace
