#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/money.h"

namespace fplib {

// The library's currency values are the house money type.
using Currency = fp::Money;
inline constexpr Currency kCurrencyScale = fp::kUnit;

// Nearest 1/10000.
Currency ToCurrency(double value);
double CurrencyToDouble(Currency value);

// Fixed point with `decimals` digits (0..4), rounded half away from zero; "." or the given
// separator between the parts.
std::string FormatCurrency(Currency value, int decimals = 2, char separator = '.');

// "12.5", "-3", "0.13": a decimal text with "." (or ",") and up to four decimals. Wider than
// the printer's own amounts: the library also takes a leading "+" and up to 14 whole digits.
std::optional<Currency> ParseCurrency(std::string_view text);

// A quantity as the printer takes it: "." and no trailing zeros ("1.23", "10", "4.111").
std::string FormatQuantity(double quantity);

// The decimal separator of the user's regional settings.
char SystemDecimalSeparator();

// Fixed point with two decimals of a plain number, with the given separator.
std::string FormatFixed2(double value, char separator = '.');

}  // namespace fplib
