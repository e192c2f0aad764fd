/*
 * Checks the fp::cmd builders byte for byte against expected bodies: ';'-separated parameters, a
 * command code such as "$l" or "#r", then text fields ended by '\r' and amounts ended by '/'. The
 * Mazovia() context turns the system ',' in amounts into '.' and converts texts to the Mazovia
 * code page. Each case therefore shows both conversions next to the parameter rules of one builder
 * or layout.
 */
#include "core/command_builders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace fp::cmd;

BuildContext Mazovia() {
    BuildContext ctx;
    ctx.charset = fp::PrinterCharset::Mazovia;
    ctx.systemDecimalSeparator = ',';
    ctx.outputDecimalSeparator = '.';
    return ctx;
}

// A negative quantity clears the row parameter to 0 and drops its minus, so the pharmacy line for
// row 2 with "-1" starts "0$a" and sends "1". Deposit kinds 1, 3 and 4 come out as 6, 10 and 11.
// The number's field and its '\r' appear when a number or a quantity text is given.
TEST(CommandBuilders, DocumentLines) {
    const BuildContext ctx = Mazovia();
    struct {
        const char* name;
        std::string body;
        std::string expected;
    } cases[] = {
        {"pharmacy", PharmacyLine(ctx, 2, "Lek", "1,00", "Rp", "9,00", "9,00", "B", "-1"),
         "0$aLek\r1\rRp\rB/9.00/9.00/1.00/"},
        {"deposit kind 3", Deposit(ctx, 3, "0,50", "12", ""), "10$d0.50/12\r"},
        {"deposit with quantity", Deposit(ctx, 1, "1", "", "2 szt"), "6$d1/\r2 szt\r"},
        {"deposit alone", Deposit(ctx, 4, "1", "", ""), "11$d1/"},
        {"receipt begin", BeginReceipt(0, false, false), "0$h"},
        {"receipt begin, macedonian return", BeginReceipt(2, true, true), "2;0;1$h"},
        {"pharmacy begin", BeginPharmacyReceipt(0), "0;0$s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.body, c.expected) << c.name;
}

// Every sale line the programs send: the engine's (the document editors, the generator and the
// library's ReceiptItem), the receipt lines page's versions and the library's item with a
// discount name and description (the 2004 layout).
TEST(CommandBuilders, SaleLinesOfEveryCaller) {
    const BuildContext ctx = Mazovia();
    using L = LineLayout;
    struct Case {
        const char* what;
        L layout;
        SaleLine line;
        std::string body;
    };
    // Every case starts from row 3 with price "3,50" and value "7,00", so differences in the body
    // come only from the fields a case sets.
    auto line = [](const char* quantity, const char* rate, const char* discount = "") {
        SaleLine l;
        l.row = 3;
        l.name = "Chleb";
        l.quantity = quantity;
        l.rate = rate;
        l.price = "3,50";
        l.value = "7,00";
        l.discount = discount;
        return l;
    };
    auto with = [](SaleLine l, auto change) {
        change(l);
        return l;
    };
    // The discount name's number and text and the goods' description.
    auto named = [](SaleLine l, const char* number, const char* name, const char* description) {
        l.discountNumber = number;
        l.discountName = name;
        l.description = description;
        return l;
    };
    // In the engine layout the discount kind, None 0 through PercentMarkUp 4 in LineDiscount
    // order, is the second parameter, and the amount loses its sign and '%': "-1,50" gives 3 and
    // "1.50". A rate "P" with a number sends just "P" and makes that number the row parameter, so
    // "P2" gives "2$l"; without a number the row parameter is 6. The engine converts quantities as
    // amounts, " 1,5 " to "1.5", while the page layouts keep "1,5".
    const Case cases[] = {
        // The engine: the discount parameter and field only with a discount.
        {"engine, storno", L::Engine, line("-2", "A"), "0$lChleb\r2\rA/3.50/7.00/"},
        {"engine, percentage", L::Engine, line("2", "A", "10%"), "3;2$lChleb\r2\rA/3.50/7.00/10/"},
        {"engine, amount mark-up", L::Engine, line("1", "B", "-1,50"),
         "3;3$lChleb\r1\rB/3.50/7.00/1.50/"},
        {"engine, percentage mark-up", L::Engine, line("1", "A", " -5% "),
         "3;4$lChleb\r1\rA/3.50/7.00/5/"},
        {"engine, quantity an amount", L::Engine, line(" 1,5 ", "A"),
         "3$lChleb\r1.5\rA/3.50/7.00/"},
        {"engine, name and unit converted", L::Engine,
         with(line("2 \xB3y\xBFki", "A"), [](SaleLine& l) { l.name = "\xB9"; }),
         "3$l\x86\r2 \x92y\xA7ki\rA/3.50/7.00/"},
        {"engine, rate unconverted", L::Engine, line("1", "\xB9"), "3$lChleb\r1\r\xB9/3.50/7.00/"},
        {"engine, deposit", L::Engine, line("1", "P2"), "2$lChleb\r1\rP/3.50/7.00/"},
        {"engine, deposit keeps its quantity as given", L::Engine, line("-1", " P10"),
         "10$lChleb\r-1\rP/3.50/7.00/"},
        // A rate "P" without a number after it is a taken deposit in every layout.
        {"engine, deposit without a number", L::Engine, line("1", "Px"),
         "6$lChleb\r1\rP/3.50/7.00/"},
        {"page, deposit without a number", L::V1, line("1", "Px"), "6$lChleb\r1\rP/3.50/7.00/"},
        {"page, lower-case p is no deposit", L::V1, line("1", "p7"), "3$lChleb\r1\rp7/3.50/7.00/"},
        {"page, deposit loses the storno minus", L::V234, line("-1", "P11"),
         "11$lChleb\r1\rP/3.50/7.00/"},
        {"page 2005, deposit with its text", L::V2005, named(line("1", "P7"), "", "", "Butelka"),
         "7^lChleb\rButelka\r1\rP/3.50/7.00/"},
        // The page: the quantity goes as typed, only converted.
        {"page 1", L::V1, line("2", "A", "10%"), "3$lChleb\r2\rA/3.50/7.00/"},
        {"page 1, storno with blanks", L::V1, line(" -2 ", "A"), "0$lChleb\r2\rA/3.50/7.00/"},
        {"page 1, quantity not an amount", L::V1, line("1,5", "A"), "3$lChleb\r1,5\rA/3.50/7.00/"},
        {"page 1, ticket", L::V1, with(line("2", "A"), [](SaleLine& l) { l.ticket = true; }),
         "3@L1Chleb\r2\rA/3.50/7.00/"},
        {"page 2, 3, 4 without discount", L::V234, line("2", "A"), "3;0$lChleb\r2\rA/3.50/7.00//"},
        {"page 2, 3, 4 percentage mark-up", L::V234, line("2", "A", "-10%"),
         "3;4$lChleb\r2\rA/3.50/7.00/10/"},
        {"page 2004 plain", L::V2004, line("2", "A"), "3;0;0;0$lChleb\r2\rA/3.50/7.00/"},
        {"page 2004, discount name number by default", L::V2004,
         named(line("2", "A", "10%"), "", "Promocja", "Razowy"),
         "3;2;16;1$lChleb\r2\rA/3.50/7.00/10/Promocja\rRazowy\r"},
        {"page 2004, discount name number given", L::V2004, named(line("2", "A", "1"), "3", "", ""),
         "3;1;3;0$lChleb\r2\rA/3.50/7.00/1/\r"},
        {"page 2005", L::V2005, named(line("2", "A", "1"), "3", "R", "O"),
         "3;1;3^lChleb\rO\r2\rA/3.50/7.00/1/R\r"},
        {"page 2005, ticket", L::V2005, with(line("2", "A"), [](SaleLine& l) { l.ticket = true; }),
         "3;0;@L2Chleb\r\r2\rA/3.50/7.00//\r"},
        {"page Macedonian", L::Macedonian, named(line("2", "A", "-1"), "2", "R", "O"),
         "3;3;2^lChleb\rO\r2\rA/3.50/7.00/1/R\r"},
        {"page Kosovo", L::Kosovo,
         with(line("2", "A"),
              [](SaleLine& l) {
                  // Kosovo puts the index before the name and the two extra names after it; the
                  // next case shows that each still leaves its '\r' when empty.
                  l.index = "I1";
                  l.name2 = "N2";
                  l.name3 = "N3";
              }),
         "3;0$lI1\rChleb\rN2\rN3\r2\rA/3.50/7.00/"},
        {"page Kosovo with a discount", L::Kosovo, line("2", "A", "2"),
         "3;1$l\rChleb\r\r\r2\rA/3.50/7.00/2/"},
        // The library's item with a discount name: Mazovia texts, the unit converted too.
        {"library item, printed discount name", L::V2004,
         with(line("1 szt.", "A", "1.00"),
              [](SaleLine& l) {
                  l.name = "Myd\xB3o";
                  l.discountNumber = "16";
                  l.discountName = "na \xBFyczenie szefa";
              }),
         "3;1;16;0$lMyd\x92o\r1 szt.\rA/3.50/7.00/1.00/na \xA7yczenie szefa\r"},
        {"library item, cancelled part", L::V2004, line("-5 kg", "A"),
         "0;0;0;0$lChleb\r5 kg\rA/3.50/7.00/"},
    };
    // In V2004 a discount with an empty number takes number 16 and a plain line takes 0, and the
    // last parameter is 1 only when a description is given. Ticket lines replace "$l" with "@L1"
    // in V1 and "@L2" in V2005.
    for (const Case& c : cases) EXPECT_EQ(SaleLineBody(ctx, c.layout, c.line), c.body) << c.what;
    // ReceiptLine takes row, name, discount, value, price, rate and quantity, in that order, and
    // must match the engine layout.
    EXPECT_EQ(ReceiptLine(ctx, 3, "Chleb", "10%", "7,00", "3,50", "A", "2"),
              SaleLineBody(ctx, L::Engine, line("2", "A", "10%")));
}

// The same drug goes through all three layouts. The negative quantity clears the row parameter in
// each, and only the engine sends it as the amount "1.5". Only Extended switches to "^a" and adds
// the code and description after the prescription, which all three layouts convert.
TEST(CommandBuilders, PharmacyLinesOfEveryCaller) {
    const BuildContext ctx = Mazovia();
    PharmacySale drug;
    drug.row = 3;
    drug.name = "Lek";
    drug.quantity = " -1,5";
    drug.prescription = "Rp\xB9";
    drug.rate = "A";
    drug.price = "5,00";
    drug.value = "5,00";
    drug.payment = "2,00";
    drug.code = "K7";
    drug.description = "Opis";
    EXPECT_EQ(PharmacyLineBody(ctx, PharmacyLayout::Engine, drug),
              "0$aLek\r1.5\rRp\x86\rA/5.00/5.00/2.00/");
    EXPECT_EQ(PharmacyLineBody(ctx, PharmacyLayout::Plain, drug),
              "0$aLek\r1,5\rRp\x86\rA/5.00/5.00/2.00/");
    EXPECT_EQ(PharmacyLineBody(ctx, PharmacyLayout::Extended, drug),
              "0^aLek\r1,5\rRp\x86\rK7\rOpis\rA/5.00/5.00/2.00/");
}

// Blanks around the text are ignored, a leading minus means mark-up and a trailing '%' means a
// percentage; blank text means no discount.
TEST(CommandBuilders, DiscountAndDepositKinds) {
    const struct {
        const char* text;
        LineDiscount kind;
    } discounts[] = {
        {"", LineDiscount::None},           {"  ", LineDiscount::None},
        {"5", LineDiscount::Amount},        {" 10% ", LineDiscount::Percent},
        {"-5", LineDiscount::AmountMarkUp}, {"-10%", LineDiscount::PercentMarkUp},
    };
    for (const auto& d : discounts) EXPECT_EQ(LineDiscountOf(d.text), d.kind) << d.text;

    const struct {
        bool returned, storno;
        const char* code;
    } deposits[] = {
        {false, false, "6$d"}, {false, true, "7$d"}, {true, false, "10$d"}, {true, true, "11$d"}};
    for (const auto& d : deposits)
        EXPECT_EQ(Deposit(Mazovia(), DepositKind(d.returned, d.storno), "1", "", ""),
                  std::string(d.code) + "1/")
            << d.code;
}

TEST(CommandBuilders, CancelAndOptionalData) {
    BuildContext ctx = Mazovia();
    // With no cash or cashier name the cancel has no fields; once they are set, both follow the
    // code, each ended by '\r', and the cashier's name is converted.
    EXPECT_EQ(CancelTransaction(ctx), "0$e");
    ctx.cashName = "Kasa 1";
    ctx.cashierName = "J\xF3zef Demowski";  // Windows-1250 "Józef"
    EXPECT_EQ(CancelTransaction(ctx), "0$eKasa 1\rJ\xA2zef Demowski\r");
    EXPECT_EQ(CashWithdrawal(ctx, "10,00"), "#d10.00/Kasa 1\rJ\xA2zef Demowski\r");
    // ignoredParameter is written ahead of the undated daily report and the deposit return, but
    // not ahead of the goods return.
    ctx.ignoredParameter = "X;";
    EXPECT_EQ(DailyReport(ctx, std::nullopt), "X;#rKasa 1\rJ\xA2zef Demowski\r");
    ctx.cashName.clear();
    ctx.cashierName.clear();
    // A date adds a leading 1 and the two-digit year, month and day, giving "1;24;03;05" for
    // 2024-03-05, and the ignored parameter is not written then.
    EXPECT_EQ(DailyReport(ctx, Date{2024, 3, 5}), "1;24;03;05#r");
    EXPECT_EQ(DatabaseTest(ctx, 1, "Chleb", "A"), "1#bChleb\rA/");
    EXPECT_EQ(DrawerCommand(1, " "), "1$d ");
    EXPECT_EQ(GoodsReturnCommand(ctx, "2,50"), "#z2.50/");
    EXPECT_EQ(DepositReturnCommand(ctx, "But"), "X;#wBut\r");
}

TEST(CommandBuilders, EndReceiptForms) {
    const BuildContext ctx = Mazovia();
    ReceiptEnd v;
    v.cashierCode = "K1";
    v.discount = "0";
    v.cash = "20,00";
    v.total = "17,00";
    // Each later setting lengthens the parameters. A nonzero endType adds two, the last being the
    // type. A footer line sets the third to the line count and adds the converted line. A discount
    // type adds two more, plus the discount after the totals. The Macedonian form leaves the last
    // parameter empty and puts the other-currency amount at the end.
    EXPECT_EQ(EndReceipt(ctx, v), "1;0$eK1\r20.00/17.00/");
    v.endType = 1;
    EXPECT_EQ(EndReceipt(ctx, v), "1;0;0;1$eK1\r20.00/17.00/");
    v.endType = 0;
    v.footerLines = {"Dzi\xEAkujemy"};
    EXPECT_EQ(EndReceipt(ctx, v), "1;0;1;0$eK1\rDzi\x91kujemy\r20.00/17.00/");
    v.discountType = 1;
    v.discount = "1,00";
    EXPECT_EQ(EndReceipt(ctx, v), "1;0;1;0;1;0$eK1\rDzi\x91kujemy\r20.00/17.00/1.00/");
    v.macedonian = true;
    v.otherCurrency = "5,00";
    EXPECT_EQ(EndReceipt(ctx, v), "1;0;1;0;1;$eK1\rDzi\x91kujemy\r20.00/17.00/1.00/5.00/");
    v.discountType = 0;
    v.otherCurrency.clear();
    v.discount = "0";
    EXPECT_EQ(EndReceipt(ctx, v), "1;0;1;0$eK1\rDzi\x91kujemy\r20.00/17.00/");
    v.footerLines.clear();
    EXPECT_EQ(EndReceipt(ctx, v), "1;0$eK1\r20.00/17.00/");
}

// The paid date is a day number on the scale DayNumberToDmy uses, written day-month-year.
TEST(CommandBuilders, InvoiceAndPayments) {
    const BuildContext ctx = Mazovia();
    InvoiceBegin begin;
    begin.invoiceNumber = "FV 1";
    begin.nip = "1234563218";
    begin.copies = "x";
    begin.paidDate = 45356;  // 2024-03-05
    EXPECT_EQ(BeginInvoice(ctx, begin),
              "0;3;1;0;0;0;1;0;0;0$hFV 1\r\r\r\r1234563218\r05-03-2024\r\r\r\r\r");

    Payments1 p;
    p.cashierCode = "K";
    p.footerCount = 5;
    p.footerLines = {"a", "b"};
    p.cashFlag = true;
    p.total = p.cash = "1";
    const std::string body = EndReceiptWithPayments1(ctx, p);
    // footerCount 5 is the first parameter even though only two lines are given, and a run of
    // empty '\r' fields follows them.
    EXPECT_EQ(body, "5;0;0;0;1;0;0;0;0;0;0$xK\ra\rb\r\r\r\r\r\r\r1//1///////");

    InvoiceEnd e;
    e.cashierCode = "K";
    e.discount = "0";
    e.payInText = "x";
    e.cash = e.total = "2";
    EXPECT_EQ(EndInvoice(ctx, e), "1;0;0;0;0;0;1;0;0;0;0;0;0;0;0$eK\rx\r\r\r2/2/");
    // A system number adds a final parameter 1 and its own field before the amounts.
    e.systemNumber = "#F 1";
    EXPECT_EQ(EndInvoice(ctx, e), "1;0;0;0;0;0;1;0;0;0;0;0;0;0;0;1$eK\rx\r\r\r#F 1\r2/2/");
    // One footer line sets the third parameter to 1; the optional amount, when present, comes
    // after the other two.
    EXPECT_EQ(EndPharmacyReceipt(ctx, "K", "2", {"s"}, std::nullopt, "1"), "1;0;1$eK\rs\r1/2/");
    EXPECT_EQ(EndPharmacyReceipt(ctx, "K", "2", {}, std::string("3"), "1"), "1;0;0$eK\r1/2/3/");
}

TEST(CommandBuilders, Payments2) {
    const BuildContext ctx = Mazovia();
    Payments2 v;
    v.cashierPart1 = "A";
    v.cashierPart2 = "B";
    v.fixedText = "123456";
    v.paymentNames = {"Karta"};
    v.paymentNumbers = {"2"};
    v.paymentAmounts = {"5"};
    v.extraAmount = "-1";
    v.total = "5";
    EXPECT_EQ(EndReceiptWithPayments2(ctx, v),
              "0;0;0;1;0;0;0;1;1;0;0;2;0$yA\rB\r123456\rKarta\r5/-1///5//");
}

TEST(CommandBuilders, AmountsWithoutOutputSeparatorPassUnchanged) {
    BuildContext ctx;
    // A default context leaves amounts alone. Setting only the output separator converts "1,50",
    // so ',' is already the default system separator. Day number 2 is 1 January 1900.
    EXPECT_EQ(ctx.Amount("1,50"), "1,50");
    ctx.outputDecimalSeparator = '.';
    EXPECT_EQ(ctx.Amount("1,50"), "1.50");
    EXPECT_EQ(DayNumberToDmy(2), "01-01-1900");
}

}  // namespace
