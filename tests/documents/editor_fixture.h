#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "core/regional.h"
#include "documents/windows/document_windows.h"
#include "engine/tfs115.h"
#include "shell/main_window.h"
#include "tests/shell/gui_support.h"

namespace doctest {

using shelltest::Click;
using shelltest::Settle;

inline const std::string kCom7 = "CurrPort=COM7\r\nCurrPC2Port=Brak\r\n";

// The program with its document windows against fpsim.
class EditorTest : public shelltest::ShellTest {
protected:
    void Start(std::vector<std::string> simArgs = {"--tcp", "0"}, bool overTcp = false) {
        // Amounts shown with the separator of a Polish desktop.
        fp::RegionalSettings::Current().decimalSeparator = ',';
        fp::RegionalSettings::Current().dateSeparator = '-';
        fp::RegionalSettings::Current().shortDateFormat = "yyyy-MM-dd";
        StartSim(std::move(simArgs));
        StartProgram(overTcp ? "CurrPort=TCP/IP\r\nIP=127.0.0.1\r\nTCPPort=" +
                                   std::to_string(sim->TcpPort()) + "\r\nCurrPC2Port=Brak\r\n"
                             : kCom7);
        fpdocs::InstallDocumentWindows(*program);
        Settle();
    }

    QWidget* Active() {
        QMdiSubWindow* window = Main().DocumentArea()->activeSubWindow();
        return window ? window->widget() : nullptr;
    }
    template <class T>
    T* ActiveAs() {
        return dynamic_cast<T*>(Active());
    }

    // Types into a cell as the user does: a double click opens its editor, Return ends it.
    static void TypeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
        table->scrollTo(table->model()->index(row, column));
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>()) {
            if (e->isVisible()) editor = e;
        }
        ASSERT_NE(editor, nullptr) << "no cell editor";
        editor->selectAll();
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        Settle();
    }

    // Key presses for every character, Polish letters included.
    static void TypeText(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }

    // Answers the next file dialog with this path, in the filter at `filter`.
    void ChooseFile(const std::string& path, int filter = 0) {
        modals->Then([path, filter](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(dialog->nameFilters().value(filter));
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(QString::fromStdString(path));
            QTest::keyClick(name, Qt::Key_Return);
        });
    }

    // "Plik" > "Otwórz" with a file; its extension says which editor opens it.
    void OpenFile(const std::string& path) {
        ChooseFile(path);
        ClickAction("FileOpen");
        modals->Finish();
        Settle();
    }

    // Presses Esc in `window` once the printer's journal holds `part`, while the engine waits
    // on the link (the status panel says "(Esc-STOP)"); the question that follows is answered
    // "Tak".
    void EscOnceJournalHas(QWidget* window, const std::string& part) {
        escWatch.setInterval(5);
        auto* panel = Main().findChild<QLabel*>("StatusPanel");
        QObject::connect(&escWatch, &QTimer::timeout, window, [this, window, panel, part] {
            if (!panel->text().contains("Esc-STOP") || sim->JournalCount(part, 1, 0) == 0) return;
            escWatch.stop();
            QTest::keyClick(window, Qt::Key_Escape);
        });
        modals->Then([](QWidget* box) { Click(shelltest::BoxButton(box, "Tak")); });
        escWatch.start();
    }

    // Every button and edit of the active editor, scrolled to as the user would, shows inside
    // the document area; the names of those that do not.
    QStringList CutOffControls() {
        QMdiArea* area = Main().DocumentArea();
        QStringList cut;
        QWidget* editor = Active();
        if (!editor) return {"<no editor>"};
        QList<QWidget*> controls;
        for (QWidget* w : editor->findChildren<QAbstractButton*>()) controls << w;
        for (QWidget* w : editor->findChildren<QLineEdit*>()) controls << w;
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(editor) || control->objectName().isEmpty()) continue;
            for (QWidget* up = control->parentWidget(); up && up != area; up = up->parentWidget()) {
                if (auto* scroll = qobject_cast<QScrollArea*>(up))
                    scroll->ensureWidgetVisible(control);
            }
            Settle();
            const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
            if (!area->viewport()->rect().contains(shown)) cut << control->objectName();
        }
        return cut;
    }

    std::string StatusLine(const std::string& prefix) {
        for (const std::string& line : Engine().ReadStatus()) {
            if (line.starts_with(prefix)) return line;
        }
        return "<missing " + prefix + ">";
    }

    QTimer escWatch;
};

}  // namespace doctest
