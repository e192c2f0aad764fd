#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fp {

// Amounts and quantities in 1/10000 of a unit.
using Money = std::int64_t;

inline constexpr Money kUnit = 10000;
inline constexpr Money kCent = 100;
// The largest amount a field may carry and a total may reach: 99 999 999.99.
inline constexpr Money kMaxAmount = 999'999'999'900;
inline constexpr Money kMaxQuantity = 99'999 * kUnit;

// What a decimal amount text may hold beyond an optional minus, digits, "." or "," and up to
// four decimals.
struct AmountRules {
    bool plusSign = false;  // a leading "+" as well as "-"
    int maxWholeDigits = 12;
};

// "12", "12.5", "-0,25". Nothing for any other text, or for more whole digits than allowed.
std::optional<Money> ParseAmount(std::string_view text, AmountRules rules = {});

// A quantity may carry its unit, after a blank or right after it: "2.73 kg", "1szt".
std::optional<Money> ParseQuantity(std::string_view text);

// Rounded half away from zero to whole grosz.
Money RoundToCents(Money amount);
// quantity × price, rounded to whole grosz.
Money LineValue(Money quantity, Money price);
// amount × percent / 100 (percent in 1/10000 too), rounded to whole grosz.
Money PercentOf(Money amount, Money percent);
// amount × part / whole, rounded to whole grosz; `whole` is not 0.
Money ShareOf(Money amount, Money part, Money whole);
// The tax inside a gross amount at a rate given in hundredths of a percent (2300 = 23 %).
Money TaxIn(Money gross, int hundredths);

// Fixed point with `decimals` digits (0..4), rounded half away from zero: "1234.50".
std::string FormatMoney(Money amount, int decimals = 2, char separator = '.');
// Without trailing zeros of the decimals: "2", "0.5", "1.255".
std::string FormatQuantity(Money quantity);

}  // namespace fp
