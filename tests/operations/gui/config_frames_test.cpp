// The "Programowanie" frames driven from the dialog against fpsim.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

#include "graphics/windows/rtf_editor_frame.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "operations/frames/config/header_frames.h"
#include "operations/frames/config/rate_frames.h"
#include "operations/frames/config/settings_frames.h"
#include "tests/operations/gui/config_fixture.h"

using namespace fpservice;

namespace {

using ConfigFrames = optest::ConfigTest;

TEST_F(ConfigFrames, ClockIsSetAndRefusedBackwardsAcrossTheLastDailyReport) {
    auto* clock = Open<TSetDateAndTimeFrame>(1);
    // NowButton fills the frame with the current time, which fpsim accepts.
    Press(clock->NowButton);
    Press(clock->ButtonSend);
    EXPECT_TRUE(LastError(0));
    // After LastError has waited, the state is read once more directly.
    EXPECT_NE(sim->Control("state").find("error=0"), std::string::npos);
    // fpsim's last daily record is of 2025-01-02: a day before it is refused.
    clock->DateAndTime->SetDateTime(fp::ops::EncodeDate(2025, 1, 1) + 0.5);
    Press(clock->ButtonSend);
    EXPECT_TRUE(LastError(10)) << sim->Control("state");
}

TEST_F(ConfigFrames, ExchangeRateDiscountMethodAndSerialNumberAreKept) {
    auto* rate = Open<TExchangeRateFrame>(39);
    Type(rate->CurrencyName, QStringLiteral("USD"));
    Type(rate->ExchangeRate, QStringLiteral("3.95"));
    Press(rate->ButtonSend);
    // ConfigShows polls fpsim's config for up to five seconds, since a send gets no reply to wait
    // on.
    EXPECT_TRUE(ConfigShows("exchange=USD=3.95")) << sim->Control("config");

    auto* discount = Open<TDiscountCalculationMethodFrame>(66);
    // Index 1 shows in the config as discount=0, so the index itself is not what is sent.
    discount->CalculationMethod->setCurrentIndex(1);
    Press(discount->ButtonSend);
    EXPECT_TRUE(ConfigShows("discount=0 ")) << sim->Control("config");

    auto* serial = Open<TSerialNumberFrame>(87);
    Type(serial->SerialNumber, QStringLiteral("ZX9876"));
    Press(serial->ButtonSend);
    EXPECT_TRUE(ConfigShows("serial=ZX9876 ")) << sim->Control("config");
    // fpsim takes letters and digits only.
    Type(serial->SerialNumber, QStringLiteral("ZX-1"));
    Press(serial->ButtonSend);
    // The refused value leaves the earlier serial number in place.
    EXPECT_TRUE(LastError(4));
    EXPECT_TRUE(ConfigShows("serial=ZX9876 "));
    // The status question after the command tells the refusal in the display mode too.
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains(QStringLiteral("Kod błędu: 4")))
        << modals->messages.front().toStdString();
    modals->messages.clear();
}

TEST_F(ConfigFrames, ContrastFollowsTheDeviceTypeAndTheTypedValues) {
    auto* frame = Open<TContrastAndBacklightFrame>(88);
    frame->DeviceType->setCurrentIndex(1);  // "MIRTEL E, SAVEK E"
    // With this device type only some bars are usable, and bar 3's maximum of 127 is also its
    // starting text.
    EXPECT_TRUE(frame->Bars[0]->isEnabled());
    EXPECT_FALSE(frame->Bars[1]->isEnabled());
    EXPECT_EQ(frame->Bars[3]->maximum(), 127);
    EXPECT_EQ(frame->Edits[3]->text(), QStringLiteral("127"));
    // A number within the range moves the bar; one beyond it does not.
    Type(frame->Edits[0], QStringLiteral("40"));
    EXPECT_EQ(frame->Bars[0]->value(), 40);
    // The bar keeps the 40 from the previous edit, so an out-of-range number is ignored rather
    // than clamped.
    Type(frame->Edits[0], QStringLiteral("400"));
    EXPECT_EQ(frame->Bars[0]->value(), 40);
    Press(frame->ButtonSend);
    // The values are the bars in order: 40 from bar 0, 0 from bars 1 and 2, and 127 from bar 3.
    EXPECT_TRUE(ConfigShows("contrast=40/0/0/127/")) << sim->Control("config");
    // With sending on change, each move goes out at once.
    shelltest::Click(frame->SendOnChange);
    // No Press follows: moving the bar is enough to send.
    frame->Bars[3]->setValue(5);
    EXPECT_TRUE(ConfigShows("contrast=40/0/0/5/")) << sim->Control("config");
    ExpectNoMessages();
}

TEST_F(ConfigFrames, CurrencyChangeAndConversionPrintMode) {
    auto* change = Open<TCurrencyChangeFrame>(93);
    change->DateAndTime->SetDateTime(fp::ops::EncodeDate(2030, 1, 1));
    Type(change->CurrencyName, QStringLiteral("EUR"));
    Type(change->ExchangeRate, QStringLiteral("4.25"));
    Press(change->ButtonSend);
    // Midnight of 2030-01-01 shows as 30-01-01-00-00, a two-digit year followed by the hour and
    // minute.
    EXPECT_TRUE(ConfigShows("currency-change=30-01-01-00-00-EUR|4.25/")) << sim->Control("config");
    // A rate that is no number stays home, with its message.
    Type(change->ExchangeRate, QStringLiteral("x"));
    // The rate is checked on the frame, so nothing reaches fpsim.
    Press(change->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages.front().contains(QStringLiteral("Błędna wartość kursu \"x\".")));
    modals->messages.clear();

    auto* mode = Open<TCurrencyExchangeRatePrintModeFrame>(94);
    mode->Mode->setValue(2);
    // Flag 0 is ticked, but only the mode value is checked in the config.
    shelltest::Click(mode->Flags[0]);
    Press(mode->ButtonSend);
    EXPECT_TRUE(ConfigShows("print-mode=2 ")) << sim->Control("config");
    ExpectNoMessages();
}

TEST_F(ConfigFrames, RatesChangeWithARecordAndAreRefusedWithAnOpenReceiptOrUnsoldDay) {
    auto* frame = Open<TSetPTUFrame>(2);
    // The command type decides which inputs are sent.
    frame->CommandType->setCurrentIndex(0);
    // With command type 0 the fifth rate and the count are disabled; type 2 under protocol version
    // 4 enables the count and the precision.
    EXPECT_FALSE(frame->Rates[4]->isEnabled());
    EXPECT_FALSE(frame->PTUCount->isEnabled());
    frame->ProtocolVersion->setCurrentIndex(4);  // "Kosowska"
    frame->CommandType->setCurrentIndex(2);
    EXPECT_TRUE(frame->PTUCount->isEnabled());
    EXPECT_TRUE(frame->CurrencyPrecision->isEnabled());
    // Both are set back to 0, so the sends below use the first command type.
    frame->ProtocolVersion->setCurrentIndex(0);
    frame->CommandType->setCurrentIndex(0);

    // ZW is typed in capitals and kept as zw; E to G are left empty and show as dashes.
    Type(frame->Rates[3], QStringLiteral("ZW"));
    Press(frame->ButtonSend);
    EXPECT_TRUE(ConfigShows("rates=A=23.00,B=8.00,C=5.00,D=zw,E=-,F=-,G=- "))
        << sim->Control("config");
    EXPECT_TRUE(PaperShows("ZMIANA STAWEK PTU")) << Paper();
    ExpectNoMessages();

    // A rate out of range stays home with its message.
    Type(frame->Rates[0], QStringLiteral("105"));
    Press(frame->ButtonSend);
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(
        modals->messages.front().contains(QStringLiteral("Nieprawidłowa stawka PTU (105)")));
    modals->messages.clear();

    // With a receipt open the printer refuses; after a sale, until the daily report.
    Type(frame->Rates[0], QStringLiteral("22"));
    Engine().BeginReceipt(0, false, false);
    Press(frame->ButtonSend);
    EXPECT_TRUE(LastError(95)) << sim->Control("state");
    // The receipt is cancelled before the sale so that SellReceipt starts fresh; the day with a
    // sale then blocks the change.
    Engine().CancelTransaction();
    SellReceipt();
    Press(frame->ButtonSend);
    EXPECT_TRUE(LastError(8)) << sim->Control("state");
    // Neither refused change reached the rates, so A is still 23.00.
    EXPECT_TRUE(ConfigShows("rates=A=23.00,"));
}

TEST_F(ConfigFrames, PlannedRateChangeIsKeptAndReadBack) {
    auto* frame = Open<TPreparePTUChangeFrame>(111);
    frame->DateAndTime->SetDateTime(fp::ops::EncodeDate(2031, 2, 3) + 0.5);
    Type(frame->Rates[1], QStringLiteral("7"));
    Press(frame->ButtonSend);
    // 12;00;00 comes from the half day added to the date, and 7 is the second rate typed above.
    EXPECT_TRUE(ConfigShows("planned=1;31;02;03;12;00;00;0|23/7/5/0/98.99/99.99/99.99/"))
        << sim->Control("config");
    // Every rate is overwritten first, so the values after the read can only come from the
    // printer.
    for (QLineEdit* rate : frame->Rates) Type(rate, QStringLiteral("1"));
    Press(frame->ButtonRead);
    ExpectNoMessages();
    // The read gives the fifth rate back as ZW and the last two as empty.
    const QStringList read = {"23", "7", "5", "0", "ZW", "", ""};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(frame->Rates[std::size_t(i)]->text(), read[i]) << i;
    EXPECT_EQ(frame->DateAndTime->DateTime(), fp::ops::EncodeDate(2031, 2, 3) + 0.5);

    // Switched off, the rates and the date are greyed out and the printer forgets the plan.
    frame->ActionType->setCurrentIndex(0);
    EXPECT_FALSE(frame->Rates[0]->isEnabled());
    Press(frame->ButtonSend);
    // With the plan switched off, the planned value is empty.
    EXPECT_TRUE(ConfigShows("planned=| ")) << sim->Control("config");
    frame->ActionType->setCurrentIndex(1);
    Press(frame->ButtonRead);
    // The read sets the action type back to off because the printer holds no plan, undoing the
    // index set just before.
    EXPECT_EQ(frame->ActionType->currentIndex(), 0);
    ExpectNoMessages();
}

TEST_F(ConfigFrames, TextHeaderIsProgrammedPrintedAndReadBack) {
    auto* frame = Open<TTextHeaderFrame>(161);
    // The editor is sized, activated and focused so that the simulated key presses reach its text
    // box.
    frame->Editor->resize(900, 300);
    Activate(frame->Editor->RTF);
    frame->Editor->RTF->setFocus();
    QTest::keyClicks(frame->Editor->RTF, QStringLiteral("NOWY SKLEP"));
    // Return starts the second line, which reads back as a newline.
    QTest::keyClick(frame->Editor->RTF, Qt::Key_Return);
    // The line with Polish letters goes through KeysInto rather than QTest::keyClicks.
    KeysInto(frame->Editor->RTF, QStringLiteral("ul. Łąkowa 5"));
    Press(frame->ButtonSend);
    EXPECT_TRUE(PaperShows("NAGŁÓWEK WYDRUKU")) << Paper();
    EXPECT_TRUE(PaperShows("ul. Łąkowa 5")) << Paper();
    ExpectNoMessages();

    // The editor is emptied first, so the text after the read comes from the printer.
    frame->Editor->SetRTFText("");
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_EQ(frame->Editor->RTF->toPlainText(), QStringLiteral("NOWY SKLEP\nul. Łąkowa 5"));
    // The header of another language is its own.
    frame->Language->setCurrentIndex(1);
    Press(frame->ButtonRead);
    // The header of language index 1 was never programmed, so it reads back empty.
    EXPECT_EQ(frame->Editor->RTF->toPlainText(), QString());
    ExpectNoMessages();
}

}  // namespace
