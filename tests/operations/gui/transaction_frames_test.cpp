// Receipts and invoices driven step by step from the Transakcje frames against fpsim.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "operations/frames/transactions/closing_frames.h"
#include "operations/frames/transactions/payment_frames.h"
#include "operations/frames/transactions/receipt_extra_frames.h"
#include "operations/frames/transactions/receipt_lines_frames.h"
#include "operations/frames/transactions/receipt_open_frames.h"
#include "tests/operations/gui/transactions_fixture.h"

using namespace fpservice;

namespace {

// Helpers drive each frame as a user does: open it by its tag, type into its fields, press its
// send button. The printer's effect is then read from fpsim's paper file and from its "state"
// control reply.
class TransactionFrames : public optest::TransactionsTest {
protected:
    // Nothing is typed, so the receipt opens with whatever the frame's fields hold when it opens.
    void OpenReceipt() { Press(Open<TReceiptOpenFrame>(7)->ButtonSend); }
    // Picks the Protocol entry at index `version` (1 unless given) by its text, then types row i
    // of `rows` into grid row i. TypeRow skips empty cells. The frame is returned so callers can
    // check its line counter or send it again.
    TReceiptLinesFrame* SendLines(const QList<QStringList>& rows, int version = 1) {
        auto* lines = Open<TReceiptLinesFrame>(8);
        shelltest::ChooseItem(*modals, lines->Protocol, lines->Protocol->itemText(version));
        for (int row = 0; row < rows.size(); ++row) TypeRow(lines->Lines, row, rows[row]);
        Press(lines->ButtonSend);
        return lines;
    }
    // Amounts are typed with the comma that the fixture sets as the regional separator, e.g.
    // "20,00".
    void EndReceipt(const QString& cash, const QString& total) {
        auto* end = Open<TTransactionEnd1Frame>(10);
        Type(end->Cash, cash);
        Type(end->Total, total);
        Press(end->ButtonSend);
    }
    // fpsim's state line; tests search it for substrings such as "mode=idle error=0 receipts=1".
    std::string State() { return sim->Control("state"); }
};

// A three-line receipt and a storno are printed and checked on paper and in fpsim's state; then a
// second receipt is opened and cancelled.
TEST_F(TransactionFrames, AWholeReceiptFromTheFramesIsPrinted) {
    OpenReceipt();
    auto* lines = SendLines({{"Chleb", "2", "A", "3,50", "7,00"},
                             {"Mleko", "1", "B", "3,00", "3,00", "10%"},
                             {"Woda", "1", "A", "1,00", "1,00"}});
    // Three lines sent, counting from 1, leave the counter at 4.
    EXPECT_EQ(lines->LineNumber->value(), 4);
    // The storno of the water, with its own line: a negative quantity.
    lines->Lines->clearContents();
    // The grid is emptied first, so the next press sends only this row: the water again with -1 as
    // its quantity.
    TypeRow(lines->Lines, 0, {"Woda", "-1", "A", "1,00", "1,00"});
    Press(lines->ButtonSend);
    EndReceipt(QStringLiteral("20,00"), QStringLiteral("9,70"));
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("PARAGON FISKALNY")) << Paper();
    EXPECT_TRUE(PaperShows("Chleb")) << Paper();
    EXPECT_TRUE(PaperShows("Mleko")) << Paper();
    // The total goes in as "9,70" but is looked for as "9.70", because the fixture sets the
    // engine's output separator to '.'.
    EXPECT_TRUE(PaperShows("9.70")) << Paper();
    // receipts=1 is read before the second receipt is opened below.
    EXPECT_NE(State().find("mode=idle error=0 receipts=1"), std::string::npos) << State();
    // The next receipt's lines count from 1 again.
    OpenReceipt();
    // The counter is back at 1 once the frame is reopened for the new receipt.
    EXPECT_EQ(Open<TReceiptLinesFrame>(8)->LineNumber->value(), 1);
    // The open second receipt is cancelled, which the paper marks with "ANULOWANY".
    Press(Open<TReceiptCancelFrame>(9)->ButtonSend);
    EXPECT_TRUE(PaperShows("ANULOWANY")) << Paper();
    ExpectNoMessages();
}

// The line frame is sent with Protocol index 0 here. Deposits, a footer line and two payment forms
// are then added before the end.
TEST_F(TransactionFrames, DepositsPaymentFormsAndFooterLinesOnAReceipt) {
    OpenReceipt();
    SendLines({{"Piwo", "2", "A", "3,00", "6,00"}}, 0);
    auto* deposits = Open<TDepositsFrame>(29);
    // Cleared first, so only the typed row is sent.
    deposits->Deposits->clearContents();
    TypeRow(deposits->Deposits, 0, {"Pobrana", "1,00", "7"});
    Press(deposits->ButtonSend);
    auto* footer = Open<TReceiptAdditionalLinesFrame>(65);
    shelltest::ChooseItem(*modals, footer->LineType, QStringLiteral("Dodatkowa stopka paragonu"));
    // The second "Klient" has an id of its own.
    footer->FooterType->setCurrentIndex(63);
    EXPECT_EQ(footer->FooterType->currentText(), QStringLiteral("Klient"));
    EXPECT_EQ(footer->FooterTypeId->text(), QStringLiteral("122"));
    footer->FooterType->setCurrentIndex(71);
    EXPECT_EQ(footer->FooterTypeId->text(), QStringLiteral("140"));
    // Index 71 is the selection when this is sent, and the paper shows the text after "NIP: ".
    Type(footer->Text, QStringLiteral("1234563218"));
    Press(footer->ButtonSend);
    auto* payments = Open<TPaymentFormsFrame>(46);
    payments->PaymentForms->clearContents();
    // Both rows are typed into the grid. The cash row leaves its third cell empty, and TypeRow
    // skips that cell.
    TypeRow(payments->PaymentForms, 0, {"Karta", "5,00", "VISA"});
    TypeRow(payments->PaymentForms, 1, {"Gotówka", "2,00"});
    Press(payments->ButtonSend);
    // The forms have paid it all: no cash comes with the end.
    EndReceipt(QStringLiteral("0,00"), QStringLiteral("6,00"));
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("Piwo")) << Paper();
    EXPECT_TRUE(PaperShows("Kaucja pobrana")) << Paper();
    EXPECT_TRUE(PaperShows("NIP: 1234563218")) << Paper();
    EXPECT_TRUE(PaperShows("VISA")) << Paper();
    EXPECT_NE(State().find("mode=idle error=0 receipts=1"), std::string::npos) << State();
}

// The invoice is set up across frames in order: options (96), header (95), one line, then the end
// frame switched to "Faktura".
TEST_F(TransactionFrames, AnInvoiceFromTheFramesIsPrinted) {
    auto* options = Open<TInvoiceOptionsFrame>(96);
    Type(options->Paid, QStringLiteral("gotówką"));
    Press(options->ButtonSend);
    auto* open = Open<TInvoiceOpenFrame>(95);
    Type(open->Number, QStringLiteral("FV 7/2026"));
    // Two lines of plain text go in. Only the second is checked on paper.
    open->AdditionalLines->setPlainText(QStringLiteral("Firma Sp. z o.o.\nul. Długa 1"));
    Press(open->ButtonSend);
    SendLines({{"Usługa", "1", "A", "100,00", "100,00"}});
    auto* end = Open<TTransactionEnd1Frame>(10);
    // The same end frame that closes receipts. With "Faktura" chosen, discount, cash, total and
    // buyer are typed before sending.
    shelltest::ChooseItem(*modals, end->Protocol, QStringLiteral("Faktura"));
    Type(end->Discount, QStringLiteral("0"));
    Type(end->Cash, QStringLiteral("100,00"));
    Type(end->Total, QStringLiteral("100,00"));
    Type(end->Buyer, QStringLiteral("Jan Nowak"));
    Press(end->ButtonSend);
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("FAKTURA VAT nr FV 7/2026")) << Paper();
    EXPECT_TRUE(PaperShows("ul. Długa 1")) << Paper();
    EXPECT_TRUE(PaperShows("Usługa")) << Paper();
    EXPECT_TRUE(PaperShows("Kupujący: Jan Nowak")) << Paper();
    // "Przelew" is not typed anywhere here. It is checked next to the "gotówką" typed into the
    // options frame's Paid field.
    EXPECT_TRUE(PaperShows("Forma płatności: Przelew")) << Paper();
    EXPECT_TRUE(PaperShows("Zapłacono: gotówką")) << Paper();
    // No receipts= count is checked for the invoice.
    EXPECT_NE(State().find("mode=idle error=0"), std::string::npos) << State();
}

}  // namespace

namespace {

// Nothing is typed into the advance and transaction id frames, so "Telewizor" and "TR-0001" on the
// paper come from the values those frames open with.
TEST_F(TransactionFrames, AnAdvanceWithATransactionId) {
    OpenReceipt();
    Press(Open<TAdvanceFrame>(118)->ButtonSend);
    Press(Open<TTransactionIdFrame>(160)->ButtonSend);
    EndReceipt(QStringLiteral("100,00"), QStringLiteral("100,00"));
    ExpectNoMessages();
    EXPECT_TRUE(PaperShows("Telewizor")) << Paper();
    EXPECT_TRUE(PaperShows("Nr transakcji: TR-0001")) << Paper();
    EXPECT_NE(State().find("mode=idle error=0 receipts=1"), std::string::npos) << State();
}

// The hidden single-line receipt: a whole receipt in one command, its number in the reply.
TEST_F(TransactionFrames, SingleLineReceiptShowsTheNumberThePrinterGives) {
    // Taken straight from the dialog by its tag rather than through Open. A failed cast stops the
    // test here.
    auto* frame = dynamic_cast<TSingleLineReceiptFrame*>(dialog->Frame(77));
    ASSERT_NE(frame, nullptr);
    Press(frame->ButtonSend);
    ExpectNoMessages();
    // The number shown is taken from the printer's reply: 1 after the first press and 2 after the
    // second.
    EXPECT_EQ(frame->ReceiptNumber->text(), QStringLiteral("1"));
    EXPECT_TRUE(PaperShows("Szynka surowa")) << Paper();
    Press(frame->ButtonSend);
    EXPECT_EQ(frame->ReceiptNumber->text(), QStringLiteral("2"));
    ExpectNoMessages();
}

}  // namespace
