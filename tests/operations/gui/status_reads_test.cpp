// Every status and device information read run from the dialog against fpsim, after commands
// that change what the printer reports.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "operations/frames/status/device_informations_frame.h"
#include "operations/frames/status/dle_enq_status_frame.h"
#include "operations/frames/status/events_frame.h"
#include "operations/frames/status/extended_status_frame.h"
#include "operations/frames/status/last_receipt_frame.h"
#include "operations/frames/status/network_interfaces_frame.h"
#include "operations/frames/status/one_shot_read_frames.h"
#include "operations/frames/status/read_last_error_frame.h"
#include "tests/operations/gui/operations_fixture.h"

using namespace fpservice;

namespace {

// Fixture for the status pages, which compares checked list items by their text.
class StatusReads : public optest::OperationsTest {
protected:
    // Joins the text of every checked item with "|", so contains() below matches within an item's
    // text as well as a whole item.
    QString Checked(QListWidget* list) {
        QStringList on;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked) on << list->item(i)->text();
        return on.join(QStringLiteral("|"));
    }
    // Unlike a check that clears, this leaves any message in place, so one stray message fails
    // every later call in the same test.
    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    }
};

}  // namespace

TEST_F(StatusReads, DleAndEnqFollowTheTransaction) {
    auto* frame = Open<TDLEAndENQStatusFrame>(44);
    // An open receipt puts the printer in transaction mode; cancelling it must clear the ENQ flag
    // on the next read.
    Engine().BeginReceipt(0, false, false);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_TRUE(Checked(frame->DLE.items).contains(QStringLiteral("On-Line")));
    EXPECT_TRUE(
        Checked(frame->ENQ.items).contains(QStringLiteral("Urządzenie jest w trybie transakcji")));
    EXPECT_FALSE(frame->DLE.time->text().isEmpty());
    Engine().CancelTransaction();
    Press(frame->ButtonRead);
    EXPECT_FALSE(
        Checked(frame->ENQ.items).contains(QStringLiteral("Urządzenie jest w trybie transakcji")));
}

TEST_F(StatusReads, ExtendedStatusShowsAnOpenTransaction) {
    auto* frame = Open<TExtendedStatusFrame>(122);
    // Same open and cancel as above, read through the extended status flags.
    Engine().BeginReceipt(0, false, false);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    EXPECT_TRUE(Checked(frame->StatusCLB).contains(QStringLiteral("Otwarty tryb transakcji")));
    Engine().CancelTransaction();
    Press(frame->ButtonRead);
    EXPECT_FALSE(Checked(frame->StatusCLB).contains(QStringLiteral("Otwarty tryb transakcji")));
}

TEST_F(StatusReads, EveryDeviceInformationBlockIsRead) {
    auto* frame = Open<TDeviceInformationsFrame>(126);
    for (int item = 0; item < frame->InfoTypeCB->count(); ++item) {
        // Each information type is chosen through the modal helper before its read; messages are
        // checked once after the loop, so a message from any type fails the test.
        shelltest::ChooseItem(*modals, frame->InfoTypeCB, frame->InfoTypeCB->itemText(item));
        Press(frame->ButtonRead);
        EXPECT_FALSE(frame->Memo->toPlainText().isEmpty())
            << frame->InfoTypeCB->currentText().toStdString();
    }
    ExpectNoMessages();
}

TEST_F(StatusReads, DeviceInformationCountsDailyReports) {
    auto* frame = Open<TDeviceInformationsFrame>(126);
    shelltest::ChooseItem(*modals, frame->InfoTypeCB,
                          QStringLiteral("Szczegółowe dla pamięci fiskalnej (wersja 1)"));
    Press(frame->ButtonRead);
    const QString before = frame->Memo->toPlainText();
    EXPECT_TRUE(before.contains(QStringLiteral("Liczba raportów dobowych: 0")))
        << before.toStdString();
    // A daily report between the two reads must raise the fiscal memory's count from 0 to 1.
    Engine().DailyReport(std::nullopt);
    Press(frame->ButtonRead);
    EXPECT_TRUE(frame->Memo->toPlainText().contains(QStringLiteral("Liczba raportów dobowych: 1")))
        << frame->Memo->toPlainText().toStdString();
}

TEST_F(StatusReads, LastErrorDescribesARefusedCommand) {
    auto* frame = Open<TReadLastErrorFrame>(45);
    // A line with no receipt open: the printer refuses it with 21, and says so at once.
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::DisplayAndCode);
    // The exception the refused call may raise is swallowed so the test goes on to check the
    // message and the last-error read.
    try {
        Engine().ReceiptLine(1, "Chleb", "", "3,50", "3,50", "A", "1");
    } catch (const std::exception&) {
    }
    ASSERT_EQ(modals->messages.size(), 1);
    EXPECT_TRUE(modals->messages[0].contains(QStringLiteral("Kod błędu: 21")));
    EXPECT_TRUE(
        modals->messages[0].contains(QStringLiteral("Opis błędu: Paragon nie został rozpoczęty")))
        << modals->messages[0].toStdString();
    // The message is cleared so the later read is judged alone; the frame must then show the same
    // code 21 and its description.
    modals->messages.clear();
    Press(frame->ButtonRead);
    EXPECT_EQ(frame->CodeLB->text(), QStringLiteral("21"));
    EXPECT_EQ(frame->DescriptionLB->text(), QStringLiteral("Paragon nie został rozpoczęty"));
}

TEST_F(StatusReads, LastReceiptShowsItsLinesAndPayment) {
    // The sold receipt has the lines Chleb and Mleko, hence the two positions in the summary.
    SellReceipt();
    auto* frame = Open<TLastReceiptFrame>(76);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    const QString lines = frame->LinesME->toPlainText();
    EXPECT_TRUE(lines.contains(QStringLiteral("Nazwa: Chleb"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Nazwa: Mleko")));
    EXPECT_TRUE(frame->SummaryME->toPlainText().contains(QStringLiteral("Ilość pozycji: 2")))
        << frame->SummaryME->toPlainText().toStdString();
}

TEST_F(StatusReads, EventsListTheReceiptAndTheDailyReport) {
    SellReceipt();
    Engine().DailyReport(std::nullopt);
    auto* frame = Open<TEventsFrame>(124);
    // The range by record numbers covers the receipt and the daily report; the closing KONIEC
    // ODCZYTU shows the read ran to its end.
    shelltest::ChooseItem(
        *modals, frame->RangeTypeCB,
        QStringLiteral("Zakres odczytywanych zdarzeń określony za pomocą numerów rekordów"));
    Press(frame->ButtonRead);
    ExpectNoMessages();
    const QString text = frame->Memo->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Paragon"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Raport dobowy")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("KONIEC ODCZYTU")));
}

TEST_F(StatusReads, NetworkInterfacesAreListedToTheEnd) {
    auto* frame = Open<TReadNetworkInterfacesFrame>(178);
    Press(frame->ButtonRead);
    ExpectNoMessages();
    const QString text = frame->Memo->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Nazwa interfejsu: "))) << text.toStdString();
    // The end marker shows the listing was read through to the last interface.
    EXPECT_TRUE(text.contains(QStringLiteral("--- KONIEC ODCZYTU ---")));
}

TEST_F(StatusReads, EReceiptStateAndHiddenReadsAnswer) {
    auto* state = Open<TEReceiptStateFrame>(189);
    Press(state->ButtonRead);
    EXPECT_TRUE(state->State->text().startsWith(QStringLiteral("Numer wydruku: ")))
        << state->State->text().toStdString();
    // The hidden frames have pages but no node: run them directly.
    for (int tag : {177, 180, 182, 183, 185, 186}) {
        // These tags are cast to the shared one-shot read type and pressed directly; a null cast
        // fails the assertion with the tag.
        auto* frame = dynamic_cast<OneShotReadFrame*>(dialog->Frame(tag));
        ASSERT_NE(frame, nullptr) << tag;
        Press(frame->ButtonRead);
        EXPECT_FALSE(frame->Memo->toPlainText().isEmpty()) << tag;
    }
    // Tag 181 is read through its own frame type, which has its own ButtonRead and Memo.
    auto* version = dynamic_cast<TVersionAndCRCFrame*>(dialog->Frame(181));
    ASSERT_NE(version, nullptr);
    Press(version->ButtonRead);
    EXPECT_FALSE(version->Memo->toPlainText().isEmpty());
    ExpectNoMessages();
}
