/*
 * Checks the command bodies built by the receipt builders by comparing each returned string with
 * the exact text expected. Names with Polish letters are compared against their Mazovia bytes in
 * kMaka, so the builders must convert text before it goes into a body.
 */
#include "printerlib/receipt_bodies.h"

#include <gtest/gtest.h>

#include "printerlib/lib_error.h"

namespace fplib::bodies {
namespace {

// Mazovia codes of the letters in the sample names.
const std::string kMaka =
    "M\x86ka wroc\x92"
    "awska";

Currency C(double value) {
    return ToCurrency(value);
}

// A zero discount keeps a single header number. A nonzero one adds a second header number and
// appends the discount unsigned with two decimals, so -5 becomes 5.00/ and -4 becomes 4.00/. The
// named lines always end in a carriage return, with the discount name or the description after the
// amounts.
TEST(ReceiptBodies, SaleLinesCarryTheirDiscounts) {
    struct Case {
        std::string body, expected;
    } cases[] = {
        {OpenReceipt(), "0$h"},
        {ItemLine(1, "Mąka wrocławska", "A", C(2.13), 1.23, "kg", C(2.62), 0, 0),
         "1$l" + kMaka + "\r1.23 kg\rA/2.13/2.62/"},
        {ItemLine(1, "Mąka wrocławska", "A", C(2.13), 1.23, "kg", C(2.62), 0, 10),
         "1;2$l" + kMaka + "\r1.23 kg\rA/2.13/2.62/10.00/"},
        {ItemLine(2, "Herbata", "B", C(3.15), 4.11, "kg", C(12.95), 1, -5),
         "2;3$lHerbata\r4.11 kg\rB/3.15/12.95/5.00/"},
        {ItemLine(3, "Wino", "A", C(13.23), 1, "", C(13.23), 0, -4),
         "3;4$lWino\r1\rA/13.23/13.23/4.00/"},
        // A cancelled part: row 0, quantity and value without their signs.
        {ItemLine(2, "Mąka wrocławska", "A", C(2.13), -5, "kg", C(-10.65), 0, 0),
         "0$l" + kMaka + "\r5 kg\rA/2.13/10.65/"},
        {NamedItemLine(5, "Banany", "C", C(3.23), 2.33, "kg", C(7.53), 0, 5, 3, "", ""),
         "5;2;3;0$lBanany\r2.33 kg\rC/3.23/7.53/5.00/\r"},
        {NamedItemLine(7, "Mydło", "A", C(3.23), 1, "szt.", C(3.23), 1, 1, 16, "na życzenie szefa",
                       ""),
         "7;1;16;0$lMyd\x92o\r1 szt.\rA/3.23/3.23/1.00/na \xa7yczenie szefa\r"},
        {NamedItemLine(1, "Ser", "A", C(22.59), 0.13, "kg", C(2.94), 0, 0, 0, "", "Opis"),
         "1;0;0;1$lSer\r0.13 kg\rA/22.59/2.94/Opis\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.body, c.expected);
}

// The header number depends on the deposit type and on the sign of the quantity. Type 0 gives 6 or
// 7 and type 1 gives 10 or 11, and the quantity and value are written without their minus signs.
TEST(ReceiptBodies, DepositsByTypeAndSign) {
    EXPECT_EQ(DepositLine(0, "2", C(0.70), 3, C(2.10)), "6$d2.10/2\r3\r");
    EXPECT_EQ(DepositLine(0, "2", C(0.70), -3, C(-2.10)), "7$d2.10/2\r3\r");
    EXPECT_EQ(DepositLine(1, "1", C(0.60), 2, C(1.20)), "10$d1.20/1\r2\r");
    EXPECT_EQ(DepositLine(1, "1", C(0.60), -1, C(-0.60)), "11$d0.60/1\r1\r");
}

// With footer lines the header grows to four numbers, the third being the line count: 3 for
// Serdecznie, do and sieci. A discount of 5 grows the header to six numbers and appends 5.00/
// after the paid and total values.
TEST(ReceiptBodies, CloseReceiptPicksTheFormOfItsValues) {
    EXPECT_EQ(CloseReceipt("00A", {}, C(5.30), C(10.00), 0, 0), "1;0$e00A\r10.00/5.30/");
    EXPECT_EQ(CloseReceipt("00A", SplitLines("Serdecznie\r\ndo\r\nsieci"), C(5.30), C(10.00), 0, 0),
              "1;0;3;0$e00A\rSerdecznie\rdo\rsieci\r10.00/5.30/");
    EXPECT_EQ(CloseReceipt("00A", {}, C(11.30), C(20.00), 5, 0),
              "1;0;0;0;1;0$e00A\r20.00/11.30/5.00/");
}

// The second case shows that a discount value of -1 is written as 1.00, and that each deposit adds
// its number and quantity as text lines before the amounts.
TEST(ReceiptBodies, SummaryCloseListsPaymentsAndDeposits) {
    ReceiptSummary two;
    two.amounts.Add(7, "Razem", C(5.30), "Wartość paragonu");
    two.amounts.Add(0, "Wpłata", C(10.00), "Wpłata gotówkowa");
    two.closingText = "Faktura 123/01/05";
    EXPECT_EQ(CloseReceiptEx2(two, "Kasa 1", "J.Demo", {}),
              "0;0;0;0;0;0;0;1;0;0;1;0$yKasa 1\rJ.Demo\rFaktura 123/01/05\r"
              "5.30/5.30/0.00/10.00/0.00/");

    ReceiptSummary three;
    three.amounts.Add(7, "", C(42.40));
    three.amounts.Add(1, "VISA", C(6.00));
    three.amounts.Add(15, "", C(10.00));
    three.deposits.Add(0, C(2.10), 3, "2");
    three.deposits.Add(1, C(0.60), 1, "1");
    three.discountType = discount_type::Amount;
    three.discountValue = -1;
    three.closingMode = 3;
    EXPECT_EQ(CloseReceiptEx2(three, "", "", {}),
              "0;3;0;0;4;1;1;0;2;0;0;1;5;0$y\r\r\rVISA\r\r2\r3\r1\r1\r"
              "42.40/42.40/1.00/0.00/6.00/10.00/0.00/2.10/0.60/");
}

// Amount type 7 acts as the receipt total. A summary without one, a summary holding type 9, and a
// Payment of type 7 all throw LibraryError instead of returning a body.
TEST(ReceiptBodies, SummaryWithoutATotalOrWithAnUnknownPaymentIsRefused) {
    ReceiptSummary noTotal;
    noTotal.amounts.Add(0, "", C(10.00));
    EXPECT_THROW(CloseReceiptEx2(noTotal, "", "", {}), LibraryError);
    ReceiptSummary oddPayment;
    oddPayment.amounts.Add(7, "", C(10.00));
    oddPayment.amounts.Add(9, "", C(10.00));
    EXPECT_THROW(CloseReceiptEx2(oddPayment, "", "", {}), LibraryError);
    EXPECT_THROW(Payment(7, "", C(1.00)), LibraryError);
}

TEST(ReceiptBodies, AdditionalLinesAndPayments) {
    EXPECT_EQ(FinalizeReceipt(0), "28;0$z");
    EXPECT_EQ(FooterTextItem(5, "stałego klienta"),
              "20;5$zsta\x92"
              "ego klienta\r");
    EXPECT_EQ(Payment(0, "", C(10.00)), "1;0$b10.00/\r");
    EXPECT_EQ(Payment(1, "VISA", C(15.00)), "1;1$b15.00/VISA\r");
    EXPECT_EQ(AbortReceipt(), "0$e");
    EXPECT_EQ(SaleAllowedQuery("Mąka wrocławska", "B"), "$g" + kMaka + "\rB/");
    // Lines split on CR LF, on a lone CR and on a lone LF, so the LF followed by CR LF between c
    // and d yields one empty line.
    EXPECT_EQ(SplitLines("a\r\nb\rc\n\r\nd"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
}

}  // namespace
}  // namespace fplib::bodies
