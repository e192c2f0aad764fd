/*
 * Tests the receipt arithmetic. It covers money rounding to cents and to halves, and reading cell
 * text as quantities, money, line discounts, deposit names and tax groups. It also covers line and
 * receipt totals with discounts and deposits, cash and change from payments, copy counts, the line
 * grid's insert and delete limits, and the name lists for each printer version. The Lines helper
 * fills receipts from row 1, and M turns decimal text into money for the comparisons.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/cp1250.h"
#include "core/errors.h"
#include "documents/model/cells.h"
#include "documents/model/money_rounding.h"
#include "documents/model/receipt.h"
#include "tests/documents/document_fixture.h"

namespace fp::doc {
namespace {

using testing::M;

struct RoundCase {
    double units;
    const char* expected;
};
class RoundMoneyTest : public ::testing::TestWithParam<RoundCase> {};
// 1.005 and 2.675 have no exact binary value, yet they round up to 1.01 and 2.68; the nudge still
// leaves 123.454999 at 123.45, and 3 × 1.1 ends at 3.30.
TEST_P(RoundMoneyTest, RoundsHalfAwayFromZeroAfterTheNudge) {
    EXPECT_EQ(RoundMoney(GetParam().units), M(GetParam().expected)) << GetParam().units;
}
INSTANTIATE_TEST_SUITE_P(Cases, RoundMoneyTest,
                         ::testing::Values(RoundCase{0.075, "0.08"}, RoundCase{-0.075, "-0.08"},
                                           RoundCase{0.15 * 0.5, "0.08"}, RoundCase{1.005, "1.01"},
                                           RoundCase{2.675, "2.68"}, RoundCase{0.0049, "0"},
                                           RoundCase{-0.0049, "0"}, RoundCase{0, "0"},
                                           RoundCase{123.454999, "123.45"},
                                           RoundCase{3 * 1.1, "3.30"}));

struct HalfUnitCase {
    const char* amount;
    const char* expected;
};
class HalfUnitTest : public ::testing::TestWithParam<HalfUnitCase> {};
// Amounts round to steps of 0.50, with a half step going away from zero: 10.25 → 10.50, 10.74 →
// 10.50, 10.75 → 11.00; negatives mirror this, so −0.75 → −1.00.
TEST_P(HalfUnitTest, RoundsToHalves) {
    EXPECT_EQ(RoundHalfUnit(M(GetParam().amount)), M(GetParam().expected)) << GetParam().amount;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, HalfUnitTest,
    ::testing::Values(HalfUnitCase{"-10.80", "-11.00"}, HalfUnitCase{"-10.30", "-10.50"},
                      HalfUnitCase{"-10.20", "-10.00"}, HalfUnitCase{"-0.75", "-1.00"},
                      HalfUnitCase{"10.30", "10.50"}, HalfUnitCase{"10.20", "10.00"},
                      HalfUnitCase{"10.80", "11.00"}, HalfUnitCase{"10.25", "10.50"},
                      HalfUnitCase{"10.75", "11.00"}, HalfUnitCase{"10.74", "10.50"},
                      HalfUnitCase{"0", "0"}));

TEST(CellReadings, QuantityDropsItsUnitAndTakesEitherPoint) {
    // The leading number is read and a trailing unit ignored; either a comma or a point may be the
    // decimal mark.
    EXPECT_DOUBLE_EQ(ReadQuantity("2 szt"), 2.0);
    EXPECT_DOUBLE_EQ(ReadQuantity(" 1.5 "), 1.5);
    EXPECT_DOUBLE_EQ(ReadQuantity("1,5kg"), 1.5);
    EXPECT_DOUBLE_EQ(ReadQuantity("-3"), -3.0);
    EXPECT_DOUBLE_EQ(ReadQuantity("+3"), 3.0);
    // Text with no leading number, a second point, a doubled sign, inf or nan reads as 0.
    for (const char* bad : {"", "szt", "abc2x", "1.2.3", "--1", "inf", "nan"})
        EXPECT_DOUBLE_EQ(ReadQuantity(bad), 0.0) << bad;
}

TEST(CellReadings, MoneyTakesAPointWhateverTheSeparator) {
    EXPECT_EQ(ReadMoneyOr0("1.50"), M("1.5"));
    EXPECT_EQ(ReadMoneyOr0("1,50"), M("1.5"));
    EXPECT_EQ(ReadMoneyOr0(" 7 "), M("7"));
    EXPECT_EQ(ReadMoneyOr0("x"), 0);
    EXPECT_EQ(ReadMoneyOr0(""), 0);
    // ReadMoney refuses more than two decimals, while ReadMoneyOr0 turns any unreadable text into
    // 0.
    EXPECT_FALSE(ReadMoney("1.23456"));
}

TEST(CellReadings, LineDiscounts) {
    // An empty discount reads as amount 0 and a trailing % marks a percentage, which is rounded to
    // cents (12.345 → 12.35); "%" alone and "abc" are refused.
    EXPECT_EQ(ReadLineDiscount("")->amount, 0);
    EXPECT_TRUE(ReadLineDiscount("10%")->percent);
    EXPECT_EQ(ReadLineDiscount("12.345%")->amount, M("12.35"));
    EXPECT_FALSE(ReadLineDiscount(" 0.50 ")->percent);
    EXPECT_EQ(ReadLineDiscount("0.50")->amount, M("0.5"));
    EXPECT_FALSE(ReadLineDiscount("abc"));
    EXPECT_FALSE(ReadLineDiscount("%"));
}

struct DepositCase {
    const char* name;
    double quantity;
    int kind;
    const char* number;
};
class DepositKindTest : public ::testing::TestWithParam<DepositCase> {};
// "(kaucja)" gives kind 1, or 2 for a negative quantity; "#" and "#+n" give 1, or 2 for a negative
// quantity; "#-n" gives 3, or 4 for a negative quantity; other "#" names give 0. The number is the
// first run of digits.
TEST_P(DepositKindTest, KindAndNumberFromNameAndSign) {
    const DepositCase& c = GetParam();
    EXPECT_TRUE(IsDepositName(c.name));
    EXPECT_EQ(DepositKind(c.name, c.quantity), c.kind) << c.name;
    EXPECT_EQ(DepositNumber(c.name), c.number) << c.name;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DepositKindTest,
    ::testing::Values(DepositCase{"(kaucja)", 1, 1, ""}, DepositCase{" (kaucja) ", -1, 2, ""},
                      DepositCase{"#", 0, 1, ""}, DepositCase{"#+12ab", 2, 1, "12"},
                      DepositCase{"#+12ab", -2, 2, "12"}, DepositCase{"#-7", 2, 3, "7"},
                      DepositCase{"#-7", -2, 4, "7"}, DepositCase{"#abc", 1, 0, ""},
                      DepositCase{"#x5y6", -1, 0, "5"}));

TEST(CellReadings, ItemNamesAreNoDeposits) {
    // A deposit name needs the brackets or a leading '#', so "kaucja" and "a#" are item names.
    for (const char* name : {"Chleb", "kaucja", "a#", ""}) EXPECT_FALSE(IsDepositName(name));
}

TEST(CellReadings, DepositQuantityText) {
    // With false, one leading sign is dropped ("--3" → "-3"); with true, "-2" gives "1".
    EXPECT_EQ(DepositQuantityText("-2", false), "2");
    EXPECT_EQ(DepositQuantityText("+3 szt", false), "3 szt");
    EXPECT_EQ(DepositQuantityText("--3", false), "-3");
    EXPECT_EQ(DepositQuantityText("-2", true), "1");
}

TEST(CellReadings, TaxGroups) {
    // The first character picks the group: A → 0, B23 → 1, and G, Z and a space all → 6.
    // Lowercase, H and empty text are refused, and a byte above 127 is accepted only when the flag
    // is true.
    EXPECT_EQ(ReceiptTaxGroup("A", false), 0);
    EXPECT_EQ(ReceiptTaxGroup("G", false), 6);
    EXPECT_EQ(ReceiptTaxGroup("Z", false), 6);
    EXPECT_EQ(ReceiptTaxGroup(" ", false), 6);
    EXPECT_EQ(ReceiptTaxGroup("B23", false), 1);
    EXPECT_FALSE(ReceiptTaxGroup("a", false));
    EXPECT_FALSE(ReceiptTaxGroup("H", false));
    EXPECT_FALSE(ReceiptTaxGroup("", false));
    EXPECT_FALSE(ReceiptTaxGroup("\xC1", false));
    EXPECT_EQ(ReceiptTaxGroup("\xC1", true), 1);
    EXPECT_EQ(ReceiptTaxGroup("\x81", true), 5);
    EXPECT_EQ(ReceiptTaxGroup("\xC5", true), 6);
}

// A receipt of the given lines: name, quantity, rate, price, discount.
Receipt Lines(std::initializer_list<std::array<const char*, 5>> rows) {
    Receipt r;
    int row = 1;
    // Rows start at 1 because row 0 of the grid reads as empty; columns follow the order name,
    // quantity, rate, price, discount.
    for (const auto& cells : rows) {
        for (int c = 0; c < 5; ++c) r.lines.SetCell(row, c, cells[static_cast<std::size_t>(c)]);
        ++row;
    }
    return r;
}

struct LineCase {
    const char* quantity;
    const char* price;
    const char* discount;
    DiscountMethod method;
    const char* expected;
};
class ItemLineValueTest : public ::testing::TestWithParam<LineCase> {};
// For a one-line receipt, the receipt total must equal the line value.
TEST_P(ItemLineValueTest, ValueWithLineDiscount) {
    const LineCase& c = GetParam();
    const Receipt r = Lines({{"Towar", c.quantity, "A", c.price, c.discount}});
    DocumentSettings settings;
    settings.discountMethod = c.method;
    EXPECT_EQ(ItemLineValue(r, 1, settings), M(c.expected))
        << c.quantity << " x " << c.price << " - " << c.discount;
    EXPECT_EQ(ReceiptTotal(r, settings, false), M(c.expected));
}
constexpr auto kSub = DiscountMethod::SubtractRounded;
constexpr auto kMul = DiscountMethod::MultiplyRounded;
// Subtracting: 0.15 − round(0.075) = 0.07; multiplying: round(0.15 × 0.5) = 0.08. For a quantity
// of 0 or below the discount is added (−3 + 0.50 = −2.50, 0 + 0.50 = 0.50), −10% raises 10 to
// 11.00, and an unreadable discount, quantity or price gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemLineValueTest,
    ::testing::Values(
        LineCase{"1", "0.15", "50%", kSub, "0.07"}, LineCase{"1", "0.15", "50%", kMul, "0.08"},
        LineCase{"-1", "3", "0.50", kSub, "-2.50"}, LineCase{"0", "3", "0.50", kSub, "0.50"},
        LineCase{"2", "3", "0.50", kSub, "5.50"}, LineCase{"2 szt", "1.50", "", kSub, "3.00"},
        LineCase{"3", "1,10", "", kSub, "3.30"}, LineCase{"0.333", "1", "", kSub, "0.33"},
        LineCase{"1", "10", "-10%", kSub, "11.00"}, LineCase{"1", "10", "abc", kSub, "0"},
        LineCase{"x", "10", "", kSub, "0"}, LineCase{"1", "x", "", kSub, "0"}));

TEST(ReceiptTotal, GroupsDiscountAndDeposits) {
    Receipt r = Lines({{"A1", "1", "A", "10.00", ""},
                       {"B1", "3", "B", "0.33", ""},
                       {"(kaucja)", "2", "A", "0.50", ""},
                       {"Z1", "1", "Z", "1", ""},
                       {"x", "1", "h", "100", ""},
                       {"#-1", "1", "A", "0.20", ""},
                       {"#abc", "1", "A", "9", ""}});
    DocumentSettings settings;
    // 10.00 + 3 × 0.33 + 1.00 = 11.99. Deposit lines are left out, even "#abc" of kind 0, and so
    // is the row with the lowercase rate.
    EXPECT_EQ(ReceiptTotal(r, settings, false), M("11.99"));
    r.discount = "10";
    // A 10.00 -> 9.00, B 0.99 -> 0.99 - 0.10, G 1.00 -> 0.90
    EXPECT_EQ(ReceiptTotal(r, settings, true), M("10.79"));
    EXPECT_EQ(ReceiptTotal(r, settings, false), M("11.99"));
    // Deposits sums the taken ones (2 × 0.50) and the returned ones (the "#-1" line) apart from
    // the goods total.
    EXPECT_EQ(Deposits(r).taken, M("1.00"));
    EXPECT_EQ(Deposits(r).returned, M("0.20"));
    // The sign is 1 for a positive whole discount, 2 for a negative one and 0 for one that cannot
    // be read, which also leaves the discounted total unchanged.
    EXPECT_EQ(WholeDiscountSign(r), 1);
    r.discount = "-5";
    EXPECT_EQ(WholeDiscountSign(r), 2);
    r.discount = "rabat";
    EXPECT_EQ(WholeDiscountSign(r), 0);
    EXPECT_EQ(ReceiptTotal(r, settings, true), M("11.99"));
}

TEST(ReceiptTotal, EndsAtTheFirstEmptyName) {
    const Receipt r =
        Lines({{"A1", "1", "A", "1", ""}, {"", "1", "A", "5", ""}, {"A3", "1", "A", "7", ""}});
    // The second row's empty name ends the receipt, so the third row's 7 is not counted.
    EXPECT_EQ(ReceiptTotal(r, {}, false), M("1"));
}

TEST(ReceiptTotal, MacedonianTotalsRoundToHalves) {
    Receipt r = Lines({{"A1", "1", "A", "10.30", ""}});
    r.version = PrinterVersion::Macedonian;
    // The Macedonian total rounds to halves: 10.30 → 10.50.
    EXPECT_EQ(ReceiptTotal(r, {}, false), M("10.50"));
    r.lines.SetCell(1, kRate, "\xC0");  // Cyrillic A
    EXPECT_EQ(ReceiptTotal(r, {}, false), M("10.50"));
}

TEST(ReceiptCalculate, FillsCashWithTheAmountDueAndChangeFollowsPayments) {
    Receipt r = Lines({{"A1", "2", "A", "10.00", ""}, {"(kaucja)", "1", "A", "0.50", ""}});
    r.payments[kCard] = {"5", "VISA", "EUR"};
    // Cash is set to the amount due, 2 × 10.00 + 0.50 = 20.50, written with the comma. The card
    // amount and name are cleared, but its currency is kept.
    EXPECT_EQ(Calculate(r, {}, ','), Utf8ToCp1250("20,50 zł"));
    EXPECT_EQ(r.payments[kCash].amount, "20,50");
    EXPECT_EQ(r.payments[kCard].amount, "");
    EXPECT_EQ(r.payments[kCard].name, "");
    EXPECT_EQ(r.payments[kCard].currency, "EUR");
    EXPECT_EQ(Change(r, {}), 0);
    r.payments[kCash].amount = "20";
    r.payments[kVoucher].amount = "1.00";
    r.payments[kCheque].amount = "-3";  // only amounts above 0 pay
    // 20 cash + 1.00 voucher − 20.50 due = 0.50 change.
    EXPECT_EQ(Change(r, {}), M("0.50"));

    // The Macedonian version has no credit row: a value kept there pays nothing.
    r.payments[kCredit].amount = "100";
    EXPECT_EQ(Change(r, {}), M("100.50"));
    r.version = PrinterVersion::Macedonian;
    EXPECT_EQ(Change(r, {}), M("0.50"));

    Receipt returned = Lines({{"#-1", "1", "A", "2", ""}});
    // A receipt of only a returned deposit shows a total of 0.
    EXPECT_EQ(TotalCaption(returned, {}, '.'), Utf8ToCp1250("0 zł"));
}

TEST(ReceiptOffline, CountsLinesUpToTheFirstDeposit) {
    const Receipt r = Lines({{"A", "1", "A", "1", ""},
                             {"B", "1", "A", "1", ""},
                             {"#+1", "1", "A", "1", ""},
                             {"C", "1", "A", "1", ""}});
    // Counting stops at the first deposit name, so row "C" after "#+1" is not counted.
    EXPECT_EQ(OfflineLineCount(r.lines), 2);
    EXPECT_EQ(OfflineLineCount(Receipt{}.lines), 0);
}

TEST(ReceiptCopies, DigitsOnly) {
    EXPECT_EQ(CopyCount("3"), 3);
    EXPECT_EQ(CopyCount("  3"), 3);
    EXPECT_EQ(CopyCount("0"), 0);
    // Leading spaces are allowed, but signs, letters and values of 1000 and above are refused with
    // ConversionError.
    for (const char* bad : {"", " ", "x", "-1", "1000", "2a"})
        EXPECT_THROW(CopyCount(bad), ConversionError) << bad;
}

TEST(LineGrid, InsertAndDeleteKeepTheRowsBelow) {
    // Rows run from 1 to 4; DocumentRows counts filled rows up to the first empty one, so after
    // the insert it is 1.
    LineGrid grid(4, 2);
    for (int row = 1; row <= 3; ++row) grid.SetCell(row, 0, std::to_string(row));
    grid.InsertRow(2);
    EXPECT_EQ(grid.Cell(1, 0), "1");
    EXPECT_EQ(grid.Cell(2, 0), "");
    EXPECT_EQ(grid.Cell(3, 0), "2");
    EXPECT_EQ(grid.Cell(4, 0), "3");
    EXPECT_EQ(grid.DocumentRows(), 1);
    // Full means the last row holds data, so any insert would push it out.
    EXPECT_TRUE(grid.Full());
    // The last row would be pushed out: the table refuses, and keeps every row.
    EXPECT_THROW(grid.InsertRow(1), Error);
    EXPECT_EQ(grid.Cell(4, 0), "3");
    grid.DeleteRow(2);
    EXPECT_EQ(grid.Cell(2, 0), "2");
    EXPECT_EQ(grid.Cell(3, 0), "3");
    EXPECT_TRUE(grid.RowEmpty(4));
    EXPECT_EQ(grid.DocumentRows(), 3);
    // Reading a row outside 1–4 gives empty text.
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(grid.Cell(9, 0), "");
}

TEST(LineGrid, AReceiptTableTakes298LinesBeforeItRefusesAnInsert) {
    Receipt r;
    for (int row = 1; row <= 298; ++row) r.lines.SetCell(row, kName, "T");
    // With rows 1–298 filled, the insert still fits because the table has a spare row for it, and
    // the new empty row 1 makes DocumentRows 0.
    EXPECT_NO_THROW(r.lines.InsertRow(1));
    EXPECT_EQ(r.lines.DocumentRows(), 0);
    r.lines.SetCell(1, kName, "T");
    EXPECT_EQ(r.lines.DocumentRows(), 299);
    EXPECT_THROW(r.lines.InsertRow(5), Error);
}

}  // namespace
}  // namespace fp::doc

namespace fp::doc {
namespace {

TEST(ReceiptLayout, ListsFollowThePrinterVersion) {
    struct Case {
        PrinterVersion version;
        std::size_t types, closeModes, paymentRows, paymentColumns;
    };
    for (const Case& c :
         {Case{PrinterVersion::Polish, 2, 3, 6, 3}, Case{PrinterVersion::Macedonian, 4, 2, 5, 4}}) {
        Receipt r;
        r.version = c.version;
        EXPECT_EQ(ReceiptTypeNames(c.version).size(), c.types);
        // Each Receipt count must match the length of the matching name list: Polish 2, 3, 6 and
        // 3; Macedonian 4, 2, 5 and 4.
        EXPECT_EQ(static_cast<std::size_t>(r.TypeCount()), c.types);
        EXPECT_EQ(CloseModeNames(c.version).size(), c.closeModes);
        EXPECT_EQ(static_cast<std::size_t>(r.CloseModeCount()), c.closeModes);
        EXPECT_EQ(PaymentRowNames(c.version).size(), c.paymentRows);
        EXPECT_EQ(static_cast<std::size_t>(r.PaymentRows()), c.paymentRows);
        EXPECT_EQ(PaymentColumnNames(c.version).size(), c.paymentColumns);
    }
    // The name lists hold CP1250 text, so they are compared with converted UTF-8 strings.
    EXPECT_EQ(PaymentRowNames(PrinterVersion::Macedonian).back(),
              Utf8ToCp1250("Gotówką w innej walucie"));
    EXPECT_EQ(ReceiptColumnNames()[1], Utf8ToCp1250("Ilość"));
}

}  // namespace
}  // namespace fp::doc
