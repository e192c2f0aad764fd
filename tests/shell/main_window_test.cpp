// The main window against fpsim: start-up, ports, protocol switches, direct printer actions,
// and input while the printer is busy.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <chrono>
#include <regex>

#include "engine/tfs115.h"
#include "shell/main_window.h"
#include "shell/printer_actions.h"
#include "tests/shell/gui_support.h"

namespace shelltest {
namespace {

// Settings text in the file's own form, one key=value per CRLF-ended line: the main link on COM7
// and no second link. Tests append further keys to it.
const std::string kCom7 = "CurrPort=COM7\r\nCurrPC2Port=Brak\r\n";

// Adds nothing to ShellTest. The simulator, the program, the port registry, the temporary folder
// and the script of modal answers all come from the base fixture.
class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, StartUpOpensTheSavedPortAndSendsTheErrorMode) {
    StartSim();
    StartProgram(kCom7);
    // One error-mode command reaching the simulator shows that start-up both opened COM7 and
    // talked to the printer on it.
    EXPECT_EQ(sim->JournalCount("P0#e"), 1);
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_TRUE(Main().Action("COMOpen")->isChecked());
    // Open and close are a pair of checkable actions. Their hints name the current port and state
    // which of the two is in effect.
    EXPECT_EQ(Hint("COMOpen"), "Port COM7 jest otwarty");
    EXPECT_FALSE(Main().Action("COMClose")->isChecked());
    EXPECT_EQ(Hint("COMClose"), "Zamknięcie portu COM7");
    EXPECT_TRUE(Main().Action("COMReset")->isEnabled());
    EXPECT_TRUE(
        Main().windowTitle().startsWith("Diagnostyka drukarek fiskalnych VORMENA. Wersja "));
    EXPECT_TRUE(Hint("Settings").startsWith("Ustawienia programu:   \n · Komunikacja"));
    EXPECT_EQ(Main().Action("Settings")->statusTip(), "Ustawienia...");
    // Windows not registered with the shell: on the bar, not usable yet.
    for (const char* name : {"FPOperations", "AdvEditor"}) {
        // Visible but disabled, so a later change that hides these buttons or enables them early
        // fails here.
        EXPECT_TRUE(ToolButton(name)->isVisible()) << name;
        EXPECT_FALSE(Main().Action(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(Main().Action("SelectMKI")->isVisible());
    EXPECT_TRUE(Main().Action("SelectPLK")->isChecked());
    EXPECT_TRUE(Main().Action("Seqac")->isVisible());
}

TEST_F(MainWindowTest, WithNoPortTheStartUpSkipsTheErrorModeAndSaysSo) {
    // StartSim is not called, so no printer exists. With both links set to no port, start-up must
    // neither open a box nor send the error mode.
    StartProgram("CurrPort=Brak\r\nCurrPC2Port=Brak\r\n");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(Main().statusBar()->currentMessage(),
              "Brak portu: polecenie trybu obsługi błędów nie zostało wysłane do drukarki.");
    // The engine keeps its default error mode because no command went out to change it.
    EXPECT_EQ(Engine().ErrorMode(), fp::ErrorHandlingMode::Display);
}

// A port given for the run that cannot be opened: told once, no printer the user did not
// choose is used (COM1 reaches one here), and the saved settings keep their ports.
TEST_F(MainWindowTest, APortGivenForTheRunThatCannotBeOpenedIsNotReplacedOrSaved) {
    StartSim();
    // COM1 and COM2 both reach the simulator, so any fallback from the failing run port to a
    // default port would show up in the journal.
    registry->SetOverride("COM1", sim->PtyPath());
    registry->SetOverride("COM2", sim->PtyPath());
    // The second argument names a port for this run only. It overrides CurrPort without being
    // written back.
    StartProgram("CurrPort=Brak\r\nCurrPC2Port=Brak\r\n", QStringLiteral("COM77"));
    EXPECT_EQ(modals->messages, QStringList{"Nie można otworzyć portu COM77. Zmień port !"});
    EXPECT_EQ(Engine().Settings().portName, "Brak");
    EXPECT_FALSE(Engine().COMPort().Active());
    StopProgram();
    // Saved after StopProgram: the file still holds the port from before the run, and the run's
    // port appears nowhere in it.
    EXPECT_NE(SettingsText().find("CurrPort=Brak\r\n"), std::string::npos) << SettingsText();
    EXPECT_EQ(SettingsText().find("COM77"), std::string::npos) << SettingsText();
    EXPECT_EQ(sim->JournalCount("#e", 0, 0), 0) << "nothing reached the printer on COM1";
}

TEST_F(MainWindowTest, PortMenuSelectsThePortItsItemNames) {
    StartSim();
    // LPT1 reaches the same printer; COM12 names a device that is not there.
    registry->SetOverride("LPT1", sim->PtyPath());
    // Both paths lead nowhere, so opening COM12 or COM3 fails. The registry still lists them, so
    // they appear in the menu.
    registry->SetOverride("COM12", dir / "no-such-tty");
    registry->SetOverride("COM3", dir / "no-such-tty-either");
    StartProgram(kCom7);

    // Queues an answer for the popup before clicking, because the menu only appears once COMSelect
    // runs. Finish then waits until the script has been used. When `captions` is given, every item
    // is recorded and the checked one gets a "*".
    auto choose = [this](const QString& caption, QStringList* captions = nullptr) {
        modals->Then([caption, captions](QWidget* popup) {
            auto* menu = qobject_cast<QMenu*>(popup);
            ASSERT_NE(menu, nullptr);
            for (QAction* item : menu->actions()) {
                if (captions) *captions << item->text() + (item->isChecked() ? "*" : "");
                if (item->text() == caption) {
                    const QPoint at = menu->actionGeometry(item).center();
                    // The pointer is moved onto the item first, then clicked at the same point
                    // inside the menu.
                    QTest::mouseMove(menu, at);
                    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
                    return;
                }
            }
            // Reached only when no item has the caption. Closing the menu lets ClickAction and
            // Finish return instead of waiting on an open popup.
            menu->close();
        });
        ClickAction("COMSelect");
        modals->Finish();
    };
    QStringList captions;
    choose("LPT1", &captions);
    // The order is by port number, not by text: COM12 comes after COM7, although "COM12" sorts
    // before "COM7" as a string.
    EXPECT_EQ(captions, (QStringList{"COM3", "COM7*", "COM12", "LPT1"}));
    EXPECT_EQ(Engine().Settings().portName, "LPT1");
    EXPECT_EQ(Hint("COMOpen"), "Port LPT1 jest otwarty");

    choose("COM12");
    // One failed open, one box: the old port comes back without a word.
    EXPECT_EQ(modals->messages, QStringList{"Nie można otworzyć portu COM12. Zmień port !"});
    // The failed open restores the previous port, LPT1, not the COM7 the program started on.
    EXPECT_EQ(Engine().Settings().portName, "LPT1") << "the old port stays in effect";
    EXPECT_EQ(Hint("COMOpen"), "Port LPT1 jest otwarty");

    choose("COM7");
    EXPECT_EQ(Engine().Settings().portName, "COM7");
    // A day report after switching back proves COM7 is really open again, not just named in the
    // settings.
    ClickAction("FPDayRepManual");
    EXPECT_EQ(sim->JournalCount("P#r"), 1);
}

TEST_F(MainWindowTest, ProtocolSwitchesSendTheirBytes) {
    StartSim();
    StartProgram(kCom7);
    // Each case pairs an action with the journal entries it must add, in order. The last entry in
    // each list is the one waited for.
    struct {
        const char* action;
        std::vector<std::string> sent;
    } cases[] = {
        {"SetXMLProtocolInPrinter", {"P1^c5<CR>2<CR>"}},
        // The packet goes first, whatever protocol the printer is in.
        {"SetVormenaProtocolInPrinter",
         {"<pakiet><konfiguracja akcja=\"ustaw\"><ustaw "
          "identyfikator=\"5\">1</ustaw></konfiguracja></pakiet>",
          "P1^c5<CR>1<CR>"}},
        {"SetVormenaZgodnyProtocolInPrinter",
         {"<pakiet><konfiguracja akcja=\"ustaw\"><ustaw "
          "identyfikator=\"5\">0</ustaw></konfiguracja></pakiet>",
          "P1^c5<CR>0<CR>"}},
    };
    for (const auto& c : cases) {
        // Taken before the click, so only the entries this action adds are compared.
        const std::size_t before = sim->Journal().size();
        ClickAction(c.action);
        // The count is ignored. The journal is read only after this call has looked for the last
        // expected entry.
        sim->JournalCount(c.sent.back());
        std::vector<std::string> journal = sim->Journal();
        journal.erase(journal.begin(), journal.begin() + before);
        // Exactly as many new entries as expected. Any extra command, or a missing packet, fails
        // the case.
        ASSERT_EQ(journal.size(), c.sent.size()) << c.action;
        // Each entry must contain its expected text at the same position in the order, so the
        // packet has to precede the command where both are listed.
        for (std::size_t i = 0; i < c.sent.size(); ++i)
            EXPECT_NE(journal[i].find(c.sent[i]), std::string::npos)
                << c.action << ": " << journal[i];
    }
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
}

TEST_F(MainWindowTest, DirectPrinterActions) {
    StartSim();
    StartProgram(kCom7);
    ClickAction("FPDayRepAutomatic");
    // The automatic report first reads the printer's clock with this command; the report below is
    // built from that clock.
    ASSERT_EQ(sim->JournalCount("P#c"), 1);
    const std::string clock = Engine().ReadClock();  // yyyy-mm-dd hh:mm
    // From "yyyy-mm-dd hh:mm", offsets 2, 5 and 8 each take two characters: year without the
    // century, month and day. The expected command is therefore "P1;yy;mm;dd#r".
    const std::string report =
        "P1;" + clock.substr(2, 2) + ";" + clock.substr(5, 2) + ";" + clock.substr(8, 2) + "#r";
    EXPECT_EQ(sim->JournalCount(report), 1) << report;

    ClickAction("FPDayRepManual");
    EXPECT_EQ(sim->JournalCount("P#r"), 1);

    ClickAction("FPResetCash");
    // At least one "#s" exchange precedes the pay-out, and the test does not fix how many.
    ASSERT_GE(sim->JournalCount("#s"), 1);
    EXPECT_EQ(sim->JournalCount("P#d"), 1);
    const std::vector<std::string> journal = sim->Journal();
    // The last journal entry must be the pay-out carrying an amount: digits, a dot or comma,
    // digits, then "/".
    EXPECT_TRUE(std::regex_search(journal.back(), std::regex("P#d[0-9]+[.,][0-9]+/")))
        << journal.back();

    ClickAction("FPOpenDrawer");
    EXPECT_EQ(sim->JournalCount("P1$d <ESC>"), 1);
    ClickAction("FPCancel");
    EXPECT_EQ(sim->JournalCount("$e"), 1);

    ClickAction("COMClose");
    EXPECT_FALSE(Main().Action("COMOpen")->isChecked());
    EXPECT_TRUE(Main().Action("COMClose")->isChecked());
    EXPECT_EQ(Hint("COMOpen"), "Otwarcie portu COM7");
    EXPECT_EQ(Hint("COMClose"), "Port COM7 jest zamknięty");
    // Reset is only available while the port is open.
    EXPECT_FALSE(Main().Action("COMReset")->isEnabled());
    ClickAction("COMOpen");
    EXPECT_TRUE(Main().Action("COMOpen")->isChecked());
    EXPECT_EQ(Hint("COMOpen"), "Port COM7 jest otwarty");
    ClickAction("COMReset");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
}

TEST_F(MainWindowTest, WhileThePrinterIsBusyInputIsSwallowedAndEscCancels) {
    StartSim();
    StartProgram(kCom7);
    // A click that arrives during the wait is dropped: no drawer command follows.
    ASSERT_EQ(sim->Control("fault delay 1 1500"), "ok");
    QWidget* drawer = ToolButton("FPOpenDrawer");
    const QPoint at = drawer->rect().center();
    // Posted rather than sent: press and release are only delivered when the event loop runs,
    // which is during the delayed exchange started by the next click.
    QCoreApplication::postEvent(
        drawer, new QMouseEvent(QEvent::MouseButtonPress, at, drawer->mapToGlobal(at),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        drawer, new QMouseEvent(QEvent::MouseButtonRelease, at, drawer->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    ClickAction("FPResetCash");
    EXPECT_EQ(sim->JournalCount("P#d"), 1);
    ClickAction("FPDayRepManual");
    ASSERT_EQ(sim->JournalCount("P#r"), 1);
    // The button's drawer command never went out, so the click that arrived during the wait had no
    // effect.
    EXPECT_EQ(sim->JournalCount("$d", 0, 0), 0) << "the swallowed click started an exchange";

    // Esc during the wait asks, and "Tak" ends the exchange.
    ASSERT_EQ(sim->Control("fault delay 1 3000"), "ok");
    // Like the clicks above, this key is only handled during the delayed exchange. The scripted
    // "Tak" then answers the question it raises.
    QCoreApplication::postEvent(&Main(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    modals->Then([](QWidget* box) { Click(BoxButton(box, "Tak")); });
    ClickAction("FPResetCash");
    modals->Finish();
    EXPECT_EQ(modals->messages.value(0), "Czy rzeczywiście chcesz przerwać transmisję?");
    EXPECT_EQ(modals->messages.value(1), "Komunikacja została przerwana przez użytkownika.");
    // The cancelled exchange sends no second pay-out, so the count stays at the one from the first
    // part of the test.
    EXPECT_EQ(sim->JournalCount("P#d", 0, 0), 1) << "no pay-out after the cancelled read";
}

TEST_F(MainWindowTest, UnreachableTcpHostDoesNotStopStartUp) {
    StartSim();
    // Port 1 on the loopback refuses at once.
    StartProgram("CurrPort=TCP/IP\r\nIP=127.0.0.1\r\nTCPPort=1\r\nCurrPC2Port=Brak\r\n");
    ASSERT_EQ(modals->messages.size(), 1) << modals->messages.join("|").toStdString();
    EXPECT_TRUE(modals->messages[0].startsWith("Nie można nawiązać połączenia TCP/IP.\nBłąd: "));
    EXPECT_TRUE(Main().isVisible());
    EXPECT_FALSE(Main().Action("COMOpen")->isChecked());
    EXPECT_EQ(Hint("COMOpen"), "Otwarcie portu TCP/IP");
    EXPECT_EQ(Engine().Settings().portName, "TCP/IP");

    // "Otwórz port" tries again.
    ClickAction("COMOpen");
    EXPECT_EQ(modals->messages.size(), 2);
    StopProgram();
    // A TCP/IP link that failed to open stays the saved choice, unlike the run-only port in the
    // test above.
    EXPECT_NE(SettingsText().find("CurrPort=TCP/IP\r\n"), std::string::npos) << SettingsText();
}

TEST_F(MainWindowTest, TcpAndHubLinksReachThePrinter) {
    const std::string hub = dir / "hub.sock";
    // The simulator listens both on TCP and on a hub socket in the temporary folder. The settings
    // below take the TCP port from TcpPort rather than a fixed number.
    StartSim({"--tcp", "0", "--hub", hub});
    StartProgram("CurrPort=TCP/IP\r\nIP=127.0.0.1\r\nTCPPort=" + std::to_string(sim->TcpPort()) +
                 "\r\nCurrPC2Port=Brak\r\nHubSocket=" + hub + "\r\n");
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(sim->JournalCount("P0#e"), 1) << "start-up over TCP/IP";
    EXPECT_TRUE(Engine().IsTcp());
    EXPECT_EQ(Engine().ReadStatus().front(), "Ostatni błąd: 0");

    // Switches the main link to the hub directly through the engine. Afterwards the hub replaces
    // TCP and status is read over the hub.
    Engine().SelectPort("AXOCommHub PC2", fp::LinkId::Main);
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_TRUE(Engine().OnHub());
    EXPECT_FALSE(Engine().IsTcp());
    EXPECT_TRUE(Main().Action("COMOpen")->isChecked());
    EXPECT_EQ(Hint("COMOpen"), "Połączenie z AXOCommHub PC2 jest otwarte");
    EXPECT_EQ(Engine().ReadStatus().front(), "Ostatni błąd: 0");
    StopProgram();
    EXPECT_NE(SettingsText().find("CurrPort=AXOCommHub PC2\r\n"), std::string::npos)
        << SettingsText();
}

TEST_F(MainWindowTest, HiddenBeepNeedsTwoQualifyingClicksRightOfHelp) {
    StartSim();
    StartProgram(kCom7);
    QToolBar* bar = Main().ToolBar();
    QWidget* help = bar->findChild<QToolButton*>("HelpOnTB");
    const auto both = Qt::ShiftModifier | Qt::ControlModifier;
    // The point 5 px from the bar's right end lies right of the help button, as the assertion
    // below checks. The left point lies 3 px before that button.
    const QPoint right(bar->width() - 5, bar->height() / 2);
    const QPoint left(help->geometry().left() - 3, bar->height() / 2);
    ASSERT_GT(right.x(), help->geometry().right());

    // Clicks left of help with both modifiers, and clicks right of it with Shift alone, must arm
    // nothing.
    QTest::mouseClick(bar, Qt::LeftButton, both, left);
    QTest::mouseClick(bar, Qt::LeftButton, both, left);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier, right);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::ShiftModifier, right);
    EXPECT_FALSE(Main().BeepTimer()->isActive());
    // Only clicks right of help with Shift and Ctrl together count, and two of them are needed to
    // start the timer.
    QTest::mouseClick(bar, Qt::LeftButton, both, right);
    EXPECT_FALSE(Main().BeepTimer()->isActive()) << "one click only arms it";
    QTest::mouseClick(bar, Qt::LeftButton, both, right);
    EXPECT_TRUE(Main().BeepTimer()->isActive());
    EXPECT_EQ(Main().BeepTimer()->interval(), 2000);
    EXPECT_EQ(Main().BeepGap(), std::chrono::milliseconds(750));

    // When it fires it stops, and three BEL requests follow, apart by the gap (the real times
    // shortened: only their order is waited for).
    Main().BeepTimer()->setInterval(20);
    Main().SetBeepGap(std::chrono::milliseconds(20));
    QElapsedTimer clock;
    clock.start();
    while (sim->JournalCount("<BEL>", 3, 0) < 3 && clock.elapsed() < 15000) QTest::qWait(50);
    EXPECT_EQ(sim->JournalCount("<BEL>", 3, 0), 3);
    // The timer stopped itself after firing once.
    EXPECT_FALSE(Main().BeepTimer()->isActive());
}

}  // namespace
}  // namespace shelltest
