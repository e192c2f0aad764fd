/*
 * Runs invoice scenarios against the printer: two full invoice printouts, one with a plain close
 * and one with a summary of payments, plus reads of invoice counters, document and transaction
 * info, and totals selection. A small helper class holds references to the DemoScenarios and its
 * printer, and RegisterInvoices builds a new helper for each run, so no state survives between
 * actions. Most results go to ShowTestResult through Report. A printing run whose open or item
 * printing fails ends in InvoiceCancel.
 */
#include <cmath>
#include <string>

#include "demo/long_call.h"
#include "demo/scenarios.h"

namespace fpdemo {

namespace {

using fplib::Currency;
using fplib::ToCurrency;

std::string Bool(bool value) {
    return value ? "True" : "False";
}

// Holds only the two references, so it is cheap to build per action, and it must not outlive the
// DemoScenarios it was made from.
class InvoiceScenarios {
public:
    InvoiceScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void Invoice1();
    void Invoice2();
    void ReadInvoicesCount();
    void ReadInvoicesTotals();
    void ReadDocumentInfo();
    void ReadDocumentInfoEx();
    void ReadTransactionInfo();
    void ReadInvoiceItemInfo();
    void CanPrintInvoices();
    void GetInvoicesFunctionality();
    void SelectTotalsToRead();

private:
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

// Opens the invoice, prints up to five items and closes it; the loop stops at the first failed
// item, and a failed open or item ends in InvoiceCancel. A failed InvoiceClose is only reported,
// since it does not change ok.
void InvoiceScenarios::Invoice1() {
    auto open = FP.CreateInvoiceOpenParameters();
    open->description = 4;
    open->optionFlags = 4188710;
    open->copies = 1;
    open->number = "FV 1234/12/2009";
    open->paymentForm = "GOTÓWKA";
    open->buyerNIP = "123-456-78-90";
    open->buyerName = "PROBNY-POL S.J.";
    open->buyerLines.AddText("Adam Probny, Jan Wzorcowy");
    open->buyerLines.AddText("Zapyrze Górne 2");
    open->buyerLines.AddText("12-345 Chrząszczyrzebrzyszczykowice");
    open->issuer = "VORMENA SA";
    open->paymentDate = fplib::Now();
    open->signatures = false;
    open->paymentText = "ZAPŁACONO GOTÓWKĄ";
    open->systemNumber = " #12345678";
    bool ok = FP.InvoiceOpen(*open);
    Report(ok, "InvoiceOpen");
    if (ok) {
        auto close = FP.CreateInvoiceCloseParameters();
        // Starts at zero and grows only by items the printer accepted: values 0.10, 0.40, 0.90,
        // 1.60 and 2.50 sum to 5.50.
        close->total = 0;
        // One item object is reused; each pass overwrites every field it sets.
        auto item = FP.CreateInvoiceItem();
        for (int i = 1; i <= 5 && ok; ++i) {
            item->name = "Towar nr " + std::to_string(i);
            item->description = "Opis towaru nr " + std::to_string(i);
            item->quantity = i;
            item->unit = "szt";
            item->taxRate = "A";
            item->price = ToCurrency(i / 10.0);
            // The value is quantity times price, rounded by RoundAmount; item 3 is 3 × 0.30 =
            // 0.90.
            item->value =
                DemoScenarios::RoundAmount(item->quantity * fplib::CurrencyToDouble(item->price));
            ok = FP.InvoicePrintItem(*item);
            Report(ok, "InvoicePrintItem");
            if (ok) close->total += item->value;
        }
        if (ok) {
            close->cashier = "Kasjer 1";
            close->paid = ToCurrency(50.50);
            close->footerLines.AddText("Do czasu zapłaty faktury");
            close->footerLines.AddText("  towar jest własnością");
            close->footerLines.AddText("         VORMENA");
            // The guard lives until the end of this block, so it spans the whole InvoiceClose
            // call.
            LongCall longCall(FP);
            Report(FP.InvoiceClose(*close), "InvoiceClose");
        }
    }
    // Also runs when InvoiceOpen itself failed, not only after a failed item.
    if (!ok) Report(FP.InvoiceCancel(), "InvoiceCancel");
}

// Builds the invoice through the summary path: items with per-item discounts, then InvoiceCloseEx
// with a list of amounts, footer text items and InvoiceFinalize. Option bits are ORed onto
// whatever the created parameters already hold, so preset bits are kept.
void InvoiceScenarios::Invoice2() {
    auto open = FP.CreateInvoiceOpenParameters();
    open->number = "F 13/9001/12";
    open->description = 255;
    for (int bit : {0x10000000, 0x800000, 0x200000}) open->optionFlags |= bit;
    open->paymentDate = fplib::Now();
    open->margin = false;
    open->formType = 0;
    for (int bit : {0x4000000, 0x400000, 0x8000000}) open->optionFlags |= bit;
    open->issuer = "Anna Probna";
    for (int bit : {0x2000, 0x4000}) open->optionFlags |= bit;
    for (const char* line : {"PRZYKŁADOWA FIRMA", "JAN WZORCOWY", "CHŁOPICKIEGO 101/12",
                             "72-026 SZCZECINEK", "Nr rej.: ZS 1234A"}) {
        open->buyerLines.AddText(line);
    }
    open->copies = 1;
    open->receiver = "Jan Wzorcowy";
    open->buyerNIP = "876-543-21-09";
    open->signatures = false;
    for (int bit : {0x10000, 0x800}) open->optionFlags |= bit;
    bool ok = FP.InvoiceOpen(*open);
    Report(ok, "InvoiceOpen");
    // Sum of the printed items' net values after discounts, used for the summary amounts below.
    Currency total = 0;
    if (ok) {
        auto item = FP.CreateInvoiceItem();
        for (int i = 1; i <= 3 && ok; ++i) {
            item->name = "Towar nr " + std::to_string(i);
            item->description = "Opis towaru nr " + std::to_string(i);
            item->quantity = i;
            item->unit = "szt";
            item->taxRate = "A";
            item->price = ToCurrency(i * 123.45);
            item->value =
                DemoScenarios::RoundAmount(item->quantity * fplib::CurrencyToDouble(item->price));
            const double value = fplib::CurrencyToDouble(item->value);
            // net is the item value less the discount set on it here; for the three items: 123.45
            // - 3.45 = 120.00, 493.80 - 49.38 = 444.42, and 1111.05 with no discount, total
            // 1675.47.
            double net = value;
            if (i == 1) {
                item->discountType = fplib::discount_type::Amount;
                item->discountValue = 3.45;
                item->discountNameType = fplib::kDiscountNamePrinted;
                item->discountName = "kwotowy";
                net = value - 3.45;
            } else if (i == 2) {
                item->discountType = fplib::discount_type::Percentage;
                item->discountValue = 10.0;
                item->discountNameType = fplib::kDiscountNamePrinted;
                item->discountName = "procentowy";
                // The percentage is rounded before subtracting: 10% of 493.80 gives 49.38.
                net = value - fplib::CurrencyToDouble(DemoScenarios::RoundAmount(value * 10 / 100));
            } else {
                // The reused item still holds the second pass's discount, so this pass resets
                // every discount field or it would inherit the 10%.
                item->discountType = fplib::discount_type::Percentage;
                item->discountValue = 0;
                item->discountNameType = 0;
                item->discountName.clear();
            }
            ok = FP.InvoicePrintItem(*item);
            Report(ok, "InvoicePrintItem");
            if (ok) total += DemoScenarios::RoundAmount(net);
        }
    }
    // On any failure the invoice is cancelled and no summary is sent.
    if (!ok) {
        Report(FP.InvoiceCancel(), "InvoiceCancel");
        return;
    }
    auto summary = FP.CreateInvoiceSummary();
    // The invoice value goes in first, ahead of the payment parts.
    summary->amounts.Add(7, "", total, "Wartość faktury");
    struct Payment {
        int type;
        const char* name;
        const char* description;
    };
    const Payment payments[] = {{0, "", "Wpłata gotówkowa"},
                                {1, "VISA", "Zapłata kartą płatniczą"},
                                {2, "123-456", "Zapłata czekiem"},
                                {3, "Gwiazdkowy", "Zapłata bonem"},
                                {14, ": Refundacja", "Zapłata w innej formie"},
                                {15, "", "Zapłata skredytowana"}};
    // Each payment but the last takes half of what remains, rounded; the last takes the remainder,
    // so the parts add up to total exactly. For a total of 64.00 the six parts are 32, 16, 8, 4, 2
    // and 2.
    Currency left = total;
    for (std::size_t i = 0; i < std::size(payments); ++i) {
        const Currency part = i + 1 == std::size(payments)
                                  ? left
                                  : DemoScenarios::RoundAmount(fplib::CurrencyToDouble(left) / 2);
        summary->amounts.Add(payments[i].type, payments[i].name, part, payments[i].description);
        left -= part;
    }
    summary->closingText = "#F 13/9001/12";
    summary->closingMode = fplib::closing_mode::KeepOpen;
    // Cashier and footer sections are set on the printer object before InvoiceCloseEx is called.
    FP.CashierTxtSections[0] = "Kasjer 1";
    FP.FooterTxtSections[0] =
        "Dodatkowe linie drukowane po logo fiskalnym,\rktóre nie mogą się zmieniać przed "
        "wydrukiem \rraportu dobowego (byłyby wtedy zignorowane).";
    Report(FP.InvoiceCloseEx(*summary), "InvoiceCloseEx");
    // These footer items come after InvoiceCloseEx, whose summary asked for KeepOpen, and before
    // InvoiceFinalize.
    Report(FP.FooterTextItem(132, "12 3456 7890 1011"), "FooterTextItem");
    Report(FP.FooterTextItem(132, "   1213 1415 1617"), "FooterTextItem");
    Report(FP.FooterTextItem(32, "Jakiś tam bank"), "FooterTextItem");
    Report(FP.InvoiceFinalize(0), "InvoiceFinalize");
}

void InvoiceScenarios::ReadInvoicesCount() {
    int count = 0;
    if (FP.ReadInvoicesCount(count)) {
        Report(true, "ReadInvoicesCount:\r\n   InvoicesCount: " + std::to_string(count) + "\r\n");
    } else {
        Report(false, "ReadInvoicesCount");
    }
}

void InvoiceScenarios::ReadInvoicesTotals() {
    // Selects totals set 1, captioned as invoice totals, then shows the ReceiptInfo part through
    // DemoScenarios::ReadPrinterInfo; the read is skipped if the selection fails.
    if (FP.SelectTotalsToRead(1)) {
        Report(true, "SelectTotalsToRead(ofptrInvoiceTotals)");
        demo_.ReadPrinterInfo(fplib::info_type::ReceiptInfo);
    } else {
        Report(false, "SelectTotalsToRead(ofptrInvoiceTotals)");
    }
}

void InvoiceScenarios::ReadDocumentInfo() {
    int number = 0;
    bool zero = false;
    if (FP.ReadDocumentInfo(number, zero)) {
        Report(true, "ReadDocumentInfo:\r\n   Number:     " + std::to_string(number) +
                         "\r\n   ZeroTotals: " + Bool(zero) + "\r\n");
    } else {
        Report(false, "ReadDocumentInfo");
    }
}

void InvoiceScenarios::ReadDocumentInfoEx() {
    int number = 0, invoices = 0;
    bool zero = false;
    if (FP.ReadDocumentInfoEx(number, zero, invoices)) {
        Report(true, "ReadDocumentInfoEx:\r\n   Number:        " + std::to_string(number) +
                         "\r\n   ZeroTotals:    " + Bool(zero) +
                         "\r\n   InvoicesCount: " + std::to_string(invoices) + "\r\n");
    } else {
        Report(false, "ReadDocumentInfoEx");
    }
}

void InvoiceScenarios::ReadTransactionInfo() {
    auto amounts = FP.CreateAmountList();
    int state = 0;
    if (FP.ReadTransactionInfo(0, state, *amounts)) {
        Report(true, "ReadTransactionInfo:\r\n   TransactionState: " + std::to_string(state) +
                         "\r\n   Amounts: \r\n" + amounts->Text());
    } else {
        Report(false, "ReadTransactionInfo");
    }
}

void InvoiceScenarios::ReadInvoiceItemInfo() {
    Currency amount = 0;
    if (FP.ReadInvoiceItemInfo(0, 0, amount)) {
        Report(true,
               "ReadInvoiceItemInfo:\r\n   Amount: " + fplib::FormatCurrency(amount, 2) + "\r\n");
    } else {
        Report(false, "ReadInvoiceItemInfo");
    }
}

void InvoiceScenarios::CanPrintInvoices() {
    // Written straight to the output as Yes or No, with no pass or fail report.
    demo_.AddLine(std::string("CanPrintInvoices: ") + (FP.CanPrintInvoices() ? "Yes" : "No"));
}

void InvoiceScenarios::GetInvoicesFunctionality() {
    int value = 0;
    if (!FP.GetInvoicesFunctionality(value)) {
        Report(false, "GetInvoicesFunctionality");
        return;
    }
    const char* names[] = {"ofpifNone", "ofpifSimple", "ofpifExtended"};
    // Values 0 to 2 index the names; anything else, e.g. 5, shows as unknown (5) instead of
    // reading past the array.
    const std::string name =
        value >= 0 && value <= 2 ? names[value] : "unknown (" + std::to_string(value) + ")";
    Report(true, "GetInvoicesFunctionality:\r\n   Functionality: " + name + "\r\n");
}

void InvoiceScenarios::SelectTotalsToRead() {
    // Reads the ReceiptInfo part once under each selection, 1 then 0, so the selection is left at
    // 0 if the second call succeeds.
    bool ok = FP.SelectTotalsToRead(1);
    Report(ok, "SelectTotalsToRead(ofptrInvoiceTotals)");
    if (ok) demo_.ReadPrinterInfo(fplib::info_type::ReceiptInfo);
    ok = FP.SelectTotalsToRead(0);
    Report(ok, "SelectTotalsToRead(ofptrReceiptTotals)");
    if (ok) demo_.ReadPrinterInfo(fplib::info_type::ReceiptInfo);
}

}  // namespace

void DemoScenarios::RegisterInvoices() {
    // Turns a member pointer into an action that builds a new InvoiceScenarios on each run and
    // calls that member, so no helper state carries over from earlier runs.
    auto with = [this](void (InvoiceScenarios::*member)()) {
        return [this, member] {
            InvoiceScenarios scenarios(*this, FP);
            (scenarios.*member)();
        };
    };
    Register("Invoice1", with(&InvoiceScenarios::Invoice1));
    Register("Invoice2", with(&InvoiceScenarios::Invoice2));
    Register("ReadInvoicesCount", with(&InvoiceScenarios::ReadInvoicesCount));
    Register("ReadInvoicesTotals", with(&InvoiceScenarios::ReadInvoicesTotals));
    Register("ReadDocumentInfo", with(&InvoiceScenarios::ReadDocumentInfo));
    Register("ReadDocumentInfoEx", with(&InvoiceScenarios::ReadDocumentInfoEx));
    Register("ReadTransactionInfo", with(&InvoiceScenarios::ReadTransactionInfo));
    Register("ReadInvoiceItemInfo", with(&InvoiceScenarios::ReadInvoiceItemInfo));
    Register("CanPrintInvoices", with(&InvoiceScenarios::CanPrintInvoices));
    Register("GetInvoicesFunctionality", with(&InvoiceScenarios::GetInvoicesFunctionality));
    Register("SelectTotalsToRead", with(&InvoiceScenarios::SelectTotalsToRead));
}

void DemoScenarios::Invoice2() {
    // Lets other code start the second invoice directly, through the same helper the registered
    // action uses.
    InvoiceScenarios(*this, FP).Invoice2();
}

void DemoScenarios::AddLine(const std::string& text) {
    // Repainting after each line shows progress during long reads instead of only when the action
    // ends.
    output_.Add(text);
    output_.Repaint();
}

}  // namespace fpdemo
