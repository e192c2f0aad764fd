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

TEST(CommandBuilders, DocumentLines) {
    const BuildContext ctx = Mazovia();
    struct {
        const char* name;
        std::string body;
        std::string expected;
    } cases[] = {
        {"negative quantity", ReceiptLine(ctx, 3, "Chleb", "", "7,00", "3,50", "A", "-2"),
         "0$lChleb\r2\rA/3.50/7.00/"},
        {"percentage discount", ReceiptLine(ctx, 3, "Chleb", "10%", "7,00", "3,50", "A", "2"),
         "3;2$lChleb\r2\rA/3.50/7.00/10/"},
        {"amount mark-up", ReceiptLine(ctx, 1, "Mleko", "-1,50", "3,00", "3,00", "B", "1"),
         "1;3$lMleko\r1\rB/3.00/3.00/1.50/"},
        {"percentage mark-up", ReceiptLine(ctx, 1, "X", " -5% ", "1", "1", "A", "1"),
         "1;4$lX\r1\rA/1/1/5/"},
        {"P rate", ReceiptLine(ctx, 1, "Worek", "", "0,50", "0,50", "P2", "1"),
         "2$lWorek\r1\rP/0.50/0.50/"},
        {"P rate, no number", ReceiptLine(ctx, 1, "Worek", "", "1", "1", "Px", "1"),
         "6$lWorek\r1\rP/1/1/"},
        {"name converted", ReceiptLine(ctx, 1, "\xB9", "", "1", "1", "A", "1,5"),
         "1$l\x86\r1.5\rA/1/1/"},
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

TEST(CommandBuilders, CancelAndOptionalData) {
    BuildContext ctx = Mazovia();
    EXPECT_EQ(CancelTransaction(ctx), "0$e");
    ctx.cashName = "Kasa 1";
    ctx.cashierName = "J\xF3zef Demowski";  // Windows-1250 "Józef"
    EXPECT_EQ(CancelTransaction(ctx), "0$eKasa 1\rJ\xA2zef Demowski\r");
    EXPECT_EQ(CashWithdrawal(ctx, "10,00"), "#d10.00/Kasa 1\rJ\xA2zef Demowski\r");
    ctx.ignoredParameter = "X;";
    EXPECT_EQ(DailyReport(ctx, std::nullopt), "X;#rKasa 1\rJ\xA2zef Demowski\r");
    ctx.cashName.clear();
    ctx.cashierName.clear();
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
    EXPECT_EQ(body, "5;0;0;0;1;0;0;0;0;0;0$xK\ra\rb\r\r\r\r\r\r\r1//1///////");

    InvoiceEnd e;
    e.cashierCode = "K";
    e.discount = "0";
    e.payInText = "x";
    e.cash = e.total = "2";
    EXPECT_EQ(EndInvoice(ctx, e), "1;0;0;0;0;0;1;0;0;0;0;0;0;0;0$eK\rx\r\r\r2/2/");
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
    EXPECT_EQ(ctx.Amount("1,50"), "1,50");
    ctx.outputDecimalSeparator = '.';
    EXPECT_EQ(ctx.Amount("1,50"), "1.50");
    EXPECT_EQ(DiscountType(""), 0);
    EXPECT_EQ(DiscountType("  "), 0);
    EXPECT_EQ(DayNumberToDmy(2), "01-01-1900");
}

}  // namespace
