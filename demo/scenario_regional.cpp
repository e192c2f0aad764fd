/*
 * Implements the SQ-prefixed regional scenarios and registers them in the demo catalogue. Each
 * handler builds a new RegionalScenarios around the DemoScenarios and the printer interface, runs
 * one method, and reports results through Report, which forwards to ShowTestResult. Sample codes,
 * names and prices come from a generator seeded from the steady clock at construction, so each run
 * prints different data. The two read loops stop on a failed read, on end of data, or after
 * kMaxRecords steps.
 */
#include <chrono>
#include <random>
#include <string>

#include "demo/scenarios.h"

namespace fpdemo {

namespace {

using fplib::ToCurrency;

// Cap on the read-next steps in the fiscal memory and PLU loops, so a printer that never reports
// end of data cannot keep a loop running forever.
constexpr int kMaxRecords = 5000;
// The article numbers the demo works on.
constexpr int kFirstArticle = 0;
// The range 0..100 covers every number 0..99 that PLUInsert draws, so PLUDelete, PLURead and
// PLUPrint reach any inserted article.
constexpr int kLastArticle = 100;

class RegionalScenarios {
public:
    RegionalScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp)
        : demo_(demo),
          FP(fp),
          random_(
              static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

    // discountType -1: none.
    void PrintReceipt(int discountType, double discountValue, double total, const char* text);
    void NFPrintout();
    void ReadFiscalMemoryRecords();
    void PLUInsert();
    void PLURead();
    void ReadPLUDBInfo();
    void ChangeLanguage();

private:
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }
    // The index range 0..25 picks one of the 26 letters and never the array's terminating zero.
    std::string RandomLetters(int length) {
        static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::uniform_int_distribution<int> pick(0, 25);
        std::string out;
        for (int i = 0; i < length; ++i) out += kLetters[pick(random_)];
        return out;
    }
    // The caller passes a value already rounded from price times quantity. Clear comes first
    // because PrintReceipt refills one ReceiptItem object for both of its lines.
    void Item(fplib::ReceiptItem& item, double price, double quantity, double value) {
        item.Clear();
        item.code = std::to_string(std::uniform_int_distribution<int>(0, 99)(random_));
        item.name = RandomLetters(16);
        item.description = RandomLetters(16) + " " + RandomLetters(16);
        item.taxRate = "A";
        item.price = ToCurrency(price);
        item.quantity = quantity;
        item.unit = "kg";
        item.value = ToCurrency(value);
        Report(FP.PrintReceiptItem(item), "PrintReceiptItem");
    }

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
    std::mt19937 random_;
};

// The two lines come to 2.62 + 2.68 = 5.30, since 2.13 × 1.23 = 2.6199 and 2.11 × 1.27 = 2.6797. A
// negative discountType skips the discount; otherwise the discount is set after the first line, on
// the 2.62 subtotal. The registered totals fit this: 5.30 − 0.62 = 4.68 for type 1, and 5.30 − 10%
// of 2.62 = 5.038, which is 5.04 in cents, for type 0.
void RegionalScenarios::PrintReceipt(int discountType, double discountValue, double total,
                                     const char* text) {
    Report(FP.OpenReceipt(), "OpenReceipt");
    auto item = FP.CreateReceiptItem();
    Item(*item, 2.13, 1.23, 2.62);
    if (discountType >= 0) {
        Report(FP.SetSubtotalDiscount(ToCurrency(2.62), discountType, discountValue,
                                      fplib::kDiscountNamePrinted, "za zakup ponad 2 €"),
               "SetSubtotalDiscount");
    }
    Item(*item, 2.11, 1.27, 2.68);
    auto summary = FP.CreateReceiptSummary();
    summary->amounts.Add(7, "Razem", ToCurrency(total), "Wartość paragonu");
    summary->amounts.Add(0, "Wpłata", ToCurrency(10.00), "Wpłata gotówkowa");
    summary->closingText = text;
    Report(FP.CloseReceiptEx2(*summary), "CloseReceiptEx");
}

// Sends a header, Linia1 to Linia5 and the close; none of these results goes through Report.
void RegionalScenarios::NFPrintout() {
    FP.SQOpenNFPrintout("Wydruk niefiskalny", 5);
    for (int i = 1; i <= 5; ++i) FP.SQPrintNFPrintoutLine("Linia" + std::to_string(i), 0);
    FP.SQCloseNFPrintout();
}

void RegionalScenarios::ReadFiscalMemoryRecords() {
    auto record = FP.CreateFiscalMemoryRecord();
    // shown adds the record's text only after a successful read, and returns ok so the loop stops
    // at the first failed read.
    auto shown = [&](bool ok, const char* operation) {
        Report(ok, ok ? std::string(operation) + "\r\n" + record->Text() : operation);
        return ok;
    };
    bool ok = shown(FP.FMReadFirst(*record, 1, fplib::Variant(0LL)), "FMReadFirst");
    // The cap is checked before each FMReadNext, so at most kMaxRecords reads follow FMReadFirst.
    for (int i = 0; ok && !FP.FMEndOfData(); ++i) {
        if (i == kMaxRecords) {
            demo_.AddLine("Stopped after " + std::to_string(i) +
                          " records: the printer did not end the read");
            return;
        }
        ok = shown(FP.FMReadNext(*record), "FMReadNext");
    }
}

void RegionalScenarios::PLUInsert() {
    auto plu = FP.CreatePLU();
    plu->number = std::uniform_int_distribution<int>(0, 99)(random_);
    plu->name = RandomLetters(16);
    plu->shortName = RandomLetters(16);
    plu->description = RandomLetters(16);
    plu->taxRate = "A";
    // A whole number of cents from 0.00 to 999.99; for example, a draw of 12345 gives 123.45.
    plu->price = std::uniform_int_distribution<int>(0, 99999)(random_) / 100.0;
    Report(FP.PLUInsert(*plu), "PLUInsert");
}

void RegionalScenarios::PLURead() {
    auto plu = FP.CreatePLU();
    bool ok = FP.PLUReadFirst(kFirstArticle, kLastArticle, *plu);
    Report(ok, "PLUReadFirst");
    // Each pass shows the record already read, then reads the next one.
    for (int i = 0; ok && !FP.PLUEndOfData(); ++i) {
        if (i == kMaxRecords) {
            demo_.AddLine("Stopped after " + std::to_string(i) +
                          " articles: the printer did not end the read");
            return;
        }
        demo_.AddLine(plu->Text());
        ok = FP.PLUReadNext(*plu);
        Report(ok, "PLUReadNext");
    }
}

void RegionalScenarios::ReadPLUDBInfo() {
    int total = 0, current = 0, precision = 0;
    const bool ok = FP.ReadPLUDBInfo(total, current, precision);
    Report(ok, ok ? "ReadPLUDBInfo:\r\n   Total PLU count: " + std::to_string(total) +
                        "\r\n   Current PLU count: " + std::to_string(current) +
                        "\r\n   Precision: " + std::to_string(precision) + "\r\n"
                  : "ReadPLUDBInfo");
}

// Switches to languages 0, 1 and 2 in turn, reporting each switch, then prints the same receipt as
// SQPrintReceipt1.
void RegionalScenarios::ChangeLanguage() {
    for (int language = 0; language <= 2; ++language) {
        Report(FP.ChangeLanguage(language), "ChangeLanguage(" + std::to_string(language) + ")");
    }
    PrintReceipt(-1, 0, 5.30, "Faktura 123/01/05");
}

}  // namespace

// PrintLastReceiptCopy, PLUDelete, PLUPrint and PrintDailyReportX are single calls reported
// directly, without the helper class.
void DemoScenarios::RegisterRegional() {
    Register("SQPrintReceipt1", [this] {
        RegionalScenarios(*this, FP).PrintReceipt(-1, 0, 5.30, "Faktura 123/01/05");
    });
    Register("SQPrintReceipt2", [this] {
        RegionalScenarios(*this, FP).PrintReceipt(1, 0.62, 4.68, "Faktura 1234/01/05");
    });
    Register("SQPrintReceipt3", [this] {
        RegionalScenarios(*this, FP).PrintReceipt(0, 10.0, 5.04, "Faktura 1234/01/05");
    });
    Register("SQNFPrintout", [this] { RegionalScenarios(*this, FP).NFPrintout(); });
    Register("SQReadFiscalMemoryRecords",
             [this] { RegionalScenarios(*this, FP).ReadFiscalMemoryRecords(); });
    Register("SQPrintLastReceiptCopy",
             [this] { ShowTestResult(FP.PrintLastReceiptCopy(), "PrintLastReceiptCopy"); });
    Register("SQPLUInsert", [this] { RegionalScenarios(*this, FP).PLUInsert(); });
    Register("SQPLUDelete",
             [this] { ShowTestResult(FP.PLUDelete(kFirstArticle, kLastArticle), "PLUDelete"); });
    Register("SQPLURead", [this] { RegionalScenarios(*this, FP).PLURead(); });
    Register("SQPLUPrint",
             [this] { ShowTestResult(FP.PLUPrint(kFirstArticle, kLastArticle), "PLUPrint"); });
    Register("SQPrintDailyReportX",
             [this] { ShowTestResult(FP.PrintDailyReportX(), "PrintDailyReportX"); });
    Register("SQReadPLUDBInfo", [this] { RegionalScenarios(*this, FP).ReadPLUDBInfo(); });
    Register("SQChangeLanguage", [this] { RegionalScenarios(*this, FP).ChangeLanguage(); });
}

}  // namespace fpdemo
