/*
 * Checks the value helpers: currency formatting and parsing, quantity formatting, expansion of
 * two-digit years, day numbers and short date forms. Day numbers count from 1899-12-30, and the
 * short forms follow the shared RegionalSettings, which the test changes and then restores.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/regional.h"
#include "printerlib/currency.h"
#include "printerlib/date_time.h"

namespace fplib {
namespace {

// Rounding is half away from zero: 0.005 becomes "0.01" and -0.005 becomes "-0.01". A negative
// value that rounds to zero, such as -0.004, prints without a minus sign, and 12.5 with no
// decimals gives "13".
TEST(Currency, FormatsRoundedHalfAwayFromZero) {
    struct Case {
        Currency value;
        int decimals;
        const char* expected;
    } cases[] = {
        {ToCurrency(5.30), 2, "5.30"},   {ToCurrency(-10.65), 2, "-10.65"},
        {ToCurrency(0.005), 2, "0.01"},  {ToCurrency(-0.005), 2, "-0.01"},
        {ToCurrency(-0.004), 2, "0.00"}, {ToCurrency(3.9423), 4, "3.9423"},
        {ToCurrency(12.5), 0, "13"},     {0, 2, "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatCurrency(c.value, c.decimals), c.expected);
    // The optional third argument replaces the decimal separator.
    EXPECT_EQ(FormatCurrency(ToCurrency(1675.47), 2, ','), "1675,47");
}

// Values 0 to 49 map into the 2000s and 50 to 99 into the 1900s. Larger values also get 1900 added
// as long as the year stays at most 9999, so 8099 gives 9999 and 8100 is refused. Negative values
// and values near INT_MAX, where adding would overflow, are refused too.
TEST(ExpandYear, TakesTwoDigitYearsAndRefusesWhatNoDateHolds) {
    const std::pair<int, std::optional<int>> cases[] = {
        {0, 2000},
        {49, 2049},
        {50, 1950},
        {99, 1999},
        {8099, 9999},
        {8100, std::nullopt},
        {-1, std::nullopt},
        {INT_MAX, std::nullopt},
        {2147483001, std::nullopt},
    };
    for (const auto& [twoDigits, year] : cases) EXPECT_EQ(ExpandYear(twoDigits), year) << twoDigits;
}

TEST(Currency, ParsesDecimalTexts) {
    EXPECT_EQ(ParseCurrency("5.30"), ToCurrency(5.30));
    EXPECT_EQ(ParseCurrency("-0,6"), ToCurrency(-0.6));
    EXPECT_EQ(ParseCurrency("100"), ToCurrency(100));
    // Refused inputs are an empty text, a sign or a point alone, two points, five decimals, a
    // letter and fifteen digits. A comma is accepted as the decimal point, as "-0,6" shows.
    for (const char* bad : {"", "-", ".", "1.2.3", "1.23456", "12a", "123456789012345"}) {
        EXPECT_EQ(ParseCurrency(bad), std::nullopt) << bad;
    }
}

TEST(Quantity, DropsTrailingZeros) {
    EXPECT_EQ(FormatQuantity(1.23), "1.23");
    EXPECT_EQ(FormatQuantity(10), "10");
    EXPECT_EQ(FormatQuantity(-5), "-5");
    EXPECT_EQ(FormatQuantity(0.13), "0.13");
    // A value that formats as zero loses its sign.
    EXPECT_EQ(FormatQuantity(-0.00001), "0");
}

TEST(DateTime, DayNumbersAndTheRegionalShortForm) {
    // Day 0 is 1899-12-30, 2024-05-17 is day 45429, and FromDayNumber turns 45429 back into that
    // date.
    EXPECT_EQ(DayNumber({1899, 12, 30}), 0);
    EXPECT_EQ(DayNumber({2024, 5, 17}), 45429);
    EXPECT_EQ(FromDayNumber(45429), (DateTime{2024, 5, 17}));

    // Current() returns one shared, writable instance. The saved copy is put back at the end so
    // later tests see the settings they started with.
    fp::RegionalSettings& regional = fp::RegionalSettings::Current();
    const fp::RegionalSettings saved = regional;
    regional.shortDateFormat = "dd.MM.yyyy";
    regional.dateSeparator = '.';
    EXPECT_EQ(FormatShortDateTime({2024, 5, 7, 9, 5}), "07.05.2024 09:05");
    regional.shortDateFormat = "yyyy-MM-dd";
    regional.dateSeparator = '-';
    EXPECT_EQ(FormatShortDate({2024, 5, 7}), "2024-05-07");
    regional = saved;
}

}  // namespace
}  // namespace fplib
