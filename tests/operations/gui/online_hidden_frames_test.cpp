// The hidden online pages, brought up as a recorded step brings them, against fpsim.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/framing.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/online/hidden_read_frames.h"
#include "operations/frames/online/hidden_send_frames.h"
#include "operations/frames/online/protected_memory_frames.h"
#include "operations/model/online/device_logs.h"
#include "tests/frameio/recording_frame_engine.h"
#include "tests/operations/gui/config_fixture.h"

using namespace fpservice;

namespace {

class OnlineHiddenFrames : public optest::ConfigTest {
protected:
    // Checks that the page has no tree node but that its frame exists, then returns the frame cast
    // to the wanted type. The checks do not stop the test, so the result may be null.
    template <typename Frame>
    Frame* Hidden(int tag) {
        EXPECT_EQ(dialog->Node(tag), nullptr) << tag;
        auto* frame = dynamic_cast<Frame*>(dialog->Frame(tag));
        EXPECT_NE(frame, nullptr) << tag;
        return frame;
    }
    static std::string Text(const QPlainTextEdit* memo) {
        return memo->toPlainText().toStdString();
    }
    // The modules' log of every day, of one module, holding a text.
    std::string ModuleLog(const QString& module, const QString& text = {}) {
        // The date range from 2000 to 2099 takes in every day. An empty module, as used by the
        // forced-task loop, returns the lines of every module.
        auto* logs = Hidden<TReadLogsFrame>(143);
        logs->FromDateAndTime->SetDateTime(fp::ops::EncodeDate(2000, 1, 1));
        logs->ToDateAndTime->SetDateTime(fp::ops::EncodeDate(2099, 12, 31));
        logs->Module->setText(module);
        logs->Text->setText(text);
        Press(logs->ButtonRead);
        ExpectNoMessages();
        return Text(logs->Data);
    }
};

TEST_F(OnlineHiddenFrames, JpkRecordsOfTheSaleAreRead) {
    SellReceipt();
    auto* frame = Hidden<TReadJPKFrame>(123);
    frame->ToJPK->setText(QStringLiteral("999"));
    Press(frame->ButtonRead);
    ExpectNoMessages();
    const std::string data = Text(frame->Data);
    EXPECT_NE(data.find("  JPK_ID: "), std::string::npos) << data;
    EXPECT_NE(data.find("  IDZ: "), std::string::npos) << data;
    EXPECT_NE(data.find("  Dane: <?xml"), std::string::npos) << data;
    EXPECT_NE(data.find("<Nazwa>Chleb</Nazwa>"), std::string::npos) << data;
    // The record came in several packets: one record, whole.
    EXPECT_EQ(data.find("  JPK_ID: "), data.rfind("  JPK_ID: ")) << data;
    EXPECT_NE(data.find("</JPK>"), std::string::npos) << data;
}

// Forced tasks leave their trace where a printer shows it: the modules' log, the shipping
// information and the update state.
TEST_F(OnlineHiddenFrames, ForcedTasksShowInTheLogAndTheirPages) {
    SellReceipt();
    auto* tasks = Hidden<TForceTasksFrame>(179);
    const struct {
        QString task;
        std::string logLine;
    } cases[] = {
        {QStringLiteral("1$DRep - Wysłanie danych do repozytorium"),
         "[repozytorium] Wysłano rekordy JPK do repozytorium: "},
        {QStringLiteral("4$DRep - Synchronizacja czasu z serwerem"),
         "[czas] Zegar zgodny z serwerem czasu"},
        {QStringLiteral("0$DLOG - Wysłanie logów modułów"), "[logi] Wysłano logi modułów: "},
    };
    // Each forced task must add its own line to the modules' log, read without a module filter.
    for (const auto& c : cases) {
        shelltest::ChooseItem(*modals, tasks->Task, c.task);
        Press(tasks->ButtonSend);
        ExpectNoMessages();
        EXPECT_NE(ModuleLog(QString()).find(c.logLine), std::string::npos) << c.logLine;
    }
    // Filtering by the module czas leaves out the repository's lines.
    EXPECT_EQ(ModuleLog(QStringLiteral("czas")).find("[repozytorium]"), std::string::npos);
    // The text is looked for as the printer keeps it, Polish letters too.
    const std::string shipped = ModuleLog({}, QStringLiteral("Wysłano rekordy"));
    // Only the repository line holds Wysłano rekordy, so the time line is filtered out.
    EXPECT_NE(shipped.find("[repozytorium]"), std::string::npos) << shipped;
    EXPECT_EQ(shipped.find("[czas]"), std::string::npos) << shipped;
    auto* shipping = Hidden<TRepositoryInformationsFrame>(154);
    Press(shipping->ButtonRead);
    // After the forced shipment, the pending JPK count drops to 0.
    EXPECT_NE(Text(shipping->Memo).find("Rekordy JPK do wysłania: 0"), std::string::npos)
        << Text(shipping->Memo);
}

// Check, download, install: the update state follows each step and the update's log keeps
// them.
TEST_F(OnlineHiddenFrames, UpdateIsCheckedDownloadedAndInstalled) {
    auto* control = Hidden<TActualizationControlFrame>(153);
    auto* state = Open<TReadActualizationStateFrame>(152);
    const struct {
        int action;
        const char* state;
    } steps[] = {
        {0, "Aktualizacja jest gotowa do pobrania"},
        {1, "Aktualizacja jest gotowa do zainstalowania"},
        {2, "Oczekiwanie na sprawdzenie"},
    };
    // Actions 0, 1 and 2 are sent in turn, and each must move the update state on to the text
    // listed with it.
    for (const auto& s : steps) {
        control->Action->setCurrentIndex(s.action);
        Press(control->ButtonSend);
        ExpectNoMessages();
        Press(state->ButtonRead);
        EXPECT_NE(Text(state->Memo).find(s.state), std::string::npos) << Text(state->Memo);
    }
    // Out of turn: nothing to download now.
    control->Action->setCurrentIndex(1);
    Press(control->ButtonSend);
    // LastError checks the printer's last reported error against 82 for this send made out of
    // turn.
    EXPECT_TRUE(LastError(82));
    modals->messages.clear();

    auto* log = Hidden<TReadUpgradeLogsFrame>(144);
    Press(log->ButtonRead);
    ExpectNoMessages();
    const std::string lines = Text(log->Data);
    // The update's log keeps both the check that found version 4.31 and its installation.
    EXPECT_NE(lines.find("Sprawdzenie aktualizacji: dostępna wersja 4.31"), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("Zainstalowano wersję 4.31"), std::string::npos) << lines;
}

TEST_F(OnlineHiddenFrames, EReceiptsWaitingAreSentAndCounted) {
    SellReceipt();
    auto* frame = Hidden<TEReceiptStatusFrame>(184);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    QStringList lines = frame->Memo->toPlainText().split(QLatin1Char('\n'));
    // Five lines are expected. After the sale, the last ID is 0 and the last added JPK ID is not.
    ASSERT_EQ(lines.size(), 5) << Text(frame->Memo);
    EXPECT_EQ(lines[0], QStringLiteral("Ostatni ID: 0"));
    EXPECT_NE(lines[3], QStringLiteral("Ostatni dodany JPKID: 0"));
    // added keeps the text from the colon on, for example ": 5" from "Ostatni dodany JPKID: 5", so
    // it can be compared with the last JPK ID later.
    const QString added = lines[3].mid(lines[3].indexOf(QLatin1Char(':')));
    // The first send uses the task chosen by default and the second resends the last e-receipt.
    // After these two sends, the last ID is 2.
    Press(frame->ButtonSend);
    ExpectNoMessages();
    shelltest::ChooseItem(*modals, frame->Task,
                          QStringLiteral("Ponowne wysłanie ostatniego e-paragonu"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    Press(frame->ButtonRead);
    lines = frame->Memo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << Text(frame->Memo);
    EXPECT_EQ(lines[0], QStringLiteral("Ostatni ID: 2"));
    // The last JPK ID must now equal the last added one, compared through the same suffix.
    EXPECT_EQ(lines[1], QStringLiteral("Ostatni JPK ID") + added);
}

TEST_F(OnlineHiddenFrames, PrintoutTextIsKeptAndPrintedFromItsPlace) {
    auto* frame = Hidden<TPrintoutStorageFrame>(187);
    // The text, Polish letters included, is stored under number 2, and the printout heading later
    // carries that number.
    Type(frame->Number, QStringLiteral("2"));
    frame->Data->setPlainText(QStringLiteral("Zażółć gęślą\nDruga linia"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    shelltest::ChooseItem(*modals, frame->Operation,
                          QStringLiteral("Drukuj zapisane dane wydruku"));
    // Choosing the print operation disables Data, since the printout uses what was stored.
    EXPECT_FALSE(frame->Data->isEnabled());
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("DANE WYDRUKU 2")) << Paper();
    EXPECT_TRUE(PaperShows("Zażółć gęślą")) << Paper();
    EXPECT_TRUE(PaperShows("Druga linia")) << Paper();
}

TEST_F(OnlineHiddenFrames, CopiesOfTheKeptDocumentsByRange) {
    SellReceipt();
    auto* frame = Hidden<TPrintoutsFromProtectedMemoryFrame>(150);
    // The date-and-time fields start disabled, yet the send made with the frame as opened still
    // prints the sale's copy.
    EXPECT_FALSE(frame->FromDateAndTime->isEnabled());
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("KOPIA WYDRUKU")) << Paper();
    EXPECT_TRUE(PaperShows("Chleb")) << Paper();
}

class FreshOnlineHiddenFrames : public optest::FreshPrinterTest {};

// The initial data reach a printer not fiscal yet; a wrong NIP never leaves the program.
TEST_F(FreshOnlineHiddenFrames, InitialDataBeforeTheFiscalMode) {
    auto* frame = dynamic_cast<TDataInitializationFrame*>(dialog->Frame(151));
    ASSERT_NE(frame, nullptr);
    // This NIP fails the program's check, so one message appears and the journal holds no #XD
    // command with it.
    Type(frame->Nip, QStringLiteral("5260250275"));
    Type(frame->RegistrationNumber, QStringLiteral("XYZ7654321"));
    Press(frame->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains(QStringLiteral("Nieprawidłowy NIP")));
    modals->messages.clear();
    EXPECT_EQ(sim->JournalCount("#XD5260250275", 0, 0), 0);

    // Changing only the last digit makes the NIP pass, and the printer's config then shows it.
    Type(frame->Nip, QStringLiteral("5260250274"));
    shelltest::ChooseItem(*modals, frame->DeviceCategory, QStringLiteral("Apteczna"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(ConfigShows("nip=5260250274"));
}

}  // namespace

namespace {

// The read loops against a recording engine: a reply out of form, or a printer that never
// ends, stops the read with a message and keeps what came.
TEST(HiddenReadLoops, StopOnABadReplyOrAtTheirMaximum) {
    // Wraps a body as a native frame; a reply left unwrapped counts as out of form.
    const auto framed = [](const std::string& body) { return fp::WrapNative(body); };
    // In the first case, two good lines are kept and the unwrapped third stops the read. In the
    // second, a reply starting with @ instead of # stops it at once. In the third, the second JPK
    // packet is out of form, and the first packet's fields stay shown.
    const struct {
        const char* name;
        std::vector<std::string> replies;
        std::size_t sent;
        const char* lastSent;
        const char* shown;
        const char* message;
    } cases[] = {
        {"log, bad line",
         {framed("#LOGpierwsza\r"), framed("#LOGdruga\r"), "#LOGtrzecia\r"},
         3,
         "#LOG2/",
         "pierwsza\ndruga",
         "Odpowiedź drukarki na odczyt logu ma nieprawidłową postać."},
        {"log, other code", {framed("@LOGpierwsza\r")}, 1, "#LOG1/", "", "nieprawidłową postać"},
        {"jpk, bad packet",
         {framed("@PMD4/9/0/0/3C613E\r"), framed("@PMD4/9/1/0/3X\r")},
         2,
         "2@PMI",
         "  JPK_ID: 4\n  IDZ: 9\n  Dane: <a>",
         "Odpowiedź drukarki na odczyt JPK ma nieprawidłową postać."},
    };
    for (const auto& c : cases) {
        shelltest::ModalScript modals;
        optest::RecordingFrameEngine engine;
        engine.replies.assign(c.replies.begin(), c.replies.end());
        TReadUpgradeLogsFrame log;
        TReadJPKFrame jpk;
        const bool isJpk = std::string(c.name).starts_with("jpk");
        // Casting to the base class gives both branches of the conditional one type, so one
        // reference drives either frame.
        TSendAndReadFrame& frame = isJpk ? static_cast<TSendAndReadFrame&>(jpk) : log;
        frame.SetCommunicationObject(&engine);
        shelltest::Click(frame.ButtonRead);
        modals.Finish();
        ASSERT_EQ(engine.sent.size(), c.sent) << c.name;
        EXPECT_EQ(engine.sent.back().body, c.lastSent) << c.name;
        EXPECT_EQ((isJpk ? jpk.Data : log.Data)->toPlainText().toStdString(), c.shown) << c.name;
        ASSERT_EQ(modals.messages.size(), 1) << c.name;
        EXPECT_TRUE(modals.messages.front().contains(QString::fromUtf8(c.message)))
            << c.name << ": " << modals.messages.front().toStdString();
    }

    // A modules' log that never ends: the read gives up at its maximum and tells the printer.
    shelltest::ModalScript modals;
    optest::RecordingFrameEngine engine;
    // The queue holds kMaxLogLines replies, and none of them marks the end of the log.
    for (int i = 0; i < fp::ops::online::kMaxLogLines; ++i)
        engine.replies.push_back(framed("@LOGlinia\r"));
    TReadLogsFrame frame;
    frame.SetCommunicationObject(&engine);
    shelltest::Click(frame.ButtonRead);
    modals.Finish();
    // One request is sent per line, plus a final @LOG1/ sent without awaiting a reply, which tells
    // the printer the read stopped.
    ASSERT_EQ(engine.sent.size(), std::size_t(fp::ops::online::kMaxLogLines) + 1);
    EXPECT_EQ(engine.sent.back().body, "@LOG1/");
    EXPECT_FALSE(engine.sent.back().forReply);
    // Every line received is kept, one block per line.
    EXPECT_EQ(frame.Data->blockCount(), fp::ops::online::kMaxLogLines);
    ASSERT_EQ(modals.messages.size(), 1);
    EXPECT_TRUE(modals.messages.front().contains(QStringLiteral("drukarka nie zgłosiła końca")));
}

}  // namespace
