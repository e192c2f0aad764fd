// Document calls of the real library against fpsim when exchanges go wrong: each result says
// what the printer did, and no document is left open without the message saying so.
#include <gtest/gtest.h>

#include <functional>

#include "printerlib/axo_fiscal_printer.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace fplib {
namespace {

const fptest::TempHome kHome;

class DocumentsAgainstFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // A short time-out: the faults that silence the printer cost one each.
        fp.PortConfigString =
            "PortName=TCP/IP;Host=127.0.0.1;Port=" + std::to_string(sim.TcpPort()) +
            ";ConnectionTimeout=3000;Timeout=300";
        fp.SetActive(true);
        ASSERT_TRUE(fp.Active()) << fp.LastErrorMessage();
    }

    std::string State() const { return sim.Control("state"); }
    bool Mode(const std::string& mode) const {
        return State().find(" mode=" + mode + " ") != std::string::npos;
    }
    // How many journal lines hold `part`, without waiting for one.
    int Sent(const std::string& part) const { return sim.JournalCount(part, 0, 0); }

    void OpenReceiptWithAnItem() {
        ASSERT_TRUE(fp.OpenReceipt()) << fp.LastErrorMessage();
        ASSERT_TRUE(fp.ReceiptItem("Chleb", "A", ToCurrency(3.50), 1, "", ToCurrency(3.50)))
            << fp.LastErrorMessage();
    }

    static ReceiptSummary Paid(double total) {
        ReceiptSummary summary;
        summary.amounts.Add(amount_type::ReceiptTotal, {}, ToCurrency(total));
        summary.amounts.Add(amount_type::Cash, {}, ToCurrency(10.00));
        return summary;
    }

    fptest::SimProcess sim;
    TAXOFiscalPrinter fp;
};

struct CloseCase {
    const char* name;
    std::vector<std::string> faults;  // control socket lines armed before the close
    bool booked;
    int error;
    const char* note;  // in the message of a failure
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class ReceiptCloseAgainstFaults : public DocumentsAgainstFaults,
                                  public ::testing::WithParamInterface<CloseCase> {};

// The close of an open receipt: a refusal or silence leaves it open and the message says so;
// an answer spoilt on the way hides a close the printer did, and the printer is asked.
TEST_P(ReceiptCloseAgainstFaults, TheResultIsWhatThePrinterDid) {
    const CloseCase& c = GetParam();
    OpenReceiptWithAnItem();
    for (const std::string& fault : c.faults) ASSERT_EQ(sim.Control("fault " + fault), "ok");

    const bool ok = fp.CloseReceiptEx2(Paid(3.50));
    EXPECT_EQ(ok, c.booked) << fp.LastErrorMessage();
    EXPECT_EQ(fp.LastError(), c.error) << fp.LastErrorMessage();
    if (!c.booked) {
        EXPECT_NE(fp.LastErrorMessage().find(c.note), std::string::npos) << fp.LastErrorMessage();
    }
    EXPECT_TRUE(Mode(c.booked ? "idle" : "receipt")) << State();
    EXPECT_NE(State().find(c.booked ? " receipts=1 " : " receipts=0 "), std::string::npos)
        << State();
}

const CloseCase kCloseCases[] = {
    {"Refused", {"refuse 1"}, false, kErrPrinter, "the receipt is still open on the printer"},
    {"Unanswered", {"noreply 1"}, false, kErrTimeout, "the receipt is still open on the printer"},
    {"UnansweredAlsoWhenAsked",
     {"noreply 2"},
     false,
     kErrTimeout,
     "the printer did not say whether the receipt is still open"},
    {"RefusedWithAGarbledAnswer",
     {"refuse 1", "drop 1 3"},
     false,
     kErrBadReply,
     "the receipt is still open on the printer"},
    {"BookedWithAGarbledAnswer", {"drop 1 3"}, true, kErrNone, ""},
    {"BookedWithNoiseBeforeTheAnswer", {"garbage 1 5"}, true, kErrNone, ""},
    // A command's answer carries no checksum: the spoilt one is the next answer that has.
    {"BookedBeforeASpoiltChecksum", {"checksum 1"}, true, kErrNone, ""},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReceiptCloseAgainstFaults, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The spoilt checksum of the read that follows is not taken for an answer.
TEST_F(DocumentsAgainstFaults, AReadWithASpoiltChecksumFails) {
    OpenReceiptWithAnItem();
    ASSERT_TRUE(fp.CloseReceiptEx2(Paid(3.50))) << fp.LastErrorMessage();
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    LastReceipt receipt;
    EXPECT_FALSE(fp.ReadLastReceiptSummary(receipt));
    EXPECT_EQ(fp.LastError(), kErrBadReply) << fp.LastErrorMessage();
}

// A capability read whose reply is spoilt is no answer, not "no invoices".
TEST_F(DocumentsAgainstFaults, ASpoiltCapabilityReadIsNoAnswer) {
    int functionality = -1;
    ASSERT_EQ(sim.Control("fault checksum 1"), "ok");
    EXPECT_FALSE(fp.GetInvoicesFunctionality(functionality));
    EXPECT_EQ(fp.LastError(), kErrBadReply) << fp.LastErrorMessage();
    EXPECT_TRUE(fp.GetInvoicesFunctionality(functionality)) << fp.LastErrorMessage();
    EXPECT_EQ(functionality, invoices_functionality::Simple);
}

// A printout the call starts and ends itself is cancelled when a line fails inside it.
TEST_F(DocumentsAgainstFaults, AFreeFormPrintoutFailingInsideIsCancelled) {
    VariantList lines;
    lines.AddInteger(0);
    lines.AddText("Pierwsza linia");
    lines.AddInteger(line_flag::Graphic);
    lines.AddText("100");  // no such graphic
    EXPECT_FALSE(fp.NonFiscalPrintout200(lines, false, false, "Jan", "Kasa 1", "", {}));
    EXPECT_EQ(fp.LastError(), kErrPrinter);
    EXPECT_NE(fp.LastNativeError(), 0);
    EXPECT_NE(fp.LastErrorMessage().find("the printout was cancelled"), std::string::npos)
        << fp.LastErrorMessage();
    EXPECT_TRUE(Mode("idle")) << State();
    EXPECT_EQ(sim.JournalCount("0$e"), 1);
    EXPECT_EQ(Sent("1;200;"), 0);  // never ended as if it were whole
}

struct EarlyCase {
    const char* name;
    std::function<bool(TAXOFiscalPrinter&)> call;
    const char* unsent;  // no journal line holds it
};

void PrintTo(const EarlyCase& c, std::ostream* out) {
    *out << c.name;
}

class ArgumentsBeforeSending : public DocumentsAgainstFaults,
                               public ::testing::WithParamInterface<EarlyCase> {};

// What a document call cannot print stops it before its first byte, and the receipt or
// invoice it belongs to is as it was.
TEST_P(ArgumentsBeforeSending, NothingGoesOut) {
    const EarlyCase& c = GetParam();
    EXPECT_FALSE(c.call(fp));
    EXPECT_EQ(fp.LastError(), kErrInvalidArgument) << fp.LastErrorMessage();
    // The journal has caught up with the call once the clock query that follows is in it.
    DateTime clock;
    ASSERT_TRUE(fp.ReadClock(clock)) << fp.LastErrorMessage();
    ASSERT_EQ(sim.JournalCount("#c"), 1);
    EXPECT_EQ(Sent(c.unsent), 0);
}

ReceiptSummary WithFooter(TAXOFiscalPrinter& fp, int lines) {
    std::string footer;
    for (int i = 0; i < lines; ++i) footer += "Linia " + std::to_string(i) + "\r";
    fp.FooterTxtSections[0] = footer;
    ReceiptSummary summary;
    summary.amounts.Add(amount_type::ReceiptTotal, {}, ToCurrency(3.50));
    summary.amounts.Add(amount_type::Card, "VISA", ToCurrency(3.50));
    return summary;
}

bool OpenInvoice(TAXOFiscalPrinter& fp) {
    InvoiceOpenParameters open;
    open.number = "F 1";
    open.buyerLines.AddText("FIRMA");
    InvoiceItem item;
    item.name = "Towar";
    item.quantity = 1;
    item.taxRate = "A";
    item.price = item.value = ToCurrency(3.50);
    return fp.InvoiceOpen(open) && fp.InvoicePrintItem(item);
}

const EarlyCase kEarlyCases[] = {
    {"ReceiptFooterBeyondItsRoom",
     [](TAXOFiscalPrinter& fp) {
         return fp.OpenReceipt() &&
                fp.ReceiptItem("Chleb", "A", ToCurrency(3.50), 1, "", ToCurrency(3.50)) &&
                fp.CloseReceiptEx2(WithFooter(fp, 11));
     },
     "$y"},
    {"InvoiceFooterBeyondItsRoom",
     [](TAXOFiscalPrinter& fp) { return OpenInvoice(fp) && fp.InvoiceCloseEx(WithFooter(fp, 4)); },
     "$b"},
    {"InvoiceDiscountWithoutAPlace",
     [](TAXOFiscalPrinter& fp) {
         ReceiptSummary summary = WithFooter(fp, 1);
         summary.discountValue = 10;
         return OpenInvoice(fp) && fp.InvoiceCloseEx(summary);
     },
     "$b"},
    {"PrintoutLineEndingItsField",
     [](TAXOFiscalPrinter& fp) {
         VariantList lines;
         lines.AddInteger(0);
         lines.AddText("Pierwsza linia");
         lines.AddInteger(0);
         lines.AddText("Druga\rlinia");
         return fp.NonFiscalPrintout200(lines, false, false, "", "", "", {});
     },
     "$w"},
    {"TitleEndingItsField", [](TAXOFiscalPrinter& fp) { return fp.SQOpenNFPrintout("Tytu\rl", 0); },
     "$w"},
};

INSTANTIATE_TEST_SUITE_P(Calls, ArgumentsBeforeSending, ::testing::ValuesIn(kEarlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fplib
