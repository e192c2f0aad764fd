/*
 * Checks the simulator's fixed-point money, held as integers with four decimal places, so 3.50 is
 * 35000 and kUnit is 10000. ParseAmount takes a dot or comma, an optional minus and at most four
 * decimals; the value helpers round half away from zero to the grosz, and the formatters print two
 * decimals or, for quantities, drop trailing zeros.
 */
#include "simulator/amount.h"

#include <gtest/gtest.h>

namespace {

using fpsim::Money;

TEST(SimAmount, ParsesDotAndCommaAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<Money> value;
    };
    // Twelve whole digits are the most accepted; thirteen digits, more than four decimals, spaces
    // or an exponent give no value.
    const Case cases[] = {
        {"3.50", 35000},       {"3,5", 35000}, {"7", 70000},    {"0.0001", 1},
        {"-2.25", -22500},     {".5", 5000},   {"12.", 120000}, {"999999999999", 9999999999990000},
        {"1.23456", {}},       {"", {}},       {".", {}},       {"-", {}},
        {"1e3", {}},           {"1.2.3", {}},  {" 1", {}},      {"1 ", {}},
        {"1000000000000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fpsim::ParseAmount(c.text), c.value);
    }
    // A quantity may carry its unit.
    EXPECT_EQ(fpsim::ParseQuantity("2.73 kg"), 27300);
    EXPECT_EQ(fpsim::ParseQuantity("kg 2"), std::nullopt);
}

TEST(SimAmount, RoundsHalfAwayFromZeroToTheGrosz) {
    EXPECT_EQ(fpsim::LineValue(3 * fpsim::kUnit, 35000), 105000);
    EXPECT_EQ(fpsim::LineValue(15000, 10050), 15100);  // 1.5 × 1.005 = 1.5075
    EXPECT_EQ(fpsim::LineValue(1, 10000), 0);          // 0.0001 × 1.00
    EXPECT_EQ(fpsim::PercentOf(12500, 100000), 1300);  // 10 % of 1.25 = 0.125
    EXPECT_EQ(fpsim::PercentOf(-12500, 100000), -1300);
    EXPECT_EQ(fpsim::TaxIn(35000, 2300), 6500);  // 3.50 at 23 %: 0.6545
    EXPECT_EQ(fpsim::FormatMoney(-5000), "-0.50");
    EXPECT_EQ(fpsim::FormatMoney(49), "0.00");
    EXPECT_EQ(fpsim::FormatQuantity(27300), "2.73");
    EXPECT_EQ(fpsim::FormatQuantity(20000), "2");
}

}  // namespace
