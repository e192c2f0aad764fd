#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fpsim {

// Amounts and quantities in 1/10000 of a unit.
using Money = std::int64_t;

inline constexpr Money kUnit = 10000;
inline constexpr Money kCent = 100;
// The largest amount a field may carry and a total may reach: 99 999 999.99.
inline constexpr Money kMaxAmount = 999'999'999'900;
inline constexpr Money kMaxQuantity = 99'999 * kUnit;

// "12", "12.5", "-0,25": an optional minus, digits, "." or "," and up to four decimals.
// Nothing for any other text, or for more than 12 digits before the separator.
std::optional<Money> ParseAmount(std::string_view text);

// A quantity may carry its unit after a blank: "2.73 kg".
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

// With two decimals, "1234.50".
std::string FormatMoney(Money amount);
// Without trailing zeros of the decimals: "2", "0.5", "1.255".
std::string FormatQuantity(Money quantity);

}  // namespace fpsim
