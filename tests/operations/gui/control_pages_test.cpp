// The pages whose controls sit on the dialog, read from fpsim after real commands.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "operations/pages/animation_page.h"
#include "operations/pages/control_read_pages.h"
#include "operations/pages/control_send_pages.h"
#include "tests/operations/gui/operations_fixture.h"

using namespace fpservice;

namespace {

// Runs against the simulator. Each test sets the printer up with real commands, then reads it back
// through a page.
class ControlPages : public optest::OperationsTest {
protected:
    void ExpectNoMessages() {
        EXPECT_TRUE(modals->messages.isEmpty()) << modals->messages.join("|").toStdString();
    }
    // Sends a raw body with checksum and framing added, the way the pages themselves send.
    void Send(const std::string& body) { Engine().Send(body, fp::opt::ChecksumAndWrap); }
};

}  // namespace

TEST_F(ControlPages, ClockShowsWhatWasSet) {
    // Sets the clock to 2030-06-15 10:20 with seconds 0. The read may pass into the next minute,
    // so only the text up to "10:2" is compared.
    Send("30;6;15;10;20;0$c");
    auto* page = Open<ClockPage>(23);
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_TRUE(page->ClockLb->text().startsWith(QStringLiteral("2030-06-15 10:2")))
        << page->ClockLb->text().toStdString();
    // Every command press also shows its run time in the dialog's time panel, in milliseconds.
    EXPECT_TRUE(dialog->TimePanel->isVisible());
    EXPECT_TRUE(dialog->TimePanel->text().startsWith(QStringLiteral("Czas wykonania: ")));
    EXPECT_TRUE(dialog->TimePanel->text().endsWith(QStringLiteral(" ms")));
}

TEST_F(ControlPages, CurrentReceiptValueFollowsTheSale) {
    auto* page = Open<CurrentReceiptValuePage>(64);
    Press(page->ActionButton);
    // With no receipt open, the value reads 0.00.
    EXPECT_EQ(page->CurrentReceiptValueLb->text(), QStringLiteral("0.00"));
    Engine().BeginReceipt(0, false, false);
    // Two items at 3.50 make a total of 7.00, which is what the page must read back.
    Engine().ReceiptLine(1, "Chleb", "", "7.00", "3.50", "A", "2");
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_EQ(page->CurrentReceiptValueLb->text(), QStringLiteral("7.00"));
    // Cancels the open receipt so that the printer is idle when the test ends.
    Engine().CancelTransaction();
}

TEST_F(ControlPages, ExchangeRateReadsTheRateSet) {
    // Stores the USD rate 4.25 first. The page must ask for the same currency name to read it
    // back.
    Send("&cUSD\r4.25/");
    auto* page = Open<ExchangeRateReadPage>(40);
    page->CurrencyName1ED->setText(QStringLiteral("USD"));
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_EQ(page->ExchangeRateLB->text(), QStringLiteral("4.25"));
}

TEST_F(ControlPages, SaleCheckAfterASale) {
    SellReceipt();
    auto* page = Open<SaleAllowedPage>(25);
    page->DBRepRSNameED->setText(QStringLiteral("Chleb"));
    page->DBRepRSPTUED->setText(QStringLiteral("B"));
    Press(page->ActionButton);
    ExpectNoMessages();
    // Sold at A, asked at B: blocked, and the printer names the rate it knows.
    EXPECT_EQ(page->DBRepRSResultLB->text(),
              QStringLiteral("Towar zablokowany: Tak, stawka PTU = A"));
    // Asked at the rate the goods were sold at, the same goods are not blocked.
    page->DBRepRSPTUED->setText(QStringLiteral("A"));
    Press(page->ActionButton);
    EXPECT_EQ(page->DBRepRSResultLB->text(),
              QStringLiteral("Towar zablokowany: Nie, stawka PTU = A"));
}

TEST_F(ControlPages, PaperLengthCountsAndResets) {
    SellReceipt();
    auto* page = Open<PrintoutInfoPage>(112);
    Press(page->ActionButton);
    ExpectNoMessages();
    // After a sale, some paper length has been counted.
    EXPECT_GT(page->PaperLongLB->text().toInt(), 0) << page->PaperLongLB->text().toStdString();
    Press(page->ResetPaperLongBT);
    Press(page->ActionButton);
    // The reset button zeroes the counter: the next read shows 0.
    EXPECT_EQ(page->PaperLongLB->text(), QStringLiteral("0"));
}

TEST_F(ControlPages, VersionInBothForms) {
    auto* page = Open<VersionPage>(41);
    Press(page->ActionButton);
    ExpectNoMessages();
    // "..." is the placeholder shown before a read. After the read in the default protocol, the
    // printer type is filled in.
    EXPECT_NE(page->PrinterTypeLB->text(), QStringLiteral("..."));
    EXPECT_FALSE(page->ApplicationLB->isVisible());
    // Choosing VORMENA resets the second field to its placeholder and shows the application label,
    // which the default protocol keeps hidden.
    shelltest::ChooseItem(*modals, page->IDRqProtocolCO, QStringLiteral("VORMENA"));
    EXPECT_EQ(page->SecondLB->text(), QStringLiteral("..."));
    EXPECT_TRUE(page->ApplicationLB->isVisible());
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_NE(page->SecondLB->text(), QStringLiteral("..."));
    EXPECT_NE(page->ApplicationLB->text(), QStringLiteral("..."));
}

TEST_F(ControlPages, CashInformationLastDocumentCountsReceipts) {
    auto* page = Open<CashInformationPage>(21);
    shelltest::ChooseItem(*modals, page->FstRqProtocolCO,
                          QStringLiteral("Odeslij numer ostatniego dokumentu oraz ilosc faktur"));
    Press(page->ActionButton);
    // The last-document reply before the sale is kept, so the one after it can be checked for a
    // change.
    const QString before = page->FstRqME->toPlainText();
    SellReceipt();
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_NE(page->FstRqME->toPlainText(), before);
    EXPECT_TRUE(
        page->FstRqME->toPlainText().startsWith(QStringLiteral("Numer ostatniego dokumentu = ")));
    // The default item reads the full status.
    shelltest::ChooseItem(*modals, page->FstRqProtocolCO,
                          QStringLiteral("Odeslij informacje kasowe (PosNet - siedem stawek)"));
    Press(page->ActionButton);
    ExpectNoMessages();
    // The full status fills the memo with more than six lines.
    EXPECT_GT(page->FstRqME->toPlainText().count(QLatin1Char('\n')), 5);
}

TEST_F(ControlPages, TestsReportEachCheckedTest) {
    auto* page = Open<PrinterTestsPage>(24);
    // Only the tests on the current tab run. Tests 0 and 3 of tab 0 give one "- OK" line each, in
    // that order.
    page->tests[0][0].box->setChecked(true);
    page->tests[0][3].box->setChecked(true);
    page->tests[1][0].box->setChecked(true);  // another tab: not run
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_EQ(page->TestInfoRE->toPlainText(),
              QStringLiteral("ROM fiskalnego - OK\nZegar czasu rzeczywistego - OK"));
}

TEST_F(ControlPages, AuthorizationStateDescribesTheCode) {
    auto* page = Open<AuthorizationStatePage>(63);
    Press(page->ActionButton);
    ExpectNoMessages();
    // With no transaction, the state code is 0, and the label describes that state.
    EXPECT_EQ(page->StateLB->text(), QStringLiteral("0"));
    EXPECT_EQ(page->DescriptionLB->text(),
              QStringLiteral("Transakcja niezainicjowana (stan spoczynku)"));
}

TEST_F(ControlPages, ErrorHandlingSetsTheEngineMode) {
    auto* page = Open<ErrorHandlingPage>(22);
    // The third radio button selects the status mode, and the first the display mode.
    shelltest::Click(page->modes[2]);
    Press(page->ActionButton);
    ExpectNoMessages();
    EXPECT_EQ(Engine().ErrorMode(), fp::ErrorHandlingMode::Status);
    shelltest::Click(page->modes[0]);
    Press(page->ActionButton);
    EXPECT_EQ(Engine().ErrorMode(), fp::ErrorHandlingMode::Display);
}
TEST_F(ControlPages, ErrorHandlingShowsTheModeInEffectAfterTheOptions) {
    auto* page = Open<ErrorHandlingPage>(22);
    shelltest::Click(page->modes[2]);
    Press(page->ActionButton);
    ASSERT_EQ(Engine().ErrorMode(), fp::ErrorHandlingMode::Status);
    // "Opcje programu..." closed with OK applies the settings' mode again.
    modals->Then([](QWidget* window) { shelltest::Click(shelltest::BoxButton(window, "OK")); });
    shelltest::Click(dialog->ConfigureCOMSbt);
    modals->Finish();
    ASSERT_EQ(Engine().ErrorMode(), fp::ErrorHandlingMode::Display);
    // The page follows the engine: the first mode is selected again.
    EXPECT_EQ(page->Mode(), 0);
    EXPECT_TRUE(page->modes[0]->isChecked());
}

TEST_F(ControlPages, DiscountInTransactionReachesTheReceipt) {
    Engine().BeginReceipt(0, false, false);
    Engine().ReceiptLine(1, "Chleb", "", "7.00", "3.50", "A", "2");
    auto* page = Open<DiscountInTransactionPage>(69);
    // An amount discount of 1.00 on the 7.00 open receipt.
    shelltest::ChooseItem(*modals, page->DiscountInTransactionCB, QStringLiteral("Rabat kwotowy"));
    page->DiscountInTransactionValueED->setText(QStringLiteral("1.00"));
    Press(page->ActionButton);
    ExpectNoMessages();
    auto* value = Open<CurrentReceiptValuePage>(64);
    Press(value->ActionButton);
    // 7.00 - 1.00 = 6.00 is read back from the printer.
    EXPECT_EQ(value->CurrentReceiptValueLb->text(), QStringLiteral("6.00"));
    Engine().CancelTransaction();
}

// In the error-code mode every refusal would be shown: what these pages send, fpsim takes.
TEST_F(ControlPages, SendPagesAreTakenByThePrinter) {
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Code);
    // Each tag's page is pressed with its default controls.
    for (int tag : {28, 115, 117, 27, 43, 38, 35, 36}) {
        auto* page = dynamic_cast<DialogPage*>(dialog->Frame(tag));
        ASSERT_NE(page, nullptr) << tag;
        ClickNode(tag);  // a hidden page has no node: its page is used as a step would
        Press(page->ActionButton);
        EXPECT_TRUE(modals->messages.isEmpty())
            << tag << ": " << modals->messages.join("|").toStdString();
        // Messages are cleared after each page, so one refusal is reported only under its own tag.
        modals->messages.clear();
    }
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Display);
}

TEST_F(ControlPages, AnimationIsUploadedCheckedAndRemoved) {
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Code);
    const std::string path = dir.Path() + "/intro.anm";
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file of 25000 bytes with a plain name, which the file listing must show back.
        file.write(QByteArray(25000, 'x'));
    }
    auto* page = dynamic_cast<AnimationPage*>(dialog->Frame(116));
    ASSERT_NE(page, nullptr);
    ClickNode(116);
    page->AnimationFileEd->setText(QString::fromStdString(path));
    Press(page->ActionButton);
    ExpectNoMessages();
    // The progress bar ends at the file's size, so every byte counted as uploaded.
    EXPECT_EQ(page->AnimationProgressBar->value(), 25000);
    EXPECT_TRUE(page->AnimationPrgTimeLabel->text().startsWith(QStringLiteral("Czas: ")));
    // Selects an animation action and runs it, with no message allowed.
    const auto choose = [&](int action) {
        page->AnimationActionCB->setCurrentIndex(action);
        Press(page->ActionButton);
        ExpectNoMessages();
    };
    choose(2);
    // Action 2 reads the CRC: "CRC: " followed by eight characters while the file is on the
    // printer.
    EXPECT_EQ(page->AnimationCRCLabel->text().size(), QStringLiteral("CRC: ").size() + 8)
        << page->AnimationCRCLabel->text().toStdString();
    choose(5);  // the list of files
    EXPECT_EQ(page->AnimationList->toPlainText(), QStringLiteral("intro.anm"));
    choose(3);  // active
    choose(4);  // switched off
    choose(1);  // removed
    choose(2);
    // After removal, the CRC read shows no value, so the file is gone.
    EXPECT_EQ(page->AnimationCRCLabel->text(), QStringLiteral("CRC: "));
    Engine().SetErrorHandlingMode(fp::ErrorHandlingMode::Display);
}
