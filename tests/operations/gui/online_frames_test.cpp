// The online frames driven from the dialog against fpsim.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "core/ini_file.h"
#include "operations/frames/online/online_settings_frames.h"
#include "operations/frames/online/protected_memory_frames.h"
#include "operations/operation_pages.h"
#include "operations/page_controls.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

class OnlineFrames : public optest::TransactionsTest {};

TEST_F(OnlineFrames, ChoosingAServerKindReadsItsAddress) {
    auto* frame = Open<TServerAddressFrame>(140);
    Press(frame->ButtonRead);
    EXPECT_EQ(frame->Address->text(), QStringLiteral("https://cpd.repozytorium.example.pl"));
    shelltest::ChooseItem(*modals, frame->Kind, QStringLiteral("Serwer e-paragonów"));
    shelltest::Settle();
    EXPECT_EQ(frame->Address->text(), QStringLiteral("https://e-paragony.example.pl"));

    Type(frame->Address, QStringLiteral("https://nowy.example.pl"));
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
    EXPECT_FALSE(frame->ButtonRead->isEnabled());
    Type(frame->ServerAddress, QStringLiteral("https://ep.example.pl"));
    Press(frame->ButtonSend);

    shelltest::ChooseItem(*modals, frame->SettingsType,
                          QStringLiteral("Rozszerzone ustawienia e-paragonu"));
    shelltest::ChooseItem(*modals, frame->Encryption, QStringLiteral("Tak"));
    shelltest::ChooseItem(*modals, frame->DataFormat, QStringLiteral("Obraz i dane"));
    shelltest::ChooseItem(*modals, frame->Mode,
                          QStringLiteral("Ponawiaj próby wysłania e-paragonu do skutku"));
    Type(frame->Key, QStringLiteral("tajny1"));
    Type(frame->ConfirmationTimeout, QStringLiteral("4500"));
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_EQ(frame->Key->echoMode(), QLineEdit::Password);

    // Everything cleared, then read back from the printer.
    frame->Key->clear();
    frame->ConfirmationTimeout->clear();
    frame->Encryption->setCurrentIndex(0);
    frame->Mode->setCurrentIndex(0);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(frame->ServerAddress->text(), QStringLiteral("https://ep.example.pl"));
    EXPECT_EQ(frame->Encryption->currentText(), QStringLiteral("Tak"));
    EXPECT_EQ(frame->DataFormat->currentText(), QStringLiteral("Obraz i dane"));
    EXPECT_EQ(frame->Mode->currentIndex(), 1);
    EXPECT_EQ(frame->ConfirmationTimeout->text(), QStringLiteral("4500"));
    EXPECT_EQ(frame->Key->text(), QStringLiteral("tajny1"));

    // The key never reaches the frame settings nor a recorded step's controls.
    fp::IniFile settings;
    frame->SaveSettings(settings);
    EXPECT_EQ(settings.ReadString("EReceiptFrame", "Key", "(none)"), "(none)");
    EXPECT_EQ(settings.ReadString("EReceiptFrame", "ConfirmationTimeout", ""), "4500");
    for (const fp::SequenceControl& control : CapturePage(frame)) {
        const fp::SequenceControl stored = fp::StoredForm(control);
        EXPECT_EQ(stored.definition.find("tajny1"), std::string::npos) << control.name;
    }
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

TEST_F(OnlineFrames, ProtectedMemoryPrintsTheTickedTypesOnly) {
    SellReceipt();
    auto* frame = Open<TPrintProtectedMemoryDocumentFrame>(155);
    // Receipts alone: the copy holds the receipt's lines.
    Press(frame->findChild<QPushButton*>(QStringLiteral("SelectNone")));
    EXPECT_EQ(frame->DocumentMask(), 0u);
    frame->DocumentType->item(1)->setCheckState(Qt::Checked);
    Press(frame->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("KOPIA WYDRUKU")) << Paper();
    EXPECT_TRUE(PaperShows("Chleb")) << Paper();
}

}  // namespace
