// The settings dialog against fpsim: its round trip through ZE115Dg.Ini, TCP/IP, the
// properties sub-dialogs and a port that cannot be opened.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <deque>

#include "engine/tfs115.h"
#include "shell/main_window.h"
#include "tests/shell/gui_support.h"

namespace shelltest {
namespace {

// Main link COM7 and no second link, as the rest of the settings file is written by the program.
const std::string kCom7 = "CurrPort=COM7\r\nCurrPC2Port=Brak\r\n";

class OptionsDialogTest : public ShellTest {
protected:
    // Opens the dialog from the tool bar and hands it to `fill`, which ends it.
    void WithSettingsDialog(std::function<void(QWidget*)> fill) {
        modals->Then([fill](QWidget* dialog) {
            ASSERT_EQ(dialog->objectName(), "OptionsDlg");
            // Every opening must start on the first page, even after an earlier opening left
            // another tab current.
            EXPECT_EQ(dialog->findChild<QTabWidget*>("PageControl")->currentIndex(), 0);
            fill(dialog);
        });
        ClickAction("Settings");
        modals->Finish();
    }
    void Select(QWidget* dialog, const char* combo, const QString& text) {
        // ChooseItem receives the modal script together with the combo box, for choosing its item
        // by text.
        ChooseItem(*modals, dialog->findChild<QComboBox*>(combo), text);
    }
    static QWidget* Child(QWidget* dialog, const char* name) {
        return dialog->findChild<QWidget*>(name);
    }
    // Clicks the tab of a page, as the user gets to its controls.
    static void ShowPage(QWidget* dialog, const QString& caption) {
        auto* pages = dialog->findChild<QTabWidget*>("PageControl");
        QTabBar* bar = pages->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == caption)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
        ASSERT_EQ(pages->tabText(pages->currentIndex()), caption);
    }
};

// Every item text of the named combo box, in list order, for comparing whole port lists.
QStringList Items(QWidget* dialog, const char* combo) {
    QStringList items;
    auto* box = dialog->findChild<QComboBox*>(combo);
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

TEST_F(OptionsDialogTest, RoundTripThroughTheSettingsFile) {
    StartSim();
    // "Łódź" in Windows-1250; a saved character set of 1 still gives MAZOVIA after start-up.
    const std::string folder =
        "CurrDir=/tmp/\xA3\xF3"
        "d\x9F\r\n";
    fptest::WriteText(dir / "keep", "");
    // An unknown key and an extra section come in with the settings. The saved file below must
    // still hold both.
    StartProgram(kCom7 + "CharacterSet=1\r\nOwnKey=zostaje\r\n" + folder +
                 "\r\n[Other]\r\nA=1\r\n");
    // The saved value 1 is read as MAZOVIA, and the dialog shows the same below.
    EXPECT_EQ(Engine().Settings().characterSet, fp::PrinterCharset::Mazovia);
    EXPECT_TRUE(Engine().Settings().cashName.empty());

    WithSettingsDialog([this](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("PortNameCB")->currentText(), "COM7");
        EXPECT_EQ(dialog->findChild<QComboBox*>("CharacterSetComboBox")->currentText(), "MAZOVIA");
        // The hidden tab and hidden edit must stay hidden even though they exist in the dialog.
        EXPECT_FALSE(dialog->findChild<QTabWidget*>("PageControl")->isTabVisible(1));
        EXPECT_FALSE(Child(dialog, "IgnoredParamEd")->isVisible());
        ShowPage(dialog, "Protokoły");
        Select(dialog, "CharacterSetComboBox", "IBM LATIN 2");
        ShowPage(dialog, "Paragon");
        Select(dialog, "DiscountCalculationCO",
               "Brutto = [(1 – Rabat / 100) · Brutto (do 1gr)] (do 1gr)");
        Click(Child(dialog, "CalculateReceiptPrintTimeCB"));
        ShowPage(dialog, "Dane opcjonalne");
        auto* cash = dialog->findChild<QLineEdit*>("CashNameED");
        cash->clear();
        // Fourteen characters are typed. Only the first eight, "Kasa 2 i", are kept, as the
        // expectation below shows.
        QTest::keyClicks(cash, "Kasa 2 i dalej");
        Click(Child(dialog, "UseOptionalDataCB"));
        Click(Child(dialog, "OKBtn"));
    });
    // One error-mode command comes from start-up and one from OK, which applies the settings
    // again.
    EXPECT_EQ(sim->JournalCount("P0#e", 2), 2) << "OK applies the error mode again";
    EXPECT_EQ(Engine().Settings().characterSet, fp::PrinterCharset::IbmLatin2);
    EXPECT_EQ(Engine().Settings().discountCalculation, 1);
    EXPECT_TRUE(Engine().Settings().measureReceiptPrintTime);
    EXPECT_EQ(Engine().Settings().cashName, "Kasa 2 i") << "at most 8 characters";
    // A value the dialog was not asked to change.
    EXPECT_EQ(Engine().Settings().cashierName, "J\xF3zef Demowski");

    // "Anuluj" applies nothing.
    WithSettingsDialog([](QWidget* dialog) {
        ShowPage(dialog, "Dane opcjonalne");
        // The box is toggled again, but Cancel discards it: cashName stays as OK left it and no
        // third error-mode command is sent.
        Click(Child(dialog, "UseOptionalDataCB"));
        Click(Child(dialog, "CancelBtn"));
    });
    EXPECT_EQ(Engine().Settings().cashName, "Kasa 2 i");
    EXPECT_EQ(sim->JournalCount("P0#e", 2, 0), 2);

    StopProgram();
    const std::string text = SettingsText();
    // Each line must stand whole, between CRLFs on both sides. For example, "IP=" matches only an
    // empty IP line, not the end of another key.
    for (const std::string line :
         {"CurrPort=COM7", "CharacterSet=1", "OwnKey=zostaje", "ProtocolVersion=0",
          "PrinterVersion=0", "TCPPort=6001", "CurrPortBaudRate=6", "CurrPC2Port=Brak",
          "CurrPortPC2BaudRate=6", "IP="})
        EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << text;
    // Compared as raw bytes, so the Windows-1250 folder name must be written back unconverted.
    EXPECT_NE(text.find(folder), std::string::npos) << "the open folder is kept as it was";
    // The foreign section survives with its keys and order.
    EXPECT_NE(text.find("[Other]\r\nA=1\r\n"), std::string::npos);
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
}

// The creation pass puts the page's protocol in effect before its error-mode command goes
// out: a saved R42 kind, which the dialog does not offer, must not frame that command.
TEST_F(OptionsDialogTest, TheStartUpErrorModeGoesOutInTheAppliedProtocol) {
    StartSim();
    // Protocol version 3 is saved for the main link, but the dialog does not offer that kind, as
    // the comment above states.
    StartProgram(kCom7 + "ProtocolVersion=3\r\n");
    const std::deque<fp::traffic::TrafficEntry>& entries = Engine().Traffic().Entries();
    // The first entry sent to the printer that carries the error-mode command. Its protocol kind
    // and framing are checked below.
    const auto sent = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.direction == fp::traffic::Direction::ToPrinter &&
               entry.bytes.find("0#e") != std::string::npos;
    });
    ASSERT_NE(sent, entries.end());
    EXPECT_EQ(sent->kind, Engine().Settings().protocolKind);
    // The command must leave with an ESC and "P0#e" at the very start of its bytes.
    EXPECT_TRUE(sent->bytes.starts_with("\x1bP0#e")) << fp::traffic::EntryText(*sent, false);
    EXPECT_EQ(sim->JournalCount("P0#e"), 1);
}

TEST_F(OptionsDialogTest, PortListsAndAPortThatCannotBeOpened) {
    StartSim();
    StartProgram(kCom7);
    WithSettingsDialog([](QWidget* dialog) {
        EXPECT_EQ(Items(dialog, "PortNameCB"), (QStringList{"Brak", "COM7", "TCP/IP"}));
        // The second link's list is the main list without TCP/IP.
        EXPECT_EQ(Items(dialog, "PC2PortNameCB"), (QStringList{"Brak", "COM7"}))
            << "the second link has no TCP/IP";
        auto* port = dialog->findChild<QComboBox*>("PortNameCB");
        // The port combo is editable: the text is replaced by a port the registry does not know.
        port->lineEdit()->selectAll();
        QTest::keyClicks(port->lineEdit(), "COM99");
        Click(Child(dialog, "OKBtn"));
    });
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_EQ(modals->messages[0], "Nie można otworzyć portu COM99. Zmień port !");
    // The failed port is not applied, and the open link stays on COM7.
    EXPECT_EQ(Engine().Settings().portName, "COM7");
    EXPECT_EQ(Hint("COMOpen"), "Port COM7 jest otwarty");
    // A failed open after OK still closes the dialog normally.
    EXPECT_FALSE(program->Options().isVisible()) << "the dialog closes normally";
    ClickAction("FPResetCash");
    EXPECT_EQ(sim->JournalCount("P#d"), 1) << "the old port still works";
}

// A port announced after the start is offered the next time the dialog opens, as on the
// tool bar's port menu.
TEST_F(OptionsDialogTest, PortListsAreReadWhenTheDialogOpens) {
    StartSim();
    StartProgram(kCom7);
    // Registered after the program started. It must appear in both lists, on both links, when the
    // dialog opens.
    registry->Announce("COM8", sim->PtyPath(), getpid());
    WithSettingsDialog([](QWidget* dialog) {
        EXPECT_EQ(Items(dialog, "PortNameCB"), (QStringList{"Brak", "COM7", "COM8", "TCP/IP"}));
        EXPECT_EQ(Items(dialog, "PC2PortNameCB"), (QStringList{"Brak", "COM7", "COM8"}));
        // The new port joins the list but does not change the current choice.
        EXPECT_EQ(dialog->findChild<QComboBox*>("PortNameCB")->currentText(), "COM7");
        Click(Child(dialog, "OKBtn"));
    });
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(Engine().Settings().portName, "COM7");
}

TEST_F(OptionsDialogTest, TcpIpThroughItsOwnDialog) {
    StartSim();
    StartProgram(kCom7);
    const QString port = QString::number(sim->TcpPort());
    WithSettingsDialog([this, port](QWidget* dialog) {
        // Choosing TCP/IP makes the button below open the TCP settings dialog instead of port
        // properties.
        Select(dialog, "PortNameCB", "TCP/IP");
        // Queued before the click on CommSetBt, for the same reason as the settings dialog itself.
        modals->Then([port](QWidget* tcp) {
            ASSERT_EQ(tcp->windowTitle(), "Ustawienia TCP/IP");
            auto* host = tcp->findChild<QLineEdit*>("TCPHostEd");
            auto* number = tcp->findChild<QLineEdit*>("TCPPortEd");
            EXPECT_EQ(number->text(), "6001");
            // The host field starts empty, so typing gives exactly the address.
            QTest::keyClicks(host, "127.0.0.1");
            number->selectAll();
            QTest::keyClicks(number, port);
            Click(tcp->findChild<QWidget*>("OKBtn"));
        });
        Click(Child(dialog, "CommSetBt"));
        // The TCP dialog's OK already switches the engine to TCP, before the main dialog's OK.
        EXPECT_TRUE(Engine().IsTcp());
        Click(Child(dialog, "OKBtn"));
    });
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_EQ(Engine().Settings().portName, "TCP/IP");
    EXPECT_EQ(Hint("COMOpen"), "Port TCP/IP jest otwarty");
    // The first error-mode command came at start-up over COM7, the second after OK over the new
    // TCP link.
    EXPECT_EQ(sim->JournalCount("P0#e", 2), 2) << "the error mode went over TCP";
    ClickAction("FPResetCash");
    EXPECT_EQ(sim->JournalCount("P#d"), 1);
    StopProgram();
    const std::string text = SettingsText();
    EXPECT_NE(text.find("CurrPort=TCP/IP\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("IP=127.0.0.1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TCPPort=" + port.toStdString() + "\r\n"), std::string::npos) << text;
}

TEST_F(OptionsDialogTest, PropertiesOfSerialAndHubLinks) {
    StartSim();
    StartProgram(kCom7);
    WithSettingsDialog([this](QWidget* dialog) {
        modals->Then([](QWidget* port) {
            // The properties dialog is titled with the current port's name.
            ASSERT_EQ(port->windowTitle(), "Właściwości: COM7");
            auto select = [port](const char* name, const char* text) {
                auto* box = port->findChild<QComboBox*>(name);
                // Chooses an item by its shown text rather than by clicking the drop-down list.
                box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
            };
            // The defaults shown are 9600 baud with Xon/Xoff flow control.
            EXPECT_EQ(port->findChild<QComboBox*>("BaudRateCB")->currentText(), "9600");
            EXPECT_EQ(port->findChild<QComboBox*>("FlowControlCB")->currentText(), "Xon / Xoff");
            select("BaudRateCB", "19200");
            select("ParityCB", "Parzysta");
            select("FlowControlCB", "Brak");
            Click(port->findChild<QWidget*>("OKBtn"));
        });
        Click(Child(dialog, "CommSetBt"));
        EXPECT_EQ(Engine().COMPort().BaudRate(), fp::TMPXCommBaudRate::cbr19200);
        EXPECT_EQ(Engine().COMPort().Parity(), fp::TMPXCommParity::cprEven);
        // Neither the Xon nor the Xoff flag may remain set once flow control is off.
        EXPECT_FALSE(Engine().COMPort().DCBFlags() & (fp::dcb::OutX | fp::dcb::InX));

        // A hub channel shows the hub's properties; its time-outs go to the engine.
        fp::EngineSettings chosen = Engine().Settings();
        // The main link is switched in the engine, not in the dialog, so the same button now opens
        // the hub's properties.
        chosen.portName = "AXOCommHub";
        Engine().ApplySettings(chosen);
        modals->Then([](QWidget* hub) {
            ASSERT_EQ(hub->windowTitle(), "AXOCommHub - właściwości");
            EXPECT_EQ(hub->findChild<QLineEdit*>("ChannelNumber")->text(), "1");
            EXPECT_EQ(hub->findChild<QLineEdit*>("ChannelName")->text(), "Channel 1");
            EXPECT_EQ(hub->findChild<QLineEdit*>("ClientName")->text(), "Talmor Pl");
            auto* standard = hub->findChild<QLineEdit*>("StandardTimeoutED");
            auto* test = hub->findChild<QLineEdit*>("TestTimeoutED");
            // Trimmed, since only the number is compared.
            EXPECT_EQ(standard->text().trimmed(), "10000");
            standard->selectAll();
            // One value entered here sets both the standard time-out and the general hub time-out,
            // as the expectations below show.
            QTest::keyClicks(standard, "2500");
            test->clear();  // not a number: the default comes back
            Click(hub->findChild<QWidget*>("OKBtn"));
        });
        Click(Child(dialog, "CommSetBt"));
        // Read again: the hub dialog has set the time-outs meanwhile.
        chosen = Engine().Settings();
        chosen.portName = "COM7";
        Engine().ApplySettings(chosen);
        // The settings dialog is cancelled, yet the changes made through the sub-dialogs remain in
        // effect.
        Click(Child(dialog, "CancelBtn"));
    });
    EXPECT_EQ(Engine().Settings().hubStandardTimeout, 2500u);
    EXPECT_EQ(Engine().Settings().hubTimeout, 2500u);
    // 60000 is the default that comes back after the test field was left empty.
    EXPECT_EQ(Engine().Settings().hubTestTimeout, 60000u);
    StopProgram();
    // 19200 baud is saved as 8, where the default 9600 is saved as 6 in the round trip above.
    EXPECT_NE(SettingsText().find("CurrPortBaudRate=8\r\n"), std::string::npos);
}

TEST_F(OptionsDialogTest, FirstStartReportsEachFailedPortOnceAndKeepsNoLinkItCannotOpen) {
    // No settings and no serial ports: the default COM1 and COM2 cannot be opened.
    StartProgramWithoutSettings();
    // With no link left the start-up error mode command is not sent, and the status bar says
    // so instead of a box; the default second port, which most machines lack, is no box
    // either.
    EXPECT_EQ(modals->messages, (QStringList{"Nie można otworzyć portu COM1. Zmień port !"}));
    // Two sentences joined by two spaces. The second says that the missing second port was reset
    // to "Brak" instead of showing a box.
    EXPECT_EQ(Main().statusBar()->currentMessage(),
              "Brak portu: polecenie trybu obsługi błędów nie zostało wysłane do drukarki.  "
              "Drugi port (PC2) COM2 nie istnieje: ustawiono \"Brak\" (zmiana w "
              "\"Ustawienia...\").");
    // The hint names "Brak", the port now in effect, not the COM1 that failed to open.
    EXPECT_EQ(Hint("COMOpen"), "Otwarcie portu Brak");
    WithSettingsDialog([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("PortNameCB")->currentText(), "Brak");
        EXPECT_EQ(dialog->findChild<QComboBox*>("PC2PortNameCB")->currentText(), "Brak");
        Click(Child(dialog, "CancelBtn"));
    });
    StopProgram();
    // Both links are saved as having no port, so the next start has nothing to fail on.
    EXPECT_NE(SettingsText().find("\r\nCurrPort=Brak\r\n"), std::string::npos) << SettingsText();
    EXPECT_NE(SettingsText().find("\r\nCurrPC2Port=Brak\r\n"), std::string::npos) << SettingsText();

    // What was written is what the next start uses: no port to fail.
    modals->messages.clear();
    // Starts again from everything after the first line of the file this run wrote.
    StartProgram(SettingsText().substr(SettingsText().find("\r\n") + 2));
    EXPECT_EQ(modals->messages, QStringList{});
}

TEST_F(OptionsDialogTest, ChoosingBrakForTheSecondLinkSticks) {
    StartSim();
    StartProgram("CurrPort=TCP/IP\r\nIP=127.0.0.1\r\nTCPPort=" + std::to_string(sim->TcpPort()) +
                 "\r\nCurrPC2Port=COM7\r\n");
    // Start-up opened COM7 on the second link while the main link is TCP/IP.
    ASSERT_TRUE(Engine().PC2COMPort().Active());
    WithSettingsDialog([this](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("PC2PortNameCB")->currentText(), "COM7");
        EXPECT_TRUE(Child(dialog, "PC2CommSetBt")->isEnabled());
        Select(dialog, "PC2PortNameCB", "Brak");
        // With no port on the second link, its properties button is disabled at once.
        EXPECT_FALSE(Child(dialog, "PC2CommSetBt")->isEnabled());
        Click(Child(dialog, "OKBtn"));
    });
    EXPECT_FALSE(Engine().PC2COMPort().Active());
    StopProgram();
    // Saved in upper case. The next start still reads it as no port and shows it in the dialog as
    // "Brak".
    EXPECT_NE(SettingsText().find("\r\nCurrPC2Port=BRAK\r\n"), std::string::npos) << SettingsText();
    StartProgram(SettingsText().substr(SettingsText().find("\r\n") + 2));
    EXPECT_FALSE(Engine().PC2COMPort().Active());
    WithSettingsDialog([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("PC2PortNameCB")->currentText(), "Brak");
        Click(Child(dialog, "CancelBtn"));
    });
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
}

TEST_F(OptionsDialogTest, HubNamedAtStartStaysTheLinkAndBrakHasNoProperties) {
    const std::string hub = dir / "hub.sock";
    StartSim({"--tcp", "0", "--hub", hub});
    // The hub given for this run takes over from the saved COM7 and becomes the link shown in the
    // settings.
    StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\nHubSocket=" + hub + "\r\n",
                 QStringLiteral("AXOCommHub PC2"));
    EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    EXPECT_TRUE(Engine().OnHub());
    EXPECT_EQ(Engine().Settings().portName, "AXOCommHub PC2");
    EXPECT_EQ(Hint("COMOpen"), "Połączenie z AXOCommHub PC2 jest otwarte");
    EXPECT_EQ(Engine().ReadStatus().front(), "Ostatni błąd: 0");

    WithSettingsDialog([this](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QComboBox*>("PortNameCB")->currentText(), "AXOCommHub PC2");
        Select(dialog, "PortNameCB", "Brak");
        Click(Child(dialog, "OKBtn"));
    });
    // Choosing no port in the dialog leaves the hub, and the hints then name "Brak".
    EXPECT_FALSE(Engine().OnHub());
    EXPECT_EQ(Hint("COMOpen"), "Otwarcie portu Brak");
    EXPECT_EQ(Hint("COMClose"), "Port Brak jest zamknięty");

    // No link, no device to set up: the user is told to choose a port.
    WithSettingsDialog([this](QWidget* dialog) {
        modals->Then([](QWidget* box) {
            // With no link, CommSetBt gives a message box instead of a properties dialog.
            ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr) << "no port dialog";
            // Titled as the program is, not with its file's name.
            EXPECT_EQ(box->windowTitle(), "Diagnostyka drukarek fiskalnych VORMENA");
            Click(BoxButton(box, "OK"));
        });
        Click(Child(dialog, "CommSetBt"));
        Click(Child(dialog, "CancelBtn"));
    });
    // The first from the error mode that OK sent to no port.
    EXPECT_EQ(modals->messages, (QStringList{"Wybierz port", "Wybierz port"}));
}

}  // namespace
}  // namespace shelltest
