// The online frames driven from the dialog against fpsim.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/framing.h"
#include "core/ini_file.h"
#include "core/text_utils.h"
#include "operations/frames/online/certificate_frames.h"
#include "operations/frames/online/online_settings_frames.h"
#include "operations/frames/online/protected_memory_frames.h"
#include "operations/frames/online/transmission_log_frame.h"
#include "operations/frames/status/network_interfaces_frame.h"
#include "operations/operation_pages.h"
#include "operations/page_controls.h"
#include "shell/qt_text.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

class OnlineFrames : public optest::TransactionsTest {};

// The address is read first for the default kind. After that, choosing another kind reads that
// kind's address without pressing Read. After a send, choosing another kind and then coming back
// shows the value just sent, not the one read earlier.
TEST_F(OnlineFrames, ChoosingAServerKindReadsItsAddress) {
    auto* frame = Open<TServerAddressFrame>(140);
    Press(frame->ButtonRead);
    EXPECT_EQ(frame->Address->text(), QStringLiteral("https://cpd.repozytorium.example.pl"));
    shelltest::ChooseItem(*modals, frame->Kind, QStringLiteral("Serwer e-paragonów"));
    // Settle processes pending events, so the read started by the change of kind has filled the
    // address before it is checked.
    shelltest::Settle();
    EXPECT_EQ(frame->Address->text(), QStringLiteral("https://e-paragony.example.pl"));

    Type(frame->Address, QStringLiteral("https://nowy.example.pl"));
    // The new address is sent while the e-receipt server kind is chosen, so it must come back when
    // that kind is chosen again below.
    Press(frame->ButtonSend);
    shelltest::ChooseItem(*modals, frame->Kind, QStringLiteral("Serwer czasu"));
    EXPECT_EQ(frame->Address->text(), QStringLiteral("https://czas.example.pl"));
    shelltest::ChooseItem(*modals, frame->Kind, QStringLiteral("Serwer e-paragonów"));
    EXPECT_EQ(frame->Address->text(), QStringLiteral("https://nowy.example.pl"));
    ExpectNoMessages();
}

TEST_F(OnlineFrames, EReceiptPagesSendAndReadBackWithoutKeepingTheKey) {
    auto* frame = Open<TEReceiptFrame>(159);
    shelltest::ChooseItem(*modals, frame->SettingsType,
                          QStringLiteral("Adres serwera e-paragonów"));
    // With the server-address type chosen, the frame offers only sending; reading is disabled.
    EXPECT_FALSE(frame->ButtonRead->isEnabled());
    Type(frame->ServerAddress, QStringLiteral("https://ep.example.pl"));
    Press(frame->ButtonSend);

    shelltest::ChooseItem(*modals, frame->SettingsType,
                          QStringLiteral("Rozszerzone ustawienia e-paragonu"));
    shelltest::ChooseItem(*modals, frame->Encryption, QStringLiteral("Tak"));
    shelltest::ChooseItem(*modals, frame->DataFormat, QStringLiteral("Obraz i dane"));
    shelltest::ChooseItem(*modals, frame->Mode,
                          QStringLiteral("Ponawiaj próby wysłania e-paragonu do skutku"));
    // Key is the secret whose value, tajny1, must later be missing from the saved settings and
    // from every recorded step's controls.
    Type(frame->Key, QStringLiteral("tajny1"));
    Type(frame->ConfirmationTimeout, QStringLiteral("4500"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_EQ(frame->Key->echoMode(), QLineEdit::Password);

    // Everything cleared, then read back from the printer.
    frame->Key->clear();
    // The fields are cleared and both combos are reset to index 0, so the read below is the only
    // way the expected values can come back.
    frame->ConfirmationTimeout->clear();
    frame->Encryption->setCurrentIndex(0);
    frame->Mode->setCurrentIndex(0);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(frame->ServerAddress->text(), QStringLiteral("https://ep.example.pl"));
    EXPECT_EQ(frame->Encryption->currentText(), QStringLiteral("Tak"));
    EXPECT_EQ(frame->DataFormat->currentText(), QStringLiteral("Obraz i dane"));
    // Mode is checked by index: the retry mode chosen before the send is expected at index 1.
    EXPECT_EQ(frame->Mode->currentIndex(), 1);
    EXPECT_EQ(frame->ConfirmationTimeout->text(), QStringLiteral("4500"));
    EXPECT_EQ(frame->Key->text(), QStringLiteral("tajny1"));

    // The key never reaches the frame settings nor a recorded step's controls.
    fp::IniFile settings;
    frame->SaveSettings(settings);
    // ReadString returns its default "(none)" when the entry is absent, so this proves Key was
    // never written, while ConfirmationTimeout, saved alongside it, was.
    EXPECT_EQ(settings.ReadString("EReceiptFrame", "Key", "(none)"), "(none)");
    EXPECT_EQ(settings.ReadString("EReceiptFrame", "ConfirmationTimeout", ""), "4500");
    // Each control captured for a recorded step is turned into its stored form, and none of those
    // definitions may hold the key's text.
    for (const fp::SequenceControl& control : CapturePage(frame)) {
        const fp::SequenceControl stored = fp::StoredForm(control);
        EXPECT_EQ(stored.definition.find("tajny1"), std::string::npos) << control.name;
    }
}

// A hidden page: a recorded step brings it up.
TEST_F(OnlineFrames, UsbSettingsSendAndReadBackWithoutKeepingThePin) {
    // Node returns null because the page has no tree entry, yet Frame still yields the frame, as a
    // recorded step would reach it.
    EXPECT_EQ(dialog->Node(156), nullptr);
    auto* frame = dynamic_cast<TUSBSettingsFrame*>(dialog->Frame(156));
    ASSERT_NE(frame, nullptr);
    frame->Apn->setText(QStringLiteral("apn.example.pl"));
    frame->Pin->setText(QStringLiteral("4321"));
    frame->Mode->setText(QStringLiteral("lte"));
    // Flags 3 fits in a byte; the 300 sent further below does not.
    frame->Flags->setText(QStringLiteral("3"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    // All five fields are cleared, Device too, so every value checked after the read comes from
    // the printer.
    for (QLineEdit* edit : {frame->Apn, frame->Pin, frame->Device, frame->Mode, frame->Flags})
        edit->clear();
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(frame->Apn->text(), QStringLiteral("apn.example.pl"));
    EXPECT_EQ(frame->Pin->text(), QStringLiteral("4321"));
    // Device was never set by the test, so 0 is the value the printer holds for it.
    EXPECT_EQ(frame->Device->text(), QStringLiteral("0"));
    EXPECT_EQ(frame->Mode->text(), QStringLiteral("lte"));
    EXPECT_EQ(frame->Flags->text(), QStringLiteral("3"));
    EXPECT_EQ(frame->Pin->echoMode(), QLineEdit::Password);
    fp::IniFile settings;
    frame->SaveSettings(settings);
    // The PIN is read back into its field but is kept out of the saved frame settings, while Apn
    // is saved.
    EXPECT_EQ(settings.ReadString("USBSettingsFrame", "Pin", "(none)"), "(none)");
    EXPECT_EQ(settings.ReadString("USBSettingsFrame", "Apn", ""), "apn.example.pl");

    // Flags beyond a byte are refused by the printer.
    frame->Flags->setText(QStringLiteral("300"));
    Press(frame->ButtonSend);
    // The simulator's state line lacks " error=0 ", which shows the printer reported an error for
    // the refused send.
    EXPECT_EQ(sim->Control("state").find(" error=0 "), std::string::npos) << sim->Control("state");
    Press(frame->ButtonRead);
    // The refused send changed nothing, so the printer still returns the earlier flags, 3.
    EXPECT_EQ(frame->Flags->text(), QStringLiteral("3"));
    // The error message caused by the refused send was expected, so it is discarded.
    modals->messages.clear();
}

TEST_F(OnlineFrames, UpdateStateIsShown) {
    auto* frame = Open<TReadActualizationStateFrame>(152);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_TRUE(frame->Memo->toPlainText().contains(QStringLiteral(
        "Oczekiwanie na sprawdzenie, w trakcie sprawdzania lub sprawdzono, że brak aktualizacji")))
        << frame->Memo->toPlainText().toStdString();
    EXPECT_TRUE(frame->Memo->toPlainText().contains(
        QStringLiteral("Data ostatniego poprawnego sprawdzenia: 2025-01-02 10:00")));
}

// A hidden page: the address reaches the wired interface; a malformed one is not sent.
TEST_F(OnlineFrames, MacAddressOfTheWiredInterface) {
    auto* frame = dynamic_cast<TMACFrame*>(dialog->Frame(158));
    ASSERT_NE(frame, nullptr);
    auto* interfaces = dynamic_cast<TReadNetworkInterfacesFrame*>(dialog->Frame(178));
    ASSERT_NE(interfaces, nullptr);
    // A well-formed address of six groups is sent and must then appear in the network interfaces
    // read from another hidden page.
    frame->Address->setText(QStringLiteral("02:00:00:AB:CD:EF"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    Press(interfaces->ButtonRead);
    ExpectNoMessages();
    EXPECT_TRUE(interfaces->Memo->toPlainText().contains(QStringLiteral("02:00:00:AB:CD:EF")))
        << interfaces->Memo->toPlainText().toStdString();

    // With only five groups, the frame refuses the address before sending, shows one message, and
    // the simulator's journal never records the command.
    frame->Address->setText(QStringLiteral("02:00:00:AB:CD"));
    Press(frame->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains(QStringLiteral("Nieprawidłowy adres MAC")));
    modals->messages.clear();
    EXPECT_EQ(sim->JournalCount("$u02:00:00:AB:CD/", 0, 0), 0);
}

// A hidden page: the printer checks its daily reports and prints the result.
TEST_F(OnlineFrames, DailyReportsChainIsCheckedAndPrinted) {
    auto* frame = dynamic_cast<TVerifyDailyReportsChainFrame*>(dialog->Frame(188));
    ASSERT_NE(frame, nullptr);
    // Send starts the check. The result is seen only on the printed paper: first the heading, then
    // the verdict.
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("CIĄGŁOŚĆ ŁAŃCUCHA RAPORTÓW DOBOWYCH")) << Paper();
    EXPECT_TRUE(PaperShows("Łańcuch raportów ciągły")) << Paper();
}

// A hidden page: the sale's records wait for shipping, as nothing was shipped yet.
TEST_F(OnlineFrames, RepositoryInformationShowsWhatWaitsForShipping) {
    // The sale leaves JPK records that were not shipped, so the count on the third line must not
    // be 0.
    SellReceipt();
    auto* frame = dynamic_cast<TRepositoryInformationsFrame*>(dialog->Frame(154));
    ASSERT_NE(frame, nullptr);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    const QStringList lines = frame->Memo->toPlainText().split(QLatin1Char('\n'));
    // Exactly four lines are expected. With nothing shipped yet, both shipment lines end empty
    // after the colon and the last sent JPK is 0.
    ASSERT_EQ(lines.size(), 4) << frame->Memo->toPlainText().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Ostatnia wysyłka: "));
    EXPECT_EQ(lines[1], QStringLiteral("Ostatnia potwierdzona wysyłka: "));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Rekordy JPK do wysłania: ")));
    EXPECT_NE(lines[2], QStringLiteral("Rekordy JPK do wysłania: 0"));
    EXPECT_EQ(lines[3], QStringLiteral("Ostatni wysłany JPK: 0"));
}

TEST_F(OnlineFrames, ProtectedMemoryPrintsTheTickedTypesOnly) {
    SellReceipt();
    auto* frame = Open<TPrintProtectedMemoryDocumentFrame>(155);
    // Receipts alone: the copy holds the receipt's lines.
    Press(frame->findChild<QPushButton*>(QStringLiteral("SelectNone")));
    EXPECT_EQ(frame->DocumentMask(), 0u);
    frame->DocumentType->item(1)->setCheckState(Qt::Checked);
    Press(frame->ButtonSend);
    ExpectNoMessages();
    // The copy shows Chleb, the item sold on the receipt made by SellReceipt.
    EXPECT_TRUE(PaperShows("KOPIA WYDRUKU")) << Paper();
    EXPECT_TRUE(PaperShows("Chleb")) << Paper();
}

// Key generation against a printer that takes longer than the link's usual reply time.
class KeyFrames : public optest::TransactionsTest {
protected:
    // Calls ShellTest::SetUp directly instead of the TransactionsTest one. This lets the simulator
    // start with a key-generation delay of 700, longer than the 300 reply time-out the test sets.
    void SetUp() override {
        shelltest::ShellTest::SetUp();
        StartSim({"--tcp", "0", "--keygen-delay", "700"});
        // The frame settings file is removed so that values saved by earlier runs do not fill the
        // frames.
        QFile::remove(fpservice::FrameSettingsFilePath());
        StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
        dialog = fpservice::InstallOperationsDialog(*program);
        ClickAction("FPOperations");
    }
    // Queues a handler that clicks Tak on the next message box, accepting the confirmation
    // question.
    void AnswerTak() {
        modals->Then([](QWidget* box) { shelltest::Click(shelltest::BoxButton(box, "Tak")); });
    }
};

// The reply time-out of 300 is shorter than the simulator's 700 delay. The key read can succeed
// only if the frame lengthens the time-out, and afterwards the engine must be back at 300.
TEST_F(KeyFrames, KeysAreWaitedForAndTheTimeOutPutBack) {
    Engine().SetReplyTimeout(300);
    auto* frame = Open<TReadPublicKeysFrame>(142);
    // "Nie", the default, sends nothing.
    Press(frame->ButtonRead);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages[0].contains(QStringLiteral("Czy na pewno chcesz kontynuować?")));
    modals->messages.clear();
    EXPECT_TRUE(frame->Data->toPlainText().isEmpty());

    AnswerTak();
    Press(frame->ButtonRead);
    modals->Finish();
    // Only the question appeared, so the slow key reply did not cause a time-out message.
    EXPECT_EQ(modals->messages.size(), 1);  // the question alone
    EXPECT_TRUE(frame->Data->toPlainText().startsWith(QStringLiteral("-----BEGIN PUBLIC KEY-----")))
        << frame->Data->toPlainText().toStdString();
    EXPECT_EQ(Engine().ReplyTimeout(), 300u);
}

TEST_F(OnlineFrames, CertificateFileGoesInChunksAndReadsBack) {
    const std::string path = dir.Path() + "/cert.der";
    std::string bytes;
    // Each of the 1000 bytes is the low byte of i*7, so the file holds zero bytes and values above
    // 127 rather than text.
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // A hidden page: the tree does not show it, recorded steps reach it.
    auto* frame = dynamic_cast<TCertificatesFrame*>(dialog->Frame(157));
    ASSERT_NE(frame, nullptr);
    shelltest::ChooseItem(*modals, frame->CertificateType, QStringLiteral("clientcert.pem"));
    ASSERT_TRUE(frame->LoadFile(QString::fromStdString(path)));
    // The frame shows the file as hex, two characters per byte, so 1000 bytes give 2000
    // characters.
    EXPECT_EQ(frame->Data->toPlainText().size(), 2000);
    Press(frame->ButtonSend);
    ExpectNoMessages();
    frame->Data->clear();
    Press(frame->ButtonRead);
    ExpectNoMessages();
    // The hex read back is turned into bytes and must equal the file's content exactly.
    EXPECT_EQ(fp::HexToBytes(To1250(frame->Data->toPlainText())), bytes);
    // The certificate is no part of a recorded step's controls.
    for (const fp::SequenceControl& control : CapturePage(frame))
        EXPECT_EQ(fp::StoredForm(control).definition.find("00070E15"), std::string::npos)
            << control.name;
}

// The key frame against a recording engine: the time-out comes back when the read fails.
TEST(KeyFrameAlone, TimeOutRestoredWhenTheReplyIsBad) {
    // Runs the frame without a printer. The recording engine keeps what is sent and each time-out
    // set, and answers with the queued replies.
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    engine.replyTimeout = 4000;
    TReadPublicKeysFrame frame;
    frame.SetCommunicationObject(&engine);
    modals.Then([](QWidget* box) { shelltest::Click(shelltest::BoxButton(box, "Tak")); });
    // This reply is not wrapped as a frame, so the key read fails.
    engine.replies.push_back("@GKEYnot framed\r");
    shelltest::Click(frame.ButtonRead);
    modals.Finish();
    ASSERT_EQ(engine.sent.size(), 1u);
    EXPECT_EQ(engine.sent[0].body, "@GKEY");
    // The time-out is raised to 120000 for the key read and then set back to the earlier 4000,
    // even though the read failed.
    EXPECT_EQ(engine.timeouts, (std::vector<std::uint32_t>{120000, 4000}));
    EXPECT_EQ(engine.replyTimeout, 4000u);
    ASSERT_EQ(modals.messages.size(), 2);  // the question, then the bad frame
}

TEST_F(OnlineFrames, DeviceLogShowsTheTrafficRoundTripsAndPlaysBack) {
    // An address is sent first so that this send's traffic appears in the device log read below.
    auto* server = Open<TServerAddressFrame>(140);
    Press(server->ButtonRead);
    Type(server->Address, QStringLiteral("https://log.example.pl"));
    Press(server->ButtonSend);

    auto* frame = Open<TTransmissionLogFrame>(176);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    const QString shown = frame->Data->toPlainText();
    // The log names control bytes, such as <ESC> and <CR>, around the sent command. Its entries
    // carry the port, COM1, with W for written data and R for read data.
    EXPECT_TRUE(shown.contains(QStringLiteral("<ESC>P@SERWhttps://log.example.pl<CR>0/")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(" COM1 W Size="))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral(" COM1 R Size="))) << shown.toStdString();
    const fp::ops::online::Log read = frame->CurrentLog();

    // The file holds another log too: the one read is chosen by name and comes back whole.
    const QString path = QString::fromStdString(dir.Path() + "/device.log");
    {
        fp::IniFile other;
        // A second log, for COM2, is written into the file first, so loading has two logs to
        // choose from.
        fp::ops::online::WriteLog(other, {{"COM2", "2020-01-01 00:00:00:000", 0, "X"}});
        other.SaveAs(path.toStdString());
    }
    ASSERT_TRUE(frame->SaveTo(path));
    // Delete empties the shown log, so anything shown after loading comes from the file.
    Press(frame->ButtonDelete);
    EXPECT_TRUE(frame->Data->toPlainText().isEmpty());
    const QString name = QString::fromStdString(fp::ops::online::LogSectionName(read));
    // Loading asks for a log by name in an input dialog. The handler gives it the section name of
    // the log read above.
    modals->Then([name](QWidget* window) {
        auto* choose = qobject_cast<QInputDialog*>(window);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(choose->windowTitle(), QStringLiteral("Wybierz log"));
        choose->setTextValue(name);
        choose->accept();
    });
    ASSERT_TRUE(frame->LoadFrom(path));
    EXPECT_EQ(frame->CurrentLog(), read);
    EXPECT_EQ(frame->Data->toPlainText(), shown);

    // Played back (what the host sent, without the gaps) after the question: the address
    // programmed then is the printer's again.
    Open<TServerAddressFrame>(140);
    // The earlier server pointer is reused, relying on Open bringing back the same frame object. A
    // different address is sent so the playback can be seen restoring the logged one.
    Type(server->Address, QStringLiteral("https://inny.example.pl"));
    Press(server->ButtonSend);
    Open<TTransmissionLogFrame>(176);
    frame->PlaySentOnly->setChecked(true);
    frame->PlayWithoutDelays->setChecked(true);
    EXPECT_FALSE(frame->Play());  // "Nie", the default
    ASSERT_EQ(modals->messages.size(), 1);
    // The declined question names port PC1, the port the playback would use.
    EXPECT_TRUE(modals->messages[0].contains(QStringLiteral("przez port PC1")));
    modals->messages.clear();
    modals->Then([](QWidget* box) { shelltest::Click(shelltest::BoxButton(box, "Tak")); });
    // With Tak queued, the playback runs and Play returns true.
    EXPECT_TRUE(frame->Play());
    modals->messages.clear();
    // The replies to the requests played back may still be coming: a read may meet one of
    // them first, so the address is read until it settles.
    Open<TServerAddressFrame>(140);
    // At most 20 reads are made; the address should settle to the logged value once the late
    // replies to the played requests are used up.
    for (int i = 0; i < 20 && server->Address->text() != QStringLiteral("https://log.example.pl");
         ++i)
        Press(server->ButtonRead);
    EXPECT_EQ(server->Address->text(), QStringLiteral("https://log.example.pl"));
    modals->messages.clear();
}

}  // namespace
