// Fiscalization and the end of the fiscal mode, from the dialog against fpsim.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>

#include "graphics/windows/rtf_editor_frame.h"
#include "operations/frames/config/fiscalization_frame.h"
#include "tests/operations/gui/config_fixture.h"

using namespace fpservice;

namespace {

using Fiscalization = optest::FreshPrinterTest;
using EndOfFiscalMode = optest::ConfigTest;

// A valid three-line header, as the header editor sends it.
const char* const kHeader = "3;1;2;1#a1/0/1/SKLEP\r1/0/2/3/00-001\rWarszawa\r1/0/8/NIP\r";

// The next question box gets this answer; its caption and text are kept.
void Answer(shelltest::ModalScript& modals, const QString& button, QString* caption,
            QString* text) {
    // Queues a handler for the next modal window; the pointers are captured by value and written
    // when the box appears during the Press that follows.
    modals.Then([=](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // A failed ASSERT here returns only from the lambda, so the box would be left unanswered.
        ASSERT_NE(box, nullptr);
        *caption = box->windowTitle();
        *text = box->text();
        // The button is found by its caption.
        shelltest::Click(shelltest::BoxButton(window, button));
    });
}

// This fixture's printer starts out not fiscal and with no header.
TEST_F(Fiscalization, EpromModeAsksFirstAndAFiscalPrinterRefusesASecondOne) {
    auto* frame = Open<TFiscalizationFrame>(4);
    Type(frame->NIP1, QStringLiteral("5252525252"));
    shelltest::Click(frame->FiscalMode);
    QString caption, text;
    // The answer is queued before the press because the question box opens inside it.
    Answer(*modals, QStringLiteral("Nie"), &caption, &text);
    Press(frame->ButtonSend);
    modals->Finish();
    // Removing the question's text leaves in messages only what came after the question.
    modals->messages.removeAll(text);
    EXPECT_EQ(caption, QStringLiteral("UWAGA!"));
    EXPECT_TRUE(text.contains(QStringLiteral("NIEODWRACALNE"))) << text.toStdString();
    // No: nothing went to the printer.
    EXPECT_EQ(sim->JournalCount("$n", 0, 200), 0);
    EXPECT_TRUE(ConfigShows("fiscal=0 "));

    Answer(*modals, QStringLiteral("Tak"), &caption, &text);
    Press(frame->ButtonSend);
    modals->Finish();
    modals->messages.removeAll(text);
    // The trailing space makes the NIP match as a whole, not as the start of a longer value.
    EXPECT_TRUE(ConfigShows("fiscal=1 read-only=0 nip=5252525252 ")) << sim->Control("config");
    EXPECT_TRUE(PaperShows("FISKALIZACJA")) << Paper();

    // A third send, to a printer that is now fiscal, is refused by the printer itself once the
    // question is answered.
    Answer(*modals, QStringLiteral("Tak"), &caption, &text);
    Press(frame->ButtonSend);
    modals->Finish();
    modals->messages.removeAll(text);
    EXPECT_TRUE(LastError(1031)) << sim->Control("state");
    // The refusal is told, with the printer's code, in the display mode too.
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains(QStringLiteral("Kod błędu: 1031")))
        << modals->messages.front().toStdString();
    modals->messages.clear();
}

TEST_F(Fiscalization, TrainingModeKeepsTheNumberInRamWithoutAsking) {
    auto* frame = Open<TFiscalizationFrame>(4);
    // This version sends without asking, so no answer is queued.
    frame->ProtocolVersion->setCurrentIndex(1);  // "Macedoński"
    Type(frame->NIP1, QStringLiteral("5252525252"));
    Type(frame->NIP2, QStringLiteral("4030201000"));
    Press(frame->ButtonSend);
    EXPECT_TRUE(modals->Done());
    // NIP1 lands in training-nip while nip keeps the value it already had; NIP2 shows in neither.
    EXPECT_TRUE(ConfigShows("fiscal=0 read-only=0 nip=1234563218 training-nip=5252525252"))
        << sim->Control("config");
    ExpectNoMessages();
}

TEST_F(Fiscalization, OnlineVersionsNeedAValidHeaderFirst) {
    // The tax offices come from the user's list file.
    QFile list(TFiscalizationFrame::TaxOfficesFilePath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The list is written as raw bytes; \xB9 on its own is not valid UTF-8, so the frame must read
    // the file in another encoding to match the name chosen below.
    list.write(
        "Urz\xB9"
        "d Skarbowy Alfa [1234]\r\nUrz\xB9"
        "d Skarbowy Beta [0042]\r\n");
    list.close();
    auto* frame = Open<TFiscalizationFrame>(4);
    // The frame may have been built before the file existed, so the list is loaded again.
    frame->LoadTaxOffices();
    frame->ProtocolVersion->setCurrentIndex(3);  // the first online fiscalization
    EXPECT_TRUE(frame->Pages->isTabEnabled(1));
    Type(frame->NIP1, QStringLiteral("5252525252"));
    frame->Pages->setCurrentIndex(1);
    // The filter matches Beta although it is typed in lower case, which leaves one of the two
    // offices.
    Type(frame->Filter, QStringLiteral("beta"));
    ASSERT_EQ(frame->TaxOfficeName->count(), 1);
    shelltest::ChooseItem(*modals, frame->TaxOfficeName,
                          QStringLiteral("Urząd Skarbowy Beta [0042]"));
    // Choosing an item splits it: the digits in brackets become the code and the rest becomes the
    // name.
    EXPECT_EQ(frame->TaxOfficeCode->text(), QStringLiteral("0042"));
    EXPECT_EQ(frame->TaxOfficeText->text(), QStringLiteral("Urząd Skarbowy Beta"));
    frame->Pages->setCurrentIndex(2);
    Type(frame->ServicemanName, QStringLiteral("Jan"));
    Type(frame->ServicemanSurname, QStringLiteral("Kowal"));

    // fpsim holds no header yet: nothing is sent.
    Press(frame->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains(
        QStringLiteral("Przed fiskalizacją należy zaprogramować prawidłowy nagłówek.")));
    modals->messages.clear();
    // The frame stops before sending anything while fpsim holds no header.
    EXPECT_EQ(sim->JournalCount("@f", 0, 200), 0);

    // The header is sent through the engine rather than from a frame.
    Engine().Send(kHeader, fp::opt::ChecksumAndWrap);
    EXPECT_TRUE(PaperShows("NAGŁÓWEK WYDRUKU")) << Paper();
    // Only now is fiscal mode picked, so this send raises the question that the first send never
    // reached.
    shelltest::Click(frame->FiscalMode);
    QString caption, text;
    Answer(*modals, QStringLiteral("Tak"), &caption, &text);
    Press(frame->ButtonSend);
    modals->Finish();
    modals->messages.removeAll(text);
    ExpectNoMessages();
    EXPECT_TRUE(ConfigShows("fiscal=1 read-only=0 nip=5252525252 ")) << sim->Control("config");
}

// The service point's data are kept between runs, the editor's text as hexadecimal bytes.
TEST_F(Fiscalization, ServicePointDataAreRemembered) {
    auto* frame = Open<TFiscalizationFrame>(4);
    // Index 3 is the online version, which enables the service point page at index 2.
    frame->ProtocolVersion->setCurrentIndex(3);
    frame->Pages->setCurrentIndex(2);
    Type(frame->ServicemanName, QStringLiteral("Józef"));
    Type(frame->ServicePointTaxPayerID, QStringLiteral("1234563218"));
    frame->ServicemanRTF->SetRTFText("SERWIS");
    StopProgram();
    QFile file(fpservice::FrameSettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[FiscalizationFrame]")) << text.toStdString();
    // Each of the six characters of SERWIS becomes two hexadecimal digits, twelve in all.
    EXPECT_TRUE(text.contains("ServicemanRTFText=534552574953")) << text.toStdString();

    StartProgram("CurrPort=COM7\r\nCurrPC2Port=Brak\r\n");
    dialog = fpservice::InstallOperationsDialog(*program);
    ClickAction("FPOperations");
    // After the restart the frame can be filled only from the file, so the three values prove that
    // it was read back.
    frame = Open<TFiscalizationFrame>(4);
    EXPECT_EQ(frame->ServicemanName->text(), QStringLiteral("Józef"));
    EXPECT_EQ(frame->ServicePointTaxPayerID->text(), QStringLiteral("1234563218"));
    EXPECT_EQ(frame->ServicemanRTF->RTFText(), "SERWIS");
}

TEST_F(EndOfFiscalMode, AsksFirstThenLeavesThePrinterReadOnly) {
    auto* frame = Open<TEndFiscalModeFrame>(37);
    QString caption, text;
    Answer(*modals, QStringLiteral("Nie"), &caption, &text);
    Press(frame->ButtonSend);
    modals->Finish();
    modals->messages.removeAll(text);
    EXPECT_EQ(caption, QStringLiteral("UWAGA!"));
    // The text is compared as a whole, with its \r\n line breaks.
    EXPECT_EQ(text,
              QStringLiteral("Ta operacja spowoduje NIEODWRACALNE \r\nprzestawienie drukarki "
                             "w tryb tylko do odczytu.\r\n\r\nCzy rzeczywiście tego chcesz?"));
    // No command with this prefix went out after the refusal.
    EXPECT_EQ(sim->JournalCount("@a", 0, 200), 0);
    EXPECT_TRUE(ConfigShows("read-only=0"));

    // The second attempt uses mode index 1, so the settlement report appears on paper.
    frame->Mode->setCurrentIndex(1);  // with the settlement report
    Answer(*modals, QStringLiteral("Tak"), &caption, &text);
    Press(frame->ButtonSend);
    modals->Finish();
    modals->messages.removeAll(text);
    EXPECT_TRUE(ConfigShows("read-only=1")) << sim->Control("config");
    EXPECT_TRUE(PaperShows("RAPORT ROZLICZENIOWY")) << Paper();
    ExpectNoMessages();
    // No sale from now on.
    Engine().BeginReceipt(0, false, false);
    EXPECT_TRUE(LastError(1031)) << sim->Control("state");
}

}  // namespace
