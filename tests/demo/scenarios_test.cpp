/*
 * Drives the demo command handlers by name against a recording printer double and checks the calls
 * it records and the text each handler writes. The fixture fixes the regional settings, so amounts
 * and dates in the expected text do not depend on the machine. Run clears the recorded calls and
 * the output before each run, so a test can run several handlers and check each one by itself.
 * Failures are set up with FailNext on the double. A handler either reports the failure and goes
 * on, or throws ScenarioAbort when later steps depend on the failed read.
 */
#include "demo/scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/regional.h"
#include "demo/command_catalogue.h"
#include "demo/nonfiscal_part.h"
#include "demo/test_result.h"
#include "tests/printerlib/recording_printer.h"

namespace fpdemo {
namespace {

using fplib::ToCurrency;

class Scenarios : public ::testing::Test {
protected:
    // Fixes the decimal point and the date format so "3.50" and "2024-05-17" come out the same on
    // every machine; the previous settings are saved for TearDown.
    void SetUp() override {
        saved_ = fp::RegionalSettings::Current();
        fp::RegionalSettings::Current().decimalSeparator = '.';
        fp::RegionalSettings::Current().shortDateFormat = "yyyy-MM-dd";
        fp::RegionalSettings::Current().dateSeparator = '-';
    }
    // Puts back the saved settings, because RegionalSettings::Current is shared by all tests in
    // the process.
    void TearDown() override { fp::RegionalSettings::Current() = saved_; }

    // The calls of one run, "Active=" lines left out.
    std::vector<std::string> Run(const std::string& name) {
        fp.calls.clear();
        output.Clear();
        EXPECT_TRUE(scenarios.Run(name)) << name;
        return fp.calls;
    }
    // A substring check, for tests that care about one report and not the whole text.
    bool OutputHas(const std::string& text) const {
        return output.Text().find(text) != std::string::npos;
    }

    fplib::RecordingFiscalPrinter fp;
    TextOutput output;
    // Declared after fp and output, so both exist when scenarios is built over them.
    DemoScenarios scenarios{fp, output};
    fp::RegionalSettings saved_;
};

// Entries with an empty method name are skipped. Every other entry must map to a handler, and an
// unknown name makes Run return false.
TEST_F(Scenarios, EveryCommandOfTheTreeHasAHandler) {
    TCommands commands;
    BuildCommandCatalogue(commands);
    for (std::size_t i = 0; i < commands.Count(); ++i) {
        if (!commands[i].Method().empty()) {
            EXPECT_TRUE(scenarios.Has(commands[i].Method()));
        }
    }
    EXPECT_FALSE(scenarios.Run("NoSuchCommand"));
}

TEST_F(Scenarios, ArticleReadShowsEachArticleOnceAndStopsAtTheEnd) {
    fplib::PLU bread;
    bread.number = 7;
    bread.name = "Chleb";
    bread.taxRate = "A";
    bread.price = 3.5;
    fp.articles = {bread};
    // The range 0 to 100 is asked for first; the single article is listed after the first read,
    // and the next read ends the listing.
    EXPECT_EQ(Run("SQPLURead"),
              (std::vector<std::string>{"PLUReadFirst(0, 100)", "PLUReadNext()"}));
    EXPECT_EQ(output.Text(),
              "PLUReadFirst: OK\n"
              "Number: 7, Name: Chleb, ShortName: , Description: , TaxRate: A, Price: 3.50\n"
              "PLUReadNext: OK\n");
    // An empty range: the first read's report alone.
    EXPECT_EQ(Run("SQPLURead"), (std::vector<std::string>{"PLUReadFirst(0, 100)"}));
    EXPECT_EQ(output.Text(), "PLUReadFirst: OK\n");
}

// Each line total is the price times the quantity, rounded: 2.13 × 1.23 = 2.6199 gives 2.62, and
// 2.11 × 1.27 = 2.6797 gives 2.68. Together they give the 5.30 total, closed with a payment of
// 10.00.
TEST_F(Scenarios, Receipt1PrintsTwoLinesAndClosesWithItsTotals) {
    EXPECT_EQ(Run("Receipt1"),
              (std::vector<std::string>{
                  "OpenReceipt()",
                  "ReceiptItem(\"Mąka wrocławska\", \"A\", 2.13, 1.23, \"kg\", 2.62)",
                  "ReceiptItem(\"Mąka poznańska\", \"A\", 2.11, 1.27, \"kg\", 2.68)",
                  "CloseReceipt(5.30, 10.00, 0, 0)",
              }));
    // The footer is set in section 0 with CRLF between its three lines.
    EXPECT_EQ(fp.FooterTxtSections[0],
              "Serdecznie zapraszamy\r\ndo częstego odwiedzania\r\nsieci naszych sklepów");
    EXPECT_EQ(output.Text(),
              "OpenReceipt: OK\nReceiptItem: OK\nReceiptItem: OK\nCloseReceipt: OK\n");
}

TEST_F(Scenarios, Receipt2SetsTheCashierAndClosesWithASummary) {
    const auto calls = Run("Receipt2");
    EXPECT_EQ(calls.back(),
              "CloseReceiptEx2(amount 7/Razem/5.30/Wartość paragonu; amount 0/Wpłata/10.00/"
              "Wpłata gotówkowa; discount 0/0; mode 0; text \"Faktura 123/01/05\")");
    // Sections 1 and 2 hold the cashier name and the till name.
    EXPECT_EQ(fp.CashierTxtSections[1], "J.Demo");
    EXPECT_EQ(fp.CashierTxtSections[2], "Kasa 1");
    EXPECT_TRUE(OutputHas("CloseReceiptEx: OK"));
}

// Seven lines with discounts and surcharges, closed with the total of the discounted lines
// (2.36 + 2.95 + 39.85 + 17.95 + 7.15 + 13.76 + 2.23).
TEST_F(Scenarios, Receipt5SellsDiscountedLinesAndClosesWithTheirTotal) {
    const auto calls = Run("Receipt5");
    // Skips the first call (the opening) and takes the seven item calls.
    const std::vector<std::string> items(calls.begin() + 1, calls.begin() + 8);
    // By the totals, the code 0 treats the last number as a percent and 1 as an amount; a negative
    // number adds to the price. For example, 2.62 less 10% is 2.36 and 44.85 less 5 is 39.85.
    EXPECT_EQ(items,
              (std::vector<std::string>{
                  "ReceiptItemEx(\"Mąka wrocławska\", \"A\", 2.13, 1.23, \"kg\", 2.62, 0, 10)",
                  "ReceiptItemEx(\"Mąka poznańska\", \"A\", 2.11, 1.27, \"kg\", 2.68, 0, -10)",
                  "ReceiptItemEx(\"Cukier\", \"A\", 2.99, 15, \"kg\", 44.85, 1, 5)",
                  "ReceiptItemEx(\"Herbata\", \"B\", 3.15, 4.11, \"kg\", 12.95, 1, -5)",
                  "ReceiptItemEx2(\"Banany\", \"C\", 3.23, 2.33, \"kg\", 7.53, 0, 5, 3, \"\")",
                  "ReceiptItemEx2(\"Wino\", \"A\", 13.23, 1, \"but.\", 13.23, 0, -4, 14, \"\")",
                  "ReceiptItemEx2(\"Mydło\", \"A\", 3.23, 1, \"szt.\", 3.23, 1, 1, 16, "
                  "\"na życzenie szefa\")",
              }));
    EXPECT_NE(calls.back().find("amount 7/Razem/86.25/"), std::string::npos) << calls.back();
    // The output must hold exactly nine report lines.
    EXPECT_EQ(std::count(output.Text().begin(), output.Text().end(), '\n'), 9);
}

// The form's rounding: to cents, half away from zero, after a nudge that keeps a value such
// as 1.005 (just below in binary) from falling to the lower cent.
TEST(RoundAmount, RoundsToCentsHalfAwayFromZero) {
    // Expected values are in ten-thousandths of a unit, so 2.36 is 23600. For example, 2.62 × 0.9
    // = 2.358 rounds to 2.36, and 0.125 rounds away from zero to 0.13.
    const std::pair<double, fplib::Currency> cases[] = {
        {2.62 * 0.9, 23600},
        {2.68 * 1.1, 29500},
        {7.53 * 0.95, 71500},
        {13.23 * 1.04, 137600},
        {42.40 / 3.9423, 107600},
        {4.24 * 3.9423, 167200},
        {0.125, 1300},
        {-0.125, -1300},
        {1.005, 10100},
        {2.675, 26800},
        {-2.675, -26800},
        {0.0049, 0},
        {-0.0049, 0},
        {0, 0},
        {1760.50 - 999.50, 7610000},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DemoScenarios::RoundAmount(value), expected) << value;
    }
}

// 10.76 is the 42.40 total (21.30 + 21.10) divided by the rate 3.9423 and rounded, and 16.72 is
// 4.24 times the rate. Both are among the RoundAmount cases.
TEST_F(Scenarios, Receipt13PaysInEuroAndPutsTheOptionBack) {
    const auto calls = Run("Receipt13");
    const std::vector<std::string> expected = {
        "ReadOption(38)",
        "WriteOption(38, \"1\")",
        "OpenReceipt()",
        "ReceiptItem(\"Mąka wrocławska\", \"A\", 2.13, 10, \"kg\", 21.30)",
        "ReceiptItem(\"Mąka poznańska\", \"A\", 2.11, 10, \"kg\", 21.10)",
        "PaymentCashEUR(3.9423, 10.76, 20.00, 5.00, 16.72)",
    };
    // Option 38 is read and set to "1" before the receipt; the last call writes "0" back.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6), expected);
    EXPECT_EQ(calls.back(), "WriteOption(38, \"0\")");

    // An option that cannot be read is neither changed nor written back.
    fp.FailNext("ReadOption", fplib::kErrNotSupported, fplib::kNotSupportedMessage, 0, "");
    EXPECT_EQ(Run("Receipt13").front(), "ReadOption(38)");
    EXPECT_EQ(fp.CallsNamed("WriteOption").size(), 0u);
}

TEST_F(Scenarios, AFailedCallIsReportedAndTheHandlerGoesOn) {
    fp.FailNext("OpenReceipt");
    const auto calls = Run("Receipt1");
    // All four calls still happen, so a failed OpenReceipt does not stop Receipt1. The report
    // shows the library message and the native message on their own lines.
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(
        OutputHas("OpenReceipt: ErrorMessage occured\n"
                  "   LastError: The printer reported error 21\n"
                  "   LastNativeError: Paragon nie został rozpoczęty\nReceiptItem: OK"));
}

// Gives each value its own rate letter, starting at 'A', under amount type 7, so {24.24, 0, 3.20}
// becomes A, B and C.
fplib::PrnInfo InfoWithSales(std::vector<double> values) {
    fplib::PrnInfo info;
    char rate = 'A';
    for (double v : values) info.saleAmounts.Add(7, std::string(1, rate++), ToCurrency(v));
    return info;
}

// Each case gives the two printer info reads the handler makes. The run counts as a success only
// if some rate's total is larger in the second read.
TEST_F(Scenarios, Receipt20ChecksThatASaleTotalGrew) {
    struct Case {
        std::vector<double> before, after;
        const char* report;
    } cases[] = {
        {{1.00, 2.00}, {1.00, 393.36}, "Receipt: OK"},
        {{1.00, 2.00}, {1.00, 2.00}, "Receipt: ErrorMessage occured"},
        {{}, {}, "Receipt: ErrorMessage occured"},
        // A rate missing from the second read did not grow.
        {{1.00, 2.00}, {1.00}, "Receipt: ErrorMessage occured"},
    };
    for (const Case& c : cases) {
        fp.printerInfos = {InfoWithSales(c.before), InfoWithSales(c.after)};
        Run("Receipt20");
        const std::string text = output.Text();
        EXPECT_NE(text.find(std::string("\n") + c.report), std::string::npos) << text;
        // AutoRefresh is on after every case, whichever way the check went.
        EXPECT_TRUE(fp.AutoRefresh);
    }
}

// The printer takes no payment of nothing: an empty till is skipped, saying so.
TEST_F(Scenarios, CashOperationsPaysOutOnlyATillThatHoldsCash) {
    // The first read gives the cash till and the second the euro till. A zero amount skips its
    // payout with a message, while the paid-in operation always runs.
    auto till = [](double cash) {
        fplib::PrnInfo info;
        info.saleAmounts.Add(fplib::amount_type::Cash, "", ToCurrency(cash));
        return info;
    };
    const std::string paidOut = "CashPaid(ofpctPaidOut)";
    const std::string euroPaidOut = "CashPaid(ofpctEURPaidOut)";
    const std::string emptyTill = "CashPaid(ofpctPaidOut) skipped: the till is empty\n";
    const std::string emptyEuroTill = "CashPaid(ofpctEURPaidOut) skipped: the euro till is empty\n";
    struct Case {
        double cash, euro;
        bool tillSkipped, euroSkipped;
    } cases[] = {{100.00, 0.00, false, true}, {0.00, 3.12, true, false}, {0.00, 0.00, true, true}};
    for (const Case& c : cases) {
        fp.printerInfos = {till(c.cash), till(c.euro)};
        Run("CashOperations");
        const std::string text = output.Text();
        EXPECT_EQ(text.find(emptyTill) != std::string::npos, c.tillSkipped) << text;
        EXPECT_EQ(text.find(paidOut + ":") != std::string::npos, !c.tillSkipped) << text;
        EXPECT_EQ(text.find(emptyEuroTill) != std::string::npos, c.euroSkipped) << text;
        EXPECT_EQ(text.find(euroPaidOut + ":") != std::string::npos, !c.euroSkipped) << text;
        EXPECT_NE(text.find("CashPaid(ofpctPaidIn)"), std::string::npos) << text;
    }
}

// A failure at the first read throws ScenarioAbort after that single call, and the output starts
// with its report.
TEST_F(Scenarios, Receipt20StopsWhenItsFirstReadFails) {
    fp.FailNext("ReadPrinterInfo");
    fp.calls.clear();
    EXPECT_THROW(scenarios.Run("Receipt20"), ScenarioAbort);
    EXPECT_EQ(fp.calls, (std::vector<std::string>{"ReadPrinterInfo(0)"}));
    // rfind with position 0 checks that the text starts with the report.
    EXPECT_EQ(output.Text().rfind("ReadPrinterInfo: ErrorMessage occured", 0), 0u);

    // A later failure at OpenReceipt also aborts, and it is the last call recorded.
    fp.FailNext("OpenReceipt");
    fp.calls.clear();
    EXPECT_THROW(scenarios.Run("Receipt20"), ScenarioAbort);
    EXPECT_EQ(fp.calls.back(), "OpenReceipt()");
}

TEST_F(Scenarios, Receipt10DiscountsTheSaleOfRateA) {
    fplib::PrnInfo first = InfoWithSales({24.24, 0, 3.20});
    fplib::PrnInfo second = InfoWithSales({21.82, 0, 5.43});
    fp.printerInfos = {first, second};
    // The discount uses rate A's 24.24 from the first read, and the close amount 27.25 is the sum
    // of the second read (21.82 + 5.43).
    const auto calls = Run("Receipt10");
    EXPECT_EQ(fp.CallsNamed("SetTaxRateDiscount").front(),
              "SetTaxRateDiscount(\"A\", 24.24, 0, 10, 16, \"w stawce A\")");
    EXPECT_NE(calls.back().find("amount 7//27.25/"), std::string::npos) << calls.back();
}

TEST_F(Scenarios, TheNonFiscalPartGoesOutAsRawPackets) {
    EXPECT_EQ(NonFiscalLineCommand(258, ""), "200;255;0;1;0;0;8$w\r");
    EXPECT_EQ(NonFiscalLineCommand(2048, "123"), "254;0;0;0;0;0;0$w123\r");
    EXPECT_EQ(NonFiscalLineCommand(49155, "M 1234"), "200;0;1;1;0;0;57$wM 1234\r");
    EXPECT_EQ(NonFiscalLineCommand(16, ""), "200;254;0;0;0;0;0$w\r");

    Run("ReceiptWithNonFiscalPart");
    const auto packets = fp.CallsNamed("Packet");
    // One packet per non-fiscal line, and each packet is followed by a Send.
    EXPECT_EQ(packets.size(), ReceiptNonFiscalLines().size());
    EXPECT_EQ(fp.CallsNamed("Send").size(), packets.size());
    // "PRZYKŁAD" in the Mazovia code page, checksum and frame asked for.
    EXPECT_EQ(packets.front(),
              "Packet(\"200;0;1;0;0;1;1$wPRZYK\x9c"
              "AD DRUKOWANIA\r\", true, true)");
    // The receipt ends with FinalizeReceipt(0) after CloseReceiptEx2 has been reported.
    EXPECT_EQ(fp.calls.back(), "FinalizeReceipt(0)");
    EXPECT_TRUE(OutputHas("CloseReceiptEx2: OK"));
}

TEST_F(Scenarios, DatabaseAndSaleChecks) {
    Run("CheckSalePossibility");
    EXPECT_EQ(output.Text(),
              "CheckSalePossibility:\n  Mąka wrocławska (B) can be sold\n: OK\n"
              "CheckSalePossibility:\n  Mąka wrocławska (F) can not be sold\n: OK\n");
    EXPECT_EQ(Run("CheckDatabase"),
              (std::vector<std::string>{
                  "DatabaseCheckBegin(0)", "DatabaseCheckItem(\"Mąka wrocławska\", \"A\")",
                  "DatabaseCheckItem(\"Mąka wrocławska\", \"B\")",
                  "DatabaseCheckItem(\"Mąka wrocławska\", \"F\")", "DatabaseCheckFinish()"}));
}

TEST_F(Scenarios, ReadLastReceipt2ReadsOnlyTheKindsThatExist) {
    EXPECT_EQ(Run("ReadLastReceipt2"),
              (std::vector<std::string>{"ReadLastReceiptSummary()", "ReadLastReceiptItems()",
                                        "ReadLastReceiptPaymentForms()"}));
    // When the items read fails, the payment forms read after it is not made.
    fp.FailNext("ReadLastReceiptItems");
    EXPECT_EQ(Run("ReadLastReceipt2").back(), "ReadLastReceiptItems()");
    EXPECT_TRUE(OutputHas("ReadLastReceiptItems: ErrorMessage occured"));
}

TEST_F(Scenarios, RefreshPrinterInfoShowsRatesAndTotals) {
    // A rate of -2 is shown as tax free and -1 as not used; a sale total of -1 is also shown as
    // not used.
    fp.status.taxRates = {23, -2, -1};
    fp.status.saleTotals = {ToCurrency(12.5), ToCurrency(0), ToCurrency(-1)};
    fp.status.cash = ToCurrency(150);
    fp.status.fiscal = true;
    fp.status.lastRecordDate = {2024, 5, 17};
    fp.status.receiptCount = 3;
    fp.status.uniqueNumber = "VTA1";
    Run("RefreshPrinterInfo");
    EXPECT_EQ(output.Text(),
              "RefreshPrinterInfo:\n"
              "   LastNativeError        : 0\n"
              "   PrinterIsFiscal        : True\n"
              "   ReceiptIsOpen          : False\n"
              "   LastReceiptOK          : False\n"
              "   LastRecordDate         : 2024-05-17\n"
              "   IRPRNTaxRates [0]      : 23.00\n"
              "   IRPRNTaxRates [1]      : tax free\n"
              "   IRPRNTaxRates [2]      : not used\n"
              "   ReceiptCount           : 3\n"
              "   IRPRNSaleTotals [0]    : 12.50\n"
              "   IRPRNSaleTotals [1]    : 0.00\n"
              "   IRPRNSaleTotals [2]    : not used\n"
              "   PrnSaleTotals.TotalCash: 150.00\n"
              "   PrinterIDNo            : VTA1\n"
              ": OK\n");

    // With both lists empty, no IRPRN line is written at all.
    fp.status.taxRates.clear();
    fp.status.saleTotals.clear();
    Run("RefreshPrinterInfo");
    EXPECT_FALSE(OutputHas("IRPRN"));
}

TEST_F(Scenarios, DeviceInformationTexts) {
    struct Case {
        const char* handler;
        const char* expected;
    } cases[] = {
        {"Refresh",
         "Refresh:\n   LastCmdOK:       True\n   PrinterIsFiscal: True\n"
         "   ReceiptIsOpen:   False\n   LastReceiptOK:   True\n: OK\n"},
        {"ReadDLEStatus",
         "ReadDLEStatus:\n   OnLine:   True\n   PaperOut: False\n   Error:    False\n: OK\n"},
        {"ReadDLEStatusS", "ReadDLEStatusS:\n   Status (OnLine, PaperOut, Error): 1,0,0\n: OK\n"},
        {"ReadClock", "ReadClock:\n   2024-05-17 09:30\n: OK\n"},
        {"ReadVersion", "ReadVersion:\n   VORMENA TEST\n   1.00 3\n: OK\n"},
        {"ReadVersionEx",
         "ReadVersionEx(ofpvtGenuine):\n   VORMENA TEST\n   1.00 3\n: OK\n"
         "ReadVersionEx(ofpvtSetByUser):\n   VORMENA TEST\n   1.00 3\n: OK\n"},
        {"ReadLastError", "ReadLastError:\n  LastErrorCode = 0\n: OK\n"},
    };
    // Run clears the output, so each case compares only its own handler's text.
    for (const Case& c : cases) {
        Run(c.handler);
        EXPECT_EQ(output.Text(), c.expected) << c.handler;
    }
}

TEST_F(Scenarios, ServerInfoReportsEachTypeOnItsOwn) {
    // Only the first of the five reads fails. It is reported, and types 2 to 5 are still read and
    // reported one by one.
    fp.FailNext("ReadServerInfo");
    const auto calls = Run("ReadServerInfo");
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls.back(), "ReadServerInfo(5)");
    EXPECT_TRUE(OutputHas("ReadServerInfo(1): ErrorMessage occured"));
    EXPECT_TRUE(OutputHas("ReadServerInfo(2):\nServerInfo:\n: OK"));
    EXPECT_TRUE(OutputHas("ReadServerInfo(5):\nServerInfo:\n: OK"));
}

TEST_F(Scenarios, PrintoutInfoShowsOnlyKnownValues) {
    fplib::PrnInfo info;
    // Only five of the six values appear in the expected text.
    info.printoutInfo = {"1.02", 48, 80, 2, 1, 0};
    fp.printerInfos = {info};
    EXPECT_EQ(Run("ReadPrintoutInfo"), (std::vector<std::string>{"ReadPrinterInfo(32)"}));
    EXPECT_EQ(output.Text(),
              "ReadPrintoutInfo:\n   PrintingModuleVersion: 1.02\n   LineCharCount: 48\n"
              "   PaperWidth: 80\n   CutterMode: On\n   PaperQuantity: Insufficient\n: OK\n");
}

TEST_F(Scenarios, ReadPrinterInfoCommandsPassTheirInfoType) {
    const std::pair<const char*, int> cases[] = {{"ReadPrinterInfo_PrnInfo", 0},
                                                 {"ReadPrinterInfo_PrintoutInfo", 32},
                                                 {"ReadPrinterInfo_All", 32764}};
    for (const auto& [handler, type] : cases) {
        EXPECT_EQ(Run(handler),
                  (std::vector<std::string>{"ReadPrinterInfo(" + std::to_string(type) + ")"}));
        // Each handler's text starts with "ReadPrinterInfo:" whatever the handler's name.
        EXPECT_EQ(output.Text().rfind("ReadPrinterInfo:\n", 0), 0u);
    }
}

TEST_F(Scenarios, TestAllRunsItsListToAbout) {
    const auto calls = Run("TestAll");
    const auto infos = fp.CallsNamed("ReadPrinterInfo");
    // ASSERT stops the test here, so the slice of four below cannot read past the end.
    ASSERT_GE(infos.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(infos.begin(), infos.begin() + 4),
              (std::vector<std::string>{"ReadPrinterInfo(0)", "ReadPrinterInfo(1)",
                                        "ReadPrinterInfo(2)", "ReadPrinterInfo(12)"}));
    EXPECT_EQ(calls.back(), "About()");
    // The card reads stop at their identification file, which the double does not give.
    EXPECT_TRUE(OutputHas("SDReadIDFile: ErrorMessage occured"));
}

}  // namespace
}  // namespace fpdemo
