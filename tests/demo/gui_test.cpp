// The window offscreen, driven through its widgets, over the recording library.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "core/ini_file.h"
#include "demo/code_view.h"
#include "demo/demo_settings.h"
#include "demo/main_window.h"
#include "demo/port_config_editor.h"
#include "tests/printerlib/recording_printer.h"
#include "tests/support/temp_dir.h"

namespace fpdemo {
namespace {

// Closes every modal box that opens while it lives, counting them.
class ModalCloser {
public:
    // A modal box blocks the test inside its own event loop, so a 10 ms timer checks from within
    // that loop and closes whatever modal widget is active. Polling ends when the closer is
    // destroyed, because the timer is a member.
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++closed;
                box->close();
            }
        });
        timer_.start(10);
    }
    // The number of boxes closed so far. Tests compare it with 1 to prove that exactly one box
    // appeared.
    int closed = 0;

private:
    QTimer timer_;
};

class Window : public ::testing::Test {
protected:
    // The raw pointer is taken before the library is moved into the window, since `library` is
    // empty after the move. `fp` stays valid only while the returned window lives. `openFails` is
    // copied into the library before the window gets it, so start-up already sees the failure. The
    // window is shown and exposed before FormActivate so that its widgets have geometry for the
    // clicks that follow.
    std::unique_ptr<TAXOFiscalPrinterLibTest> Open() {
        auto library = std::make_unique<fplib::RecordingFiscalPrinter>();
        fp = library.get();
        fp->openFails = openFails;
        auto window = std::make_unique<TAXOFiscalPrinterLibTest>(
            std::move(library), settings, FPDEMO_SOURCE_FILE, dir / "editor.ini");
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->FormActivate();
        return window;
    }

    // Where the expand arrow left of a row's caption is.
    static QPoint Arrow(QTreeWidget* tree, QTreeWidgetItem* item) {
        // The x coordinate lies half an indentation left of the caption's left edge. For example,
        // a caption starting at 40 with an indentation of 20 gives x = 30.
        const QRect caption = tree->visualItemRect(item);
        return {caption.left() - tree->indentation() / 2, caption.center().y()};
    }

    // Opens the item's groups by their arrows, outermost first, and brings it into view.
    static void Reveal(QTreeWidget* tree, QTreeWidgetItem* item) {
        std::vector<QTreeWidgetItem*> groups;
        // Ancestors are collected innermost first and then walked in reverse. An inner group has
        // no row on screen until every group above it is open.
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) groups.push_back(p);
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if ((*group)->isExpanded()) continue;
            // Scrolling and then processing events lets visualItemRect reflect the scrolled layout
            // before the arrow position is computed.
            tree->scrollToItem(*group);
            QApplication::processEvents();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, Arrow(tree, *group));
            // A failed ASSERT here returns only from this helper, and the calling test carries on.
            ASSERT_TRUE((*group)->isExpanded()) << (*group)->text(0).toStdString();
        }
        tree->scrollToItem(item);
        QApplication::processEvents();
    }

    // Clicks the centre of the command's row, which is how the window is told to run it. A name
    // that is not in the tree fails at once and nothing is clicked.
    void Press(TAXOFiscalPrinterLibTest& w, const std::string& method) {
        QTreeWidgetItem* item = w.FindItem(method);
        ASSERT_NE(item, nullptr) << method;
        Reveal(w.Tree(), item);
        const QRect rect = w.Tree()->visualItemRect(item);
        QTest::mouseClick(w.Tree()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Drags the handle between the tree and the tabs by `dx` pixels.
    static void DragSplitter(QSplitter* splitter, int dx) {
        // Index 1 is the handle between the first and second widgets.
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint from = handle->rect().center();
        // Events go straight to the handle with both local and global positions. The release
        // reports NoButton held because the button is up by then.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, held, {});
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // A single move of `dx` pixels. A negative value narrows the tree: a 300-pixel tree with a
        // target of 120 gives dx = -180.
        send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::NoButton);
    }

    static void Click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // Opens the list and walks to the entry with the keyboard, as a user picks one (a click
    // right after the list opens is taken for the one that opened it).
    static void Pick(QComboBox* list, const QString& entry) {
        // The index is looked up first, so a missing entry fails before the list is opened.
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        Click(list);
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, Qt::Key_Home);
        // Home goes to the first row, then one Down per index. An index of 2 gives Home, Down,
        // Down, Return.
        for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // QTRY_VERIFY keeps processing events until the popup has hidden.
        QTRY_VERIFY(!view->isVisible());
        EXPECT_EQ(list->currentText(), entry);
    }

    // Selects the box's text and types over it.
    static void TypeInto(QComboBox* box, const QString& text) {
        // The click gives focus and Ctrl+A selects all, so the typed text replaces the old text.
        // This needs an editable box, because lineEdit() is only set on one.
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box->lineEdit(), text);
    }

    static void ClickTab(TAXOFiscalPrinterLibTest& w, int index) {
        QTabBar* tabs = w.Pages()->tabBar();
        // Clicking the tab's rectangle, rather than setting the index, makes the tab bar's own
        // click handling run.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // The tool button on the log tab that shows this text.
    static QToolButton* LogButton(TAXOFiscalPrinterLibTest& w, const QString& text) {
        // Searches every tool button below the log pane's parent and returns the first one whose
        // text matches, or null. Click then fails its assertion on null.
        for (QToolButton* button :
             w.TransmissionLog()->parentWidget()->findChildren<QToolButton*>()) {
            if (button->text() == text) return button;
        }
        return nullptr;
    }

    // `dir` must be declared before `settings`, because members are initialised in declaration
    // order and `settings` is built from it.
    fptest::TempDir dir;
    // The settings file sits in a subfolder, and the restore test expects the log folder to be
    // that subfolder.
    std::string settings = dir / "fpdemo/fpdemo.ini";
    // Set this before Open to make the recording library fail to open the port.
    bool openFails = false;
    fplib::RecordingFiscalPrinter* fp = nullptr;
};

TEST_F(Window, ClickingACommandRunsItAndShowsItsSource) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "AXOFiscalPrinterLib 1.0 Demo");
    EXPECT_TRUE(w->FullSource()->toPlainText().startsWith("unit AXOFiscalPrinterLibDemoForm;"));
    // The calls made at start-up are cleared, so the list below holds only those from the press:
    // open the port, clear the log, run the command, close the port.
    fp->calls.clear();

    Press(*w, "ReadClock");
    EXPECT_EQ(w->Memo()->toPlainText(), "ReadClock:\n   2024-05-17 09:30\n: OK");
    EXPECT_TRUE(w->MethodSource()->toPlainText().startsWith(
        "procedure TAXOFiscalPrinterLibTest.ReadClock;\n"));
    EXPECT_EQ(fp->calls, (std::vector<std::string>{"Active=true", "ClearTransmissionLog()",
                                                   "ReadClock()", "Active=false"}));
    // Running the command also leaves its row as the tree's current item.
    EXPECT_EQ(w->Tree()->currentItem(), w->FindItem("ReadClock"));
}

TEST_F(Window, AForwardingCommandShowsTheRoutineItCalls) {
    auto w = Open();
    // This handler only forwards to ReadPrinterInfo, so the source pane shows that routine and the
    // memo is headed by its name.
    Press(*w, "ReadPrinterInfo_PrintoutInfo");
    EXPECT_TRUE(w->MethodSource()->toPlainText().startsWith(
        "procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo(AInfoType: TOleEnum);"));
    EXPECT_TRUE(w->Memo()->toPlainText().startsWith("ReadPrinterInfo:\n"));
}

TEST_F(Window, AGroupClearsBothPanesAndRunsNothing) {
    auto w = Open();
    // Running a command first fills the panes, so finding them empty afterwards proves the group
    // click cleared them.
    Press(*w, "Receipt1");
    ASSERT_FALSE(w->Memo()->toPlainText().isEmpty());
    fp->calls.clear();
    QTreeWidgetItem* group = w->FindItem("Receipt1")->parent();
    QTest::mouseClick(w->Tree()->viewport(), Qt::LeftButton, {},
                      w->Tree()->visualItemRect(group).center());
    EXPECT_TRUE(w->Memo()->toPlainText().isEmpty());
    EXPECT_TRUE(w->MethodSource()->toPlainText().isEmpty());
    EXPECT_TRUE(fp->calls.empty());
}

// The arrow left of a group's caption is part of its row: pressing it clears the panes too.
TEST_F(Window, AGroupsExpandArrowClearsBothPanes) {
    auto w = Open();
    Press(*w, "Receipt1");
    ASSERT_FALSE(w->Memo()->toPlainText().isEmpty());
    fp->calls.clear();
    QTreeWidgetItem* group = w->FindItem("Receipt1")->parent();
    ASSERT_TRUE(group->isExpanded());
    // The arrow both collapses the group and makes it the current item, without calling the
    // library.
    QTest::mouseClick(w->Tree()->viewport(), Qt::LeftButton, {}, Arrow(w->Tree(), group));
    EXPECT_TRUE(w->Memo()->toPlainText().isEmpty());
    EXPECT_TRUE(w->MethodSource()->toPlainText().isEmpty());
    EXPECT_TRUE(fp->calls.empty());
    EXPECT_FALSE(group->isExpanded());
    EXPECT_EQ(w->Tree()->currentItem(), group);
}

// A narrow tree shows long captions whole and scrolls sideways to them.
TEST_F(Window, LongCaptionsAreShownWholeWithAHorizontalScrollBar) {
    auto w = Open();
    QTreeWidgetItem* item = w->FindItem("ReadPrinterInfo_PrnFiscalMemoryInfo3");
    ASSERT_NE(item, nullptr);
    Reveal(w->Tree(), item);
    auto* splitter = qobject_cast<QSplitter*>(w->Tree()->parentWidget());
    ASSERT_NE(splitter, nullptr);
    // The drag aims for a tree about 120 pixels wide, and the assertion allows up to 130. The new
    // width must also be in the settings file straight away.
    DragSplitter(splitter, 120 - w->Tree()->width());
    QApplication::processEvents();
    ASSERT_LE(w->Tree()->width(), 130);
    EXPECT_EQ(fp::IniFile(settings).ReadInteger(kSettingsSection, "CommandsTreeWidth", 0),
              w->Tree()->width());
    // The row must be at least as wide as its caption's text, so long captions are not cut short
    // and the tree scrolls sideways instead.
    const int captionWidth = w->Tree()->fontMetrics().horizontalAdvance(item->text(0));
    EXPECT_GE(w->Tree()->visualItemRect(item).width(), captionWidth);
    EXPECT_GT(w->Tree()->horizontalScrollBar()->maximum(), 0);

    // A press right of a short caption still takes its row.
    fp->calls.clear();
    QTreeWidgetItem* clock = w->FindItem("ReadClock");
    Reveal(w->Tree(), clock);
    const QRect rect = w->Tree()->visualItemRect(clock);
    // The press lands near the viewport's right edge, well past the end of the "ReadClock"
    // caption, yet it still runs that command exactly once.
    QTest::mouseClick(w->Tree()->viewport(), Qt::LeftButton, {},
                      QPoint(w->Tree()->viewport()->width() - 2, rect.center().y()));
    EXPECT_EQ(fp->CallsNamed("ReadClock").size(), 1u);
    EXPECT_EQ(w->Tree()->currentItem(), clock);
}

TEST_F(Window, TheLogTabsButtonsKeepTheirCaptions) {
    auto w = Open();
    // The tab at index 3 holds the log pane and its buttons.
    ClickTab(*w, 3);
    for (const QString caption : {"Show...", "Refresh", "Clear"}) {
        EXPECT_NE(LogButton(*w, caption), nullptr) << caption.toStdString();
    }
    // The temporary stream writes and closes at the end of the statement, so the file is complete
    // before Show reads it.
    std::ofstream(w->Printer().TransmissionLogFileName()) << "> <BEL>\n";
    Click(LogButton(*w, "Show..."));
    QDialog* shown = nullptr;
    // Click has returned with the dialog still open, so it is found among the visible top-level
    // widgets by its title.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == "Transmission log")
            shown = qobject_cast<QDialog*>(top);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->findChild<QPlainTextEdit*>()->toPlainText(), "> <BEL>\n");
    shown->close();

    // Clear must empty both the pane and the log file itself, leaving it at size zero.
    Click(LogButton(*w, "Clear"));
    EXPECT_TRUE(w->TransmissionLog()->toPlainText().isEmpty());
    EXPECT_EQ(std::filesystem::file_size(w->Printer().TransmissionLogFileName()), 0u);
}

TEST_F(Window, ARaisedReportEndsTheHandlerAndThePortIsClosed) {
    auto w = Open();
    // FailNext makes the next ReadPrinterInfo fail. The closer exists before the press because the
    // error box that follows is modal. The test expects one box, the port closed last, and
    // OpenReceipt never reached.
    fp->FailNext("ReadPrinterInfo");
    fp->calls.clear();
    ModalCloser closer;
    Press(*w, "Receipt20");
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(fp->calls.back(), "Active=false");
    EXPECT_EQ(fp->CallsNamed("OpenReceipt").size(), 0u);
    EXPECT_TRUE(w->Memo()->toPlainText().startsWith("ReadPrinterInfo: ErrorMessage occured"));
}

TEST_F(Window, ChangesAreStoredAtOnceAndRestored) {
    {
        auto w = Open();
        Pick(w->PrinterDriver(), "TALMOR PL 2.0");
        // After one click the checkbox reads false, so it starts checked. Each change must already
        // be in the settings file before the window closes.
        Click(w->LogTransmission());
        EXPECT_FALSE(w->Printer().LogTransmission);
        EXPECT_EQ(w->Printer().PrinterDriver, "TALMOR PL 2.0");
        const fp::IniFile ini(settings);
        EXPECT_EQ(ini.ReadString(kSettingsSection, "PrinterDriver", ""), "3");
        EXPECT_EQ(ini.ReadString(kSettingsSection, "LogTransmission", ""), "FALSE");
        TypeInto(w->PortConfigString(), "PortName=COM5");
        w->close();
    }
    auto w = Open();
    EXPECT_EQ(w->PrinterDriver()->currentText(), "TALMOR PL 2.0");
    EXPECT_FALSE(w->LogTransmission()->isChecked());
    EXPECT_EQ(w->PortConfigString()->currentText(), "PortName=COM5");
    EXPECT_EQ(w->LogFolderName()->text().toStdString(), dir / "fpdemo");
}

// A printer that is off at start-up empties the port box, but not the stored string.
TEST_F(Window, APortThatDoesNotOpenAtStartUpIsShownEmptyButKept) {
    {
        // The string is saved before the window opens. With `openFails` set, start-up shows the
        // port box empty.
        fp::IniFile ini(settings);
        ini.WriteString(kSettingsSection, "PortConfigString", "PortName=COM4");
        ini.Save();
    }
    openFails = true;
    auto w = Open();
    EXPECT_TRUE(w->PortConfigString()->currentText().isEmpty());
    // Picking a driver stores a change, yet after closing, the stored port string must still be
    // the one saved above.
    Pick(w->PrinterDriver(), "TALMOR VE 1.0");
    w->close();
    EXPECT_EQ(fp::IniFile(settings).ReadString(kSettingsSection, "PortConfigString", ""),
              "PortName=COM4");
}

TEST_F(Window, TheEditorsStringReplacesThePortList) {
    auto w = Open();
    std::string seen;
    // Stands in for the port editor dialog. It records the string it was given and hands back a
    // new one, with true meaning accepted.
    w->editPortConfigString = [&](std::string& config) {
        seen = config;
        config = "PortName=TCP/IP;Host=h;Port=1;ConnectionTimeout=2;Timeout=3";
        return true;
    };
    TypeInto(w->PortConfigString(), "PortName=COM2");
    // The list's arrow, at the right end of the box.
    QComboBox* box = w->PortConfigString();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    EXPECT_EQ(seen, "PortName=COM2");
    // The string from the editor replaces the whole drop-down list, leaving it as the only entry.
    EXPECT_EQ(w->PortConfigString()->count(), 1);
    EXPECT_EQ(w->PortConfigString()->currentText(),
              "PortName=TCP/IP;Host=h;Port=1;ConnectionTimeout=2;Timeout=3");
    EXPECT_EQ(w->Printer().PortConfigString,
              "PortName=TCP/IP;Host=h;Port=1;ConnectionTimeout=2;Timeout=3");
}

TEST_F(Window, TheLogTabShowsTheLogOnlyWhenLoggingIsOn) {
    auto w = Open();
    std::ofstream(w->Printer().TransmissionLogFileName()) << "> <ESC>P#c<ESC>\\\n";
    ClickTab(*w, 3);
    EXPECT_EQ(w->TransmissionLog()->toPlainText(), "> <ESC>P#c<ESC>\\\n");
    std::ofstream(w->Printer().TransmissionLogFileName()) << "newer\n";
    Click(LogButton(*w, "Refresh"));
    EXPECT_EQ(w->TransmissionLog()->toPlainText(), "newer\n");
    // Turning logging off stops the log from being reloaded. After switching tabs away and back,
    // the pane still shows "newer" although the file now holds "other".
    Click(w->LogTransmission());
    std::ofstream(w->Printer().TransmissionLogFileName()) << "other\n";
    ClickTab(*w, 0);
    ClickTab(*w, 3);
    EXPECT_EQ(w->TransmissionLog()->toPlainText(), "newer\n");
}

TEST(PortEditor, RoundTripsEveryConnectionTypeThroughItsFields) {
    fptest::TempDir dir;
    for (const std::string config :
         {"PortName=TCP/IP;Host=10.1.1.1;Port=6001;ConnectionTimeout=3000;Timeout=9000",
          "PortName=AXOCommHub;HubChannelID=3;HubChannelName=Kasa;HubLinkName=L;Timeout=5000;"
          "ConnectToHubAsMaster=0"}) {
        // Each connection string must come back unchanged through the editor's fields. Accept
        // closes the editor before the next one is built on the same editor.ini.
        TPortConfigStringEditor editor(dir / "editor.ini");
        editor.SetPortConfigString(config);
        editor.show();
        EXPECT_EQ(editor.GetPortConfigString(), config);
        editor.accept();
    }
    TPortConfigStringEditor editor(dir / "editor.ini");
    PortConfigForm form = editor.Form();
    form.serialPorts = {"COM1", "COM7"};
    form.portName = "COM7";
    form.parity = "Mark";
    form.flowControl = "RTS / CTS";
    // Only these fields are set, and the rest come out as the defaults in the expected string.
    // "Mark" is written as M and "RTS / CTS" as H.
    editor.SetForm(form);
    EXPECT_EQ(editor.GetPortConfigString(),
              "PortName=COM7;DataBits=8;Speed=9600;Parity=M;StopBits=1;FlowControl=H;"
              "ReadTimeout=40000;WriteTimeout=500;UseReadBuffer=1");
}

TEST(PortEditor, RefusesAValueThatWouldSplitTheString) {
    fptest::TempDir dir;
    TPortConfigStringEditor editor(dir / "editor.ini");
    editor.SetPortConfigString("PortName=TCP/IP;Host=h");
    editor.show();
    PortConfigForm form = editor.Form();
    // A ';' in a value would split the key=value pairs. Accept is expected to show one box and
    // leave the dialog open with result 0.
    form.host = "a;b";
    editor.SetForm(form);
    ModalCloser closer;
    editor.accept();
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(editor.result(), 0);
    EXPECT_TRUE(editor.isVisible());
}

}  // namespace
}  // namespace fpdemo
