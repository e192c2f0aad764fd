#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "graphics/windows/graphics_windows.h"
#include "shell/main_window.h"
#include "tests/shell/gui_support.h"

namespace gfxtest {

// The program on fpsim's COM7 with the graphics windows installed.
class GraphicsWindowsTest : public shelltest::ShellTest {
protected:
    void Start(std::vector<std::string> simArgs = {"--tcp", "0"}) {
        StartSim(std::move(simArgs));
        StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
        fpservice::InstallGraphicsWindows(*program);
    }

    // Opens the window with its main window action, as the user does.
    template <typename Window>
    Window* OpenWindow(const char* action) {
        ClickAction(action);
        shelltest::Settle();
        auto* window = Main().findChild<Window*>();
        EXPECT_NE(window, nullptr) << action;
        if (window) {
            EXPECT_TRUE(window->isVisible()) << action;
        }
        return window;
    }

    void Press(QPushButton* button) {
        shelltest::Click(button);
        shelltest::Settle();
    }
    // Answers the next file or folder dialog with `path`, typed as the user types it.
    void AnswerFileDialog(const QString& path) {
        modals->Then([path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
        EXPECT_TRUE(modals->unexpected.isEmpty());
    }
};

}  // namespace gfxtest
