/*
 * Tests the fixed-point money helpers. Money is a scaled integer where 1 stands for 0.0001, so
 * 3.50 is 35000 and kUnit is 10000. Text is parsed into it, products and percentages are rounded
 * back to whole grosz, and values are formatted with a chosen number of decimals and separator.
 */
#include "core/money.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using fp::Money;

TEST(Money, ParsesDotAndCommaAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<Money> value;
    };
    // By default at most four decimals and twelve whole digits are accepted. A missing whole or
    // fractional part is allowed, but a lone dot or sign, exponents, surrounding spaces and a
    // leading plus are refused.
    const Case cases[] = {
        {"3.50", 35000},       {"3,5", 35000}, {"7", 70000},    {"0.0001", 1},
        {"-2.25", -22500},     {".5", 5000},   {"12.", 120000}, {"999999999999", 9999999999990000},
        {"1.23456", {}},       {"", {}},       {".", {}},       {"-", {}},
        {"1e3", {}},           {"1.2.3", {}},  {" 1", {}},      {"1 ", {}},
        {"1000000000000", {}}, {"+1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fp::ParseAmount(c.text), c.value);
    }
    // A quantity may carry its unit.
    EXPECT_EQ(fp::ParseQuantity("2.73 kg"), 27300);
    EXPECT_EQ(fp::ParseQuantity("kg 2"), std::nullopt);
    EXPECT_EQ(fp::ParseQuantity("1szt"), 10000);
    EXPECT_EQ(fp::ParseQuantity("1.5.2 kg"), std::nullopt);
}

TEST(Money, RulesWidenThePlainAmount) {
    // plusSign admits one leading + and maxWholeDigits lifts the limit to 14 digits; two signs or
    // a sign alone are still refused.
    const fp::AmountRules wide{.plusSign = true, .maxWholeDigits = 14};
    EXPECT_EQ(fp::ParseAmount("+1.5", wide), 15000);
    EXPECT_EQ(fp::ParseAmount("-1.5", wide), -15000);
    EXPECT_EQ(fp::ParseAmount("99999999999999", wide), 999999999999990000);
    EXPECT_EQ(fp::ParseAmount("999999999999999", wide), std::nullopt);
    EXPECT_EQ(fp::ParseAmount("+-1", wide), std::nullopt);
    EXPECT_EQ(fp::ParseAmount("+", wide), std::nullopt);
}

TEST(Money, RoundsHalfAwayFromZeroToTheGrosz) {
    // 1.5 × 1.005 is 1.5075, which rounds up to 1.51, that is 15100.
    EXPECT_EQ(fp::LineValue(3 * fp::kUnit, 35000), 105000);
    EXPECT_EQ(fp::LineValue(15000, 10050), 15100);  // 1.5 × 1.005 = 1.5075
    EXPECT_EQ(fp::LineValue(1, 10000), 0);          // 0.0001 × 1.00
    EXPECT_EQ(fp::PercentOf(12500, 100000), 1300);  // 10 % of 1.25 = 0.125
    EXPECT_EQ(fp::PercentOf(-12500, 100000), -1300);
    // TaxIn takes the tax contained in a gross amount: 3.50 × 23 / 123 is about 0.6545, rounded to
    // 0.65.
    EXPECT_EQ(fp::TaxIn(35000, 2300), 6500);  // 3.50 at 23 %: 0.6545
    // Trailing zeros are dropped, and the dot goes with them when nothing is left after it.
    EXPECT_EQ(fp::FormatQuantity(27300), "2.73");
    EXPECT_EQ(fp::FormatQuantity(20000), "2");
}

TEST(Money, FormatsWithTheAskedDecimalsAndSeparator) {
    struct Case {
        Money value;
        int decimals;
        char separator;
        const char* text;
    };
    // Rounding is half away from zero at the last shown digit, and a result of zero loses its
    // sign: -49 gives 0.00 while -50 gives -0.01. More than four decimals prints only four, and
    // the minimum Money value still formats.
    const Case cases[] = {
        {-5000, 2, '.', "-0.50"},
        {49, 2, '.', "0.00"},
        {-49, 2, '.', "0.00"},
        {50, 2, '.', "0.01"},
        {-50, 2, '.', "-0.01"},
        {39423, 4, '.', "3.9423"},
        {125000, 0, '.', "13"},
        {16754700, 2, ',', "1675,47"},
        {16754700, 9, '.', "1675.4700"},
        {std::numeric_limits<Money>::min(), 4, '.', "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fp::FormatMoney(c.value, c.decimals, c.separator), c.text);
    }
}

}  // namespace
