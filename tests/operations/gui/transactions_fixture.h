#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <sstream>

#include "tests/operations/gui/operations_fixture.h"

namespace optest {

// The dialog against fpsim, with what fpsim prints kept in a paper file.
class TransactionsTest : public OperationsTest {
protected:
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        fp::RegionalSettings::Current().decimalSeparator = ',';
        StartSim({"--tcp", "0", "--paper", PaperPath()});
        QFile::remove(fpservice::FrameSettingsFilePath());
        StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
        dialog = fpservice::InstallOperationsDialog(*program);
        ClickAction("FPOperations");
        Engine().OutputDecimalSeparator = '.';
    }

    std::string PaperPath() const { return dir.Path() + "/paper.txt"; }
    std::string Paper() const {
        std::ifstream in(PaperPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Waits until fpsim's paper shows `text`; sends are not answered, so the printout may
    // come a moment after the click.
    bool PaperShows(const std::string& text, int timeoutMs = 5000) const {
        QElapsedTimer timer;
        timer.start();
        while (Paper().find(text) == std::string::npos) {
            if (timer.elapsed() > timeoutMs) return false;
            QTest::qWait(20);
        }
        return true;
    }

    // Types into an edit as the user does: focus, select all, keys.
    // Keys go to the active window only: the dialog is made active before typing.
    static void Activate(QWidget* widget) {
        QWidget* window = widget->window();
        if (window->isActiveWindow()) return;
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 2000));
    }

    void Type(QLineEdit* edit, const QString& text) {
        Activate(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        KeysInto(edit, text);
    }
    void KeysInto(QWidget* edit, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
                continue;
            }
            // A letter from the keyboard's layout: the event carries only its text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &release);
        }
    }

    // Types into a grid cell as the user does: the cell is chosen, the first key opens its
    // editor, Enter closes it.
    void TypeCell(QTableWidget* grid, int row, int column, const QString& text) {
        Activate(grid);
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        shelltest::Settle();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor)) << text.toStdString();
        editor->selectAll();
        KeysInto(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor goes before the next cell is typed.
        shelltest::Settle();
        ASSERT_TRUE(grid->item(row, column)) << text.toStdString();
        ASSERT_EQ(grid->item(row, column)->text(), text);
    }
    void TypeRow(QTableWidget* grid, int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column)
            if (!cells[column].isEmpty()) TypeCell(grid, row, column, cells[column]);
    }

    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
        modals->messages.clear();
    }
};

}  // namespace optest
