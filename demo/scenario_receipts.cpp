/*
 * Runs the receipt demo scenarios on the fiscal printer. RegisterReceipts binds each scenario name
 * to a DemoScenarios member. Most scenarios open a receipt, add items through Item or a printer
 * item call, build a ReceiptSummary with AddAmount, and close it through CloseEx, reporting each
 * printer result through ShowTestResult. Shared pieces are reused across scenarios: the sample
 * Articles, Receipt2Body, PrintReceipt15Items, and Receipt19Items with Receipt19Close. Settings
 * written on FP, such as the footer and cashier text sections and AutoRefresh, are never reset in
 * this file, so they carry into later receipts.
 */
#include <string>

#include "demo/nonfiscal_part.h"
#include "demo/scenarios.h"
#include "demo/test_result.h"
#include "printerlib/text_codec.h"

namespace fpdemo {

using fplib::Currency;
using fplib::ToCurrency;

namespace {

// Three CRLF-separated lines, placed into FooterTxtSections[0] by Receipt1 and AdditionalLines.
constexpr const char* kFooter =
    "Serdecznie zapraszamy\r\ndo częstego odwiedzania\r\nsieci naszych sklepów";
// Description texts shared by the summary amounts below.
constexpr const char* kReceiptValue = "Wartość paragonu";
constexpr const char* kReceiptValueDiscounted = "Wartość paragonu z rabatem";
constexpr const char* kCashPayment = "Wpłata gotówkowa";
constexpr const char* kProductPage = "@www.vormena.example/produkty/drukarki-fiskalne";

}  // namespace

// The sample articles.
static const Article M1{"Mąka wrocławska", "A", 2.13, 1.23, "kg", 2.62};
// Each value is price × quantity rounded to cents. M1 gives 2.13 × 1.23 = 2.6199, so 2.62; here
// 2.13 × 10 = 21.30.
static const Article M1x10{"Mąka wrocławska", "A", 2.13, 10, "kg", 21.30};
static const Article M2{"Mąka poznańska", "A", 2.11, 1.27, "kg", 2.68};
static const Article M2x10{"Mąka poznańska", "A", 2.11, 10, "kg", 21.10};
// No unit; 2.59 × 3 = 7.77.
static const Article Beer{"Piwo", "A", 2.59, 3, "", 7.77};
// 22.59 × 0.13 = 2.9367, rounded to 2.94.
static const Article Cheese{"Ser", "A", 22.59, 0.13, "kg", 2.94};
// The only sample in rate C, so Receipt10 has a second rate to total.
static const Article Press{"Prasa", "C", 3.20, 1, "", 3.20};

// Converts the Article's price and value to Currency and reports the result under the fixed label
// "ReceiptItem".
void DemoScenarios::Item(const Article& a) {
    ShowTestResult(FP.ReceiptItem(a.name, a.rate, ToCurrency(a.price), a.quantity, a.unit,
                                  ToCurrency(a.value)),
                   "ReceiptItem");
}

// Appends one amount to the summary, converting the double to Currency; amounts keep the order in
// which they are added.
void DemoScenarios::AddAmount(fplib::ReceiptSummary& s, int type, const std::string& name,
                              double value, const std::string& description) {
    s.amounts.Add(type, name, ToCurrency(value), description);
}

// Callers may omit the label and use the header's default.
void DemoScenarios::CloseEx(const fplib::ReceiptSummary& s, const char* text) {
    ShowTestResult(FP.CloseReceiptEx2(s), text);
}

// Receipt15 and Receipt16 run the same member; only the descriptions flag differs.
void DemoScenarios::RegisterReceipts() {
    Register("Receipt1", [this] { Receipt1(); });
    Register("Receipt2", [this] { Receipt2(); });
    Register("Receipt3", [this] { Receipt3(); });
    Register("Receipt4", [this] { Receipt4(); });
    Register("Receipt5", [this] { Receipt5(); });
    Register("Receipt6", [this] { Receipt6(); });
    Register("Receipt7", [this] { Receipt7(); });
    Register("Receipt8", [this] { Receipt8(); });
    Register("Receipt9", [this] { Receipt9(); });
    Register("Receipt10", [this] { Receipt10(); });
    Register("Receipt11", [this] { Receipt11(); });
    Register("Receipt12", [this] { Receipt12(); });
    Register("Receipt13", [this] { Receipt13(); });
    Register("Receipt14", [this] { Receipt14(); });
    Register("Receipt15", [this] { Receipt15(false); });
    Register("Receipt16", [this] { Receipt15(true); });
    Register("Receipt17", [this] { Receipt17(); });
    Register("Receipt18", [this] { Receipt18(); });
    Register("Receipt19", [this] { Receipt19(); });
    Register("Receipt20", [this] { Receipt20(); });
    Register("ReceiptWithNonFiscalPart", [this] { ReceiptWithNonFiscalPart(); });
    Register("Receipt255", [this] { Receipt255(); });
    Register("EReceipt", [this] { EReceipt(); });
    Register("ReadEReceiptStatus", [this] { ReadEReceiptStatus(); });
    Register("Advance", [this] { Advance(); });
    Register("AbortedReceipt", [this] { AbortedReceipt(); });
    Register("AdditionalLines", [this] { AdditionalLines(); });
    Register("ReadLastReceipt1", [this] { ReadLastReceipt1(); });
    Register("ReadLastReceipt2", [this] { ReadLastReceipt2(); });
    Register("CheckSalePossibility", [this] { CheckSalePossibility(); });
    Register("CheckDatabase", [this] { CheckDatabase(); });
    Register("ReceiptAndNonFiscalPrintout", [this] { ReceiptAndNonFiscalPrintout(); });
}

// CloseReceipt gets the total 2.62 + 2.68 = 5.30 and 10.00 paid. The footer is set before the
// close so this receipt prints it.
void DemoScenarios::Receipt1() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1);
    Item(M2);
    FP.FooterTxtSections[0] = kFooter;
    ShowTestResult(FP.CloseReceipt(ToCurrency(5.30), ToCurrency(10.00), 0, 0), "CloseReceipt");
}

// Receipt2 from its items on: EReceipt opens the receipt itself.
void DemoScenarios::Receipt2Body() {
    Item(M1);
    Item(M2);
    // The cashier sections are set before CloseEx so they print on this receipt, and they stay set
    // afterwards.
    FP.CashierTxtSections[1] = "J.Demo";
    FP.CashierTxtSections[2] = "Kasa 1";
    auto summary = FP.CreateReceiptSummary();
    AddAmount(*summary, 7, "Razem", 5.30, kReceiptValue);
    AddAmount(*summary, 0, "Wpłata", 10.00, kCashPayment);
    summary->closingText = "Faktura 123/01/05";
    CloseEx(*summary);
}

void DemoScenarios::Receipt2() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Receipt2Body();
}

// Total 21.30 + 21.10 = 42.40, split across seven amount types whose values add up to 45.00.
void DemoScenarios::Receipt3() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    Item(M2x10);
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 42.40, kReceiptValue);
    AddAmount(*s, 0, "", 5.00, kCashPayment);
    AddAmount(*s, 1, "VISA", 6.00, "Zapłata kartą płatniczą");
    AddAmount(*s, 2, "123-456", 7.00, "Zapłata czekiem");
    AddAmount(*s, 3, "Gwiazdkowy", 8.00, "Zapłata bonem");
    AddAmount(*s, 14, "Odpracowano", 9.00, "Zapłata w innej formie");
    AddAmount(*s, 15, "", 10.00, "Zapłata skredytowana");
    s->closingText = "Faktura 124/01/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt4() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    // Takes back half of the first line: -5 × 2.13 = -10.65, so the total is 21.30 - 10.65 + 21.10
    // = 31.75.
    Item({"Mąka wrocławska", "A", 2.13, -5, "kg", -10.65});
    Item(M2x10);
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 31.75, kReceiptValue);
    AddAmount(*s, 0, "", 50.00, kCashPayment);
    s->closingText = "Faktura 125/01/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt5() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    struct Discounted {
        Article a;
        int type;
        double value;
    };
    // The item values add up to 87.09. The 86.25 total matches them when type 0 is read as a
    // percentage and type 1 as an amount, positive values lowering the price: -0.26 + 0.27 - 5 + 5
    // - 0.38 + 0.53 - 1 = -0.84.
    const Discounted ex[] = {
        {M1, 0, 10},
        {M2, 0, -10},
        {{"Cukier", "A", 2.99, 15, "kg", 44.85}, 1, 5},
        {{"Herbata", "B", 3.15, 4.11, "kg", 12.95}, 1, -5},
    };
    for (const Discounted& d : ex) {
        ShowTestResult(FP.ReceiptItemEx(d.a.name, d.a.rate, ToCurrency(d.a.price), d.a.quantity,
                                        d.a.unit, ToCurrency(d.a.value), d.type, d.value),
                       "ReceiptItem");
    }
    struct Named {
        Article a;
        int type;
        double value;
        int nameType;
        const char* name;
    };
    // These go through ReceiptItemEx2, which also takes a name type and a name; the first two pass
    // an empty name.
    const Named ex2[] = {
        {{"Banany", "C", 3.23, 2.33, "kg", 7.53}, 0, 5, 3, ""},
        {{"Wino", "A", 13.23, 1, "but.", 13.23}, 0, -4, 14, ""},
        {{"Mydło", "A", 3.23, 1, "szt.", 3.23}, 1, 1, 16, "na życzenie szefa"},
    };
    for (const Named& n : ex2) {
        ShowTestResult(
            FP.ReceiptItemEx2(n.a.name, n.a.rate, ToCurrency(n.a.price), n.a.quantity, n.a.unit,
                              ToCurrency(n.a.value), n.type, n.value, n.nameType, n.name),
            "ReceiptItem");
    }
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "Razem", 86.25, kReceiptValue);
    AddAmount(*s, 0, "Wpłata", 100.00, kCashPayment);
    s->closingText = "Faktura 126/02/05";
    CloseEx(*s);
}

// The 10.71 total is Beer 7.77 + Cheese 2.94, so deposits are not part of it. The last deposit has
// quantity -1, which takes one back.
void DemoScenarios::Receipt6() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(Beer);
    ShowTestResult(FP.DepositItem(0, "2", ToCurrency(0.70), 3, ToCurrency(2.10)), "DepositItem");
    Item(Cheese);
    ShowTestResult(FP.DepositItem(1, "1", ToCurrency(0.60), 2, ToCurrency(1.20)), "DepositItem");
    ShowTestResult(FP.DepositItem(1, "1", ToCurrency(0.60), -1, ToCurrency(-0.60)), "DepositItem");
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 10.71);
    AddAmount(*s, 0, "", 10.00, kCashPayment);
    s->closingText = "Faktura 127/02/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt7() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    // A receipt with deposits only, closed with all four CloseReceipt arguments set to 0.
    ShowTestResult(FP.DepositItem(1, "2", ToCurrency(0.70), 3, ToCurrency(2.10)), "DepositItem");
    ShowTestResult(FP.DepositItem(1, "3", ToCurrency(0.60), 2, ToCurrency(1.20)), "DepositItem");
    ShowTestResult(FP.CloseReceipt(0, 0, 0, 0), "CloseReceipt");
}

void DemoScenarios::Receipt8() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(Beer);
    Item(Cheese);
    ShowTestResult(FP.DepositItem(0, "2", ToCurrency(0.70), 3, ToCurrency(2.10)), "DepositItem");
    ShowTestResult(FP.DepositItem(1, "1", ToCurrency(0.60), 1, ToCurrency(0.60)), "DepositItem");
    auto s = FP.CreateReceiptSummary();
    // KeepOpen leaves the receipt to be ended by the FinalizeReceipt call below. The summary's
    // deposit entries repeat the two DepositItem calls above.
    s->closingMode = fplib::closing_mode::KeepOpen;
    AddAmount(*s, 7, "", 10.71);
    s->deposits.Add(0, ToCurrency(2.10), 3, "2");
    s->deposits.Add(1, ToCurrency(0.60), 1, "1");
    s->closingText = "Faktura 128/02/05";
    CloseEx(*s);
    ShowTestResult(FP.FinalizeReceipt(0), "FinalizeReceipt");
}

void DemoScenarios::Receipt9() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    // The discount is set to 10, replaced by 15, then sent with -1 and 0.0; the summary then
    // carries type 0 with 15.
    ShowTestResult(FP.SetReceiptDiscount(0, 10.0, "za duży zakup mąki"), "SetReceiptDiscount");
    ShowTestResult(FP.SetReceiptDiscount(0, 15.0, "po negocjacjach"), "SetReceiptDiscount");
    ShowTestResult(FP.SetReceiptDiscount(-1, 0.0, "anulowanie"), "SetReceiptDiscount");
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 21.30, kReceiptValueDiscounted);
    s->discountType = 0;
    s->discountValue = 15.0;
    s->closingText = "Faktura 129/03/05";
    CloseEx(*s);
}

namespace {

// The sale of one rate in the receipt information: the first amount of type 7 named by it.
Currency SaleOfRate(const fplib::PrnInfo& info, const std::string& rate) {
    // Passing a pointer to the rate narrows the search by name; when no amount matches, the sale
    // counts as 0.
    const fplib::Amount* found = info.saleAmounts.Find(fplib::amount_type::ReceiptTotal, &rate);
    return found ? found->value : 0;
}

}  // namespace

void DemoScenarios::Receipt10() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    Item(Cheese);
    Item(Press);
    auto info = FP.CreatePrnInfo();
    // Read after the items, so the value for rate A reflects only lines added so far. The read's
    // result is not checked.
    FP.ReadPrinterInfo(*info, fplib::info_type::ReceiptInfo);
    // The discount is given rate A's current sale, which at this point would be 21.30 + 2.94 =
    // 24.24 if the read matches the items.
    ShowTestResult(FP.SetTaxRateDiscount("A", SaleOfRate(*info, "A"), 0, 10.0, 16, "w stawce A"),
                   "SetTaxRateDiscount");
    Item({"Prasa dziecięca", "C", 2.23, 1, "", 2.23});
    // A fresh info object is read again after the discount and the extra rate C item, so the total
    // comes from the printer and is not computed here.
    info = FP.CreatePrnInfo();
    FP.ReadPrinterInfo(*info, fplib::info_type::ReceiptInfo);
    auto s = FP.CreateReceiptSummary();
    s->amounts.Add(7, "", SaleOfRate(*info, "A") + SaleOfRate(*info, "C"), kReceiptValueDiscounted);
    s->closingText = "Faktura 130/03/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt11() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    // The subtotal passed is 21.30, from before Cheese is added. The 22.11 total matches 21.30
    // less 10 percent (19.17) plus Cheese 2.94.
    ShowTestResult(FP.SetSubtotalDiscount(ToCurrency(21.30), 0, 10.0, 16, "za zakup ponad 20 zł"),
                   "SetSubtotalDiscount");
    Item(Cheese);
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 22.11, kReceiptValueDiscounted);
    s->closingText = "Faktura 131/03/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt12() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    Item(M2x10);
    // Payments of 10.00 + 15.00 + 20.00 = 45.00 against the 42.40 total; the third one goes
    // through PaymentItemEx.
    ShowTestResult(FP.PaymentItem(0, "", ToCurrency(10.00)), "PaymentItem");
    ShowTestResult(FP.PaymentItem(1, "VISA", ToCurrency(15.00)), "PaymentItem");
    auto amount = FP.CreateAmount();
    *amount = {2, "123-456", ToCurrency(20.00), "Zapłata czekiem"};
    ShowTestResult(FP.PaymentItemEx(*amount), "PaymentItemEx");
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 42.40, kReceiptValue);
    s->closingText = "Faktura 132/03/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt13() {
    constexpr int kEuroOption = 38;
    auto option = FP.CreateOption();
    bool restore = false;
    const bool read = FP.ReadOption(kEuroOption, *option);
    ShowTestResult(read, "ReadOption");
    // The option is switched to "1" only when it reads "0"; restore records this so it is set back
    // to "0" only when this run changed it.
    if (read && option->value == "0") {
        option->value = "1";
        ShowTestResult(FP.WriteOption(*option), "WriteOption");
        restore = true;
    }
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    Item(M2x10);
    const double rate = 3.9423;
    // 42.40 / 3.9423 ≈ 10.755 before RoundAmount.
    const Currency euroTotal = RoundAmount(42.40 / rate);
    const Currency euroCash = ToCurrency(20.00), euroChange = ToCurrency(5.00);
    // The rest is what remains of the euros, after change and total, converted back at the same
    // rate. With a total of 10.76, (20.00 - 5.00 - 10.76) × 3.9423 ≈ 16.72.
    const Currency rest =
        RoundAmount(fplib::CurrencyToDouble(euroCash - euroChange - euroTotal) * rate);
    ShowTestResult(FP.PaymentCashEUR(rate, euroTotal, euroCash, euroChange, rest),
                   "PaymentCashEUR");
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 42.40);
    s->closingText = "Faktura 133/03/05";
    CloseEx(*s);
    if (restore) {
        option->value = "0";
        ShowTestResult(FP.WriteOption(*option), "WriteOption");
    }
}

void DemoScenarios::Receipt14() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    Item(M2x10);
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "", 42.40);
    s->closingText = "Faktura 134/03/05";
    // KeepOpen lets the footer items below be added before FinalizeReceipt ends the receipt.
    s->closingMode = fplib::closing_mode::KeepOpen;
    FP.CashierTxtSections[0] = "111  NIP nabywcy: 987-654-32-10";
    CloseEx(*s);
    // Pairs of footer item id and text, sent in this order.
    const std::pair<int, const char*> footer[] = {
        {5, "stałego klienta"}, {6, "1234"}, {7, "12-2006"}, {1, "17"}, {2, "237"}};
    for (const auto& [id, text] : footer) {
        ShowTestResult(FP.FooterTextItem(id, text), "FooterTextItem");
    }
    ShowTestResult(FP.FinalizeReceipt(0), "FinalizeReceipt");
}

// One item object is reused. Clear runs before each line, so a line carries either a description
// or a code, never a leftover from the previous line.
void DemoScenarios::PrintReceipt15Items(bool descriptions) {
    auto item = FP.CreateReceiptItem();
    struct Line {
        Article a;
        const char* code;
        const char* description;
    };
    const Line lines[] = {
        {M1, "123456789012345678", "Najlepsza mąka na świecie!!!"},
        {M2, "#012345678123456789", "Opis towaru może mieścić się nawet w trzech liniach"},
    };
    for (const Line& l : lines) {
        item->Clear();
        item->name = l.a.name;
        if (descriptions) {
            item->description = l.description;
        } else {
            item->code = l.code;
        }
        item->taxRate = l.a.rate;
        item->price = ToCurrency(l.a.price);
        item->quantity = l.a.quantity;
        item->unit = l.a.unit;
        item->value = ToCurrency(l.a.value);
        ShowTestResult(FP.PrintReceiptItem(*item), "PrintReceiptItem");
    }
}

void DemoScenarios::Receipt15(bool descriptions) {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    PrintReceipt15Items(descriptions);
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "Razem", 5.30, kReceiptValue);
    AddAmount(*s, 0, "Wpłata", 10.00, kCashPayment);
    s->closingText = "Faktura 123/01/05";
    CloseEx(*s);
}

void DemoScenarios::Receipt17() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1);
    Item(M2);
    FP.CashierTxtSections[0] = "111  NIP nabywcy: 987-654-32-10";
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "Razem", 5.30, kReceiptValue);
    AddAmount(*s, 0, "Wpłata", 10.00, kCashPayment);
    // The discount travels on the summary, with type 1 and value 1.0.
    s->discountType = 1;
    s->discountValue = 1.0;
    CloseEx(*s);
}

void DemoScenarios::Receipt18() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item(M1x10);
    Item(M2x10);
    // The customer identifier is printed after the items and before the close; Receipt19Items does
    // the same.
    ShowTestResult(FP.PrintCustomerIdentifier(0, "987-654-32-10"), "PrintCustomerIdentifier");
    FP.CashierTxtSections[0] = "111";
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "Razem", 42.40);
    AddAmount(*s, 0, "Wpłata", 100.00);
    s->closingText = "Faktura 134/03/05";
    CloseEx(*s);
}

// Line values: 20 × 2.28 = 45.60, 3 × 20.42 = 61.26, 5 × 58.90 = 294.50.
void DemoScenarios::Receipt19Items() {
    auto item = FP.CreateReceiptItem();
    item->name = "Płyta DVD-RW 4,7GB slim";
    item->taxRate = "A";
    item->quantity = 20;
    item->price = ToCurrency(2.28);
    item->value = ToCurrency(45.60);
    item->code = "1234567890123";
    ShowTestResult(FP.PrintReceiptItem(*item), "PrintReceiptItem");

    // Clear drops the first item's code before the next item is filled.
    item->Clear();
    item->name = "Pianka czyszcząca do obudów 400ml";
    item->taxRate = "A";
    item->quantity = 3;
    item->price = ToCurrency(20.42);
    item->value = ToCurrency(61.26);
    item->description =
        "Pianka nie zawiera żadnych substancji  agresywnych, dzięki czemu może być sto-sowana "
        "również do delikatnych powłok.";
    ShowTestResult(FP.PrintReceiptItem(*item), "PrintReceiptItem");

    item->Clear();
    item->name = "Papier ksero biały A4 80g - karton 5 ryz";
    item->taxRate = "A";
    item->quantity = 5;
    item->price = ToCurrency(58.90);
    item->value = ToCurrency(294.50);
    // Receipt19Close's total of 391.36 matches 401.36 of item values less this 10.00.
    item->discountType = 1;
    item->discountValue = 10.0;
    item->discountNameType = 16;
    item->discountName = "Rabat na papier";
    item->description =
        "W dniach od 11 do 19 czerwca w naszej sieci przy zakupie minimum 5 paczek papieru ksero "
        "udzielamy 10 zł rabatu.";
    ShowTestResult(FP.PrintReceiptItem(*item), "PrintReceiptItem");

    ShowTestResult(FP.PrintCustomerIdentifier(0, "987-654-32-10"), "PrintCustomerIdentifier");
}

void DemoScenarios::Receipt19Close() {
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "Razem", 391.36);
    AddAmount(*s, 0, "Wpłata", 500.00);
    s->closingText = kProductPage;
    CloseEx(*s);
}

void DemoScenarios::Receipt19() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Receipt19Items();
    Receipt19Close();
}

void DemoScenarios::Receipt20() {
    auto before = FP.CreatePrnInfo();
    // Totals are captured before the receipt so they can be compared with the read after it.
    ShowTestResult(FP.ReadPrinterInfo(*before, fplib::info_type::PrnInfo), "ReadPrinterInfo", true);
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt", true);
    // Auto refresh is off only while the items print. The catch turns it back on before
    // rethrowing, so a failure does not leave it off.
    FP.AutoRefresh = false;
    try {
        Receipt19Items();
    } catch (...) {
        FP.AutoRefresh = true;
        throw;
    }
    FP.AutoRefresh = true;
    Receipt19Close();
    auto after = FP.CreatePrnInfo();
    ShowTestResult(FP.ReadPrinterInfo(*after, fplib::info_type::PrnInfo), "ReadPrinterInfo");
    // A rate the second read lacks did not grow.
    bool grew = false;
    const auto& p = before->saleAmounts.Items();
    const auto& q = after->saleAmounts.Items();
    // Entries are compared by position and the loop stops at the first growth. Before [10, 5] and
    // after [10, 6] gives true at index 1.
    for (std::size_t i = 0; i < p.size() && !grew; ++i) {
        grew = i < q.size() && q[i].value > p[i].value;
    }
    // The receipt counts as successful only if some sale total grew.
    ShowTestResult(grew, "Receipt");
}

void DemoScenarios::ReceiptWithNonFiscalPart() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    PrintReceipt15Items(false);
    auto s = FP.CreateReceiptSummary();
    AddAmount(*s, 7, "Razem", 5.30);
    AddAmount(*s, 0, "Wpłata", 10.00);
    s->closingText = "#976934";
    s->closingMode = fplib::closing_mode::KeepOpen;
    CloseEx(*s, "CloseReceiptEx2");
    for (const NonFiscalLine& line : ReceiptNonFiscalLines()) {
        // Each line is converted from UTF-8 to ANSI and then to Mazovia before it is packed.
        const std::string text = fplib::AnsiToMazovia(fplib::Utf8ToAnsi(line.text));
        // Packets go out directly and their results are not reported; FinalizeReceipt then ends
        // the receipt left open by KeepOpen.
        FP.Send(FP.Packet(NonFiscalLineCommand(line.flags, text), true, true));
    }
    ShowTestResult(FP.FinalizeReceipt(0), "FinalizeReceipt");
}

void DemoScenarios::Receipt255() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    // 255 items at 1.00 each, so CloseReceipt gets 255.00 as total and payment.
    for (int i = 1; i <= 255; ++i) {
        const std::string name = "Towar " + std::to_string(i);
        ShowTestResult(FP.ReceiptItem(name, "A", ToCurrency(1.00), 1, "szt", ToCurrency(1.00)),
                       "ReceiptItem");
    }
    ShowTestResult(FP.CloseReceipt(ToCurrency(255.00), ToCurrency(255.00), 0, 0), "CloseReceipt");
}

void DemoScenarios::EReceipt() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    // The transaction ID is written after opening and before the items; Receipt2Body then adds the
    // items and closes.
    ShowTestResult(FP.WriteEReceiptTransactionID(0, "882404500000247"),
                   "WriteEReceiptTransactionID");
    Receipt2Body();
    auto status = FP.CreateEReceiptStatus();
    if (FP.ReadEReceiptStatus(*status)) {
        // Success is written to output_ with a blank-indented header instead of through
        // ShowTestResult.
        output_.Add("ReadEReceiptStatus: OK\r\n  EReceiptStatus:\r\n" + status->Text());
        output_.Repaint();
    } else {
        ShowTestResult(false, "ReadEReceiptStatus");
    }
}

void DemoScenarios::ReadEReceiptStatus() {
    auto status = FP.CreateEReceiptStatus();
    if (FP.ReadEReceiptStatus(*status)) {
        ShowTestResult(true, "ReadEReceiptStatus:\r\n\r\n" + status->Text());
    } else {
        ShowTestResult(false, "ReadEReceiptStatus");
    }
}

void DemoScenarios::Advance() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item({"Telewizor Rubin", "A", 1760.50, 1, "szt", 1760.50});
    auto advance = FP.CreateAdvance();
    advance->taxRate = "A";
    advance->value = ToCurrency(999.50);
    advance->name = "Telewizor Rubin";
    // The 761.00 total is 1760.50 less the 999.50 advance.
    ShowTestResult(FP.Advance(*advance, 1), "Advance");
    auto s = FP.CreateReceiptSummary();
    s->closingMode = fplib::closing_mode::KeepOpen;
    AddAmount(*s, 7, "Razem", 761.00, kReceiptValue);
    CloseEx(*s, "CloseReceiptEx2");
    ShowTestResult(FP.FinalizeReceipt(0), "FinalizeReceipt");
    auto receipt = FP.CreateReceipt();
    // Read after FinalizeReceipt, so it describes the receipt just ended.
    if (FP.ReadLastReceiptSummary(*receipt)) {
        ShowTestResult(true, "ReadLastReceiptSummary\r\n" + receipt->Text());
    } else {
        ShowTestResult(false, "ReadLastReceiptSummary");
    }
}

void DemoScenarios::AbortedReceipt() {
    ShowTestResult(FP.OpenReceipt(), "OpenReceipt");
    Item({"Sok malinowy", "A", 3.19, 1, "l", 3.19});
    ShowTestResult(FP.AbortReceipt(), "AbortReceipt");
}

void DemoScenarios::AdditionalLines() {
    // Receipt1 sets the same footer again; Receipt2 runs after it with the footer still set.
    FP.FooterTxtSections[0] = kFooter;
    Receipt1();
    Receipt2();
}

void DemoScenarios::ReadLastReceipt1() {
    auto receipt = FP.CreateReceipt();
    if (FP.ReadLastReceipt(*receipt)) {
        ShowTestResult(true, "ReadLastReceipt\r\n" + receipt->Text());
    } else {
        ShowTestResult(false, "ReadLastReceipt");
    }
}

void DemoScenarios::ReadLastReceipt2() {
    auto receipt = FP.CreateReceipt();
    // The summary supplies the counts used below, so nothing else is read when it fails.
    if (!FP.ReadLastReceiptSummary(*receipt)) {
        ShowTestResult(false, "ReadLastReceiptSummary");
        return;
    }
    ShowTestResult(true, "ReadLastReceiptSummary\r\n" + receipt->Text());
    using Reader = bool (fplib::IAXOFiscalPrinter::*)(fplib::ReceiptRecordList&);
    // Each entry pairs a count from the summary with the reader for that kind and its label.
    const struct {
        int count;
        Reader read;
        const char* name;
    } kinds[] = {
        {receipt->itemCount, &fplib::IAXOFiscalPrinter::ReadLastReceiptItems,
         "ReadLastReceiptItems"},
        {receipt->depositCount, &fplib::IAXOFiscalPrinter::ReadLastReceiptDeposits,
         "ReadLastReceiptDeposits"},
        {receipt->paymentFormCount, &fplib::IAXOFiscalPrinter::ReadLastReceiptPaymentForms,
         "ReadLastReceiptPaymentForms"},
    };
    for (const auto& kind : kinds) {
        // Kinds with no records are skipped, and the first failed read ends the scenario.
        if (kind.count <= 0) continue;
        auto list = FP.CreateReceiptRecordList();
        if (!(FP.*kind.read)(*list)) {
            ShowTestResult(false, kind.name);
            return;
        }
        ShowTestResult(true, std::string(kind.name) + "\r\n" + list->Text());
    }
}

void DemoScenarios::CheckSalePossibility() {
    const std::string name = "Mąka wrocławska";
    // The same product is checked in rates B and F; a failed check is reported without the product
    // line.
    for (const char* rate : {"B", "F"}) {
        bool canBeSold = false;
        if (FP.CheckSalePossibility(name, rate, canBeSold)) {
            ShowTestResult(true, "CheckSalePossibility:\r\n  " + name + " (" + rate + ") " +
                                     (canBeSold ? "can be sold" : "can not be sold") + "\r\n");
        } else {
            ShowTestResult(false, "CheckSalePossibility");
        }
    }
}

void DemoScenarios::CheckDatabase() {
    // The check has to start, then name each item with a rate, then finish.
    ShowTestResult(FP.DatabaseCheckBegin(0), "DatabaseCheckBegin");
    for (const char* rate : {"A", "B", "F"}) {
        ShowTestResult(FP.DatabaseCheckItem("Mąka wrocławska", rate), "DatabaseCheckItem");
    }
    ShowTestResult(FP.DatabaseCheckFinish(), "DatabaseCheckFinish");
}

void DemoScenarios::ReceiptAndNonFiscalPrintout() {
    // A receipt followed by the non-fiscal printouts.
    Receipt1();
    ReceiptNonFiscalPrintouts();
}

}  // namespace fpdemo
