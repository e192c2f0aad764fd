/*
 * Wraps the house money routines for the library. Doubles scale to fixed-point units, and parsing
 * uses the library's wider amount rules.
 */
#include "printerlib/currency.h"

#include <cmath>

#include "core/regional.h"

namespace fplib {

namespace {

constexpr fp::AmountRules kLibraryAmountRules{.plusSign = true, .maxWholeDigits = 14};

}  // namespace

// llround rounds halves away from zero, so 1.23456 becomes 12345.6 units and then 12346.
Currency ToCurrency(double value) {
    return static_cast<Currency>(std::llround(value * static_cast<double>(kCurrencyScale)));
}

double CurrencyToDouble(Currency value) {
    return static_cast<double>(value) / static_cast<double>(kCurrencyScale);
}

std::string FormatCurrency(Currency value, int decimals, char separator) {
    return fp::FormatMoney(value, decimals, separator);
}

std::optional<Currency> ParseCurrency(std::string_view text) {
    return fp::ParseAmount(text, kLibraryAmountRules);
}

std::string FormatQuantity(double quantity) {
    // The quantity is scaled to money units first, so it keeps four decimals at most.
    return fp::FormatQuantity(ToCurrency(quantity));
}

char SystemDecimalSeparator() {
    return fp::RegionalSettings::Current().decimalSeparator;
}

std::string FormatFixed2(double value, char separator) {
    return FormatCurrency(ToCurrency(value), 2, separator);
}

}  // namespace fplib
