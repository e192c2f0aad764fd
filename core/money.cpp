/*
 * Fixed-point money arithmetic on int64 values in 1/10000 of a unit: parsing decimal texts,
 * rounding products and shares to whole grosz, and formatting. Each rounding helper goes through
 * MulDivRounded, which multiplies in 128 bits and divides once. Most of them then scale the grosz
 * count back up by kCent.
 */
#include "core/money.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace fp {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// a × b / divisor, rounded half away from zero; the product does not fit 64 bits.
Money MulDivRounded(Money a, Money b, Money divisor) {
    __int128 product = static_cast<__int128>(a) * b;
    bool negative = (product < 0) != (divisor < 0);
    if (product < 0) product = -product;
    __int128 d = divisor < 0 ? -static_cast<__int128>(divisor) : divisor;
    // Rounding works on magnitudes: -25 / 10 becomes (25 + 5) / 10 = 3, then -3, so -2.5 rounds to
    // -3.
    __int128 quotient = (product + d / 2) / d;
    return static_cast<Money>(negative ? -quotient : quotient);
}

}  // namespace

std::optional<Money> ParseAmount(std::string_view text, AmountRules rules) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative || (rules.plusSign && !text.empty() && text.front() == '+')) text.remove_prefix(1);
    Money whole = 0;
    int wholeDigits = 0;
    std::size_t at = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++wholeDigits) {
        if (wholeDigits == rules.maxWholeDigits) return std::nullopt;
        whole = whole * 10 + (text[at] - '0');
    }
    Money fraction = 0;
    int fractionDigits = 0;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        for (++at; at < text.size() && IsDigit(text[at]); ++at, ++fractionDigits) {
            if (fractionDigits == 4) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
        }
    }
    // Rejects trailing junk and a text with no digits at all, such as "." or "-"; "5." and ".5"
    // pass.
    if (at != text.size() || wholeDigits + fractionDigits == 0) return std::nullopt;
    // Pads the fraction to four places: in "12.5" the 5 becomes 5000, so the value is 12 × 10000 +
    // 5000 = 125000.
    for (int i = fractionDigits; i < 4; ++i) fraction *= 10;
    Money value = whole * kUnit + fraction;
    return negative ? -value : value;
}

std::optional<Money> ParseQuantity(std::string_view text) {
    // The unit follows the number after a blank or at once ("2.73 kg", "1szt").
    const std::size_t unit = text.find_first_not_of("+-0123456789.,");
    // A text starting with a letter has no number. With no unit, find gives npos and substr takes
    // the whole text.
    if (unit == 0) return std::nullopt;
    return ParseAmount(text.substr(0, unit));
}

Money RoundToCents(Money amount) {
    return MulDivRounded(amount, 1, kCent) * kCent;
}

Money LineValue(Money quantity, Money price) {
    // Both factors carry four decimals, so the divisor also has kUnit: 2.5 × 3.00 is 25000 × 30000
    // / 1000000 = 750 grosz, then × 100 = 75000 (7.50).
    return MulDivRounded(quantity, price, kUnit * kCent) * kCent;
}

Money PercentOf(Money amount, Money percent) {
    return MulDivRounded(amount, percent, 100 * kUnit * kCent) * kCent;
}

Money ShareOf(Money amount, Money part, Money whole) {
    return MulDivRounded(amount, part, whole * kCent) * kCent;
}

Money TaxIn(Money gross, int hundredths) {
    // Computes gross × rate / (100 % + rate). For example, 123.00 at 2300 gives 1230000 × 2300 /
    // 1230000 = 2300 grosz, which is 23.00.
    return MulDivRounded(gross, hundredths, (10000 + hundredths) * kCent) * kCent;
}

std::string FormatMoney(Money amount, int decimals, char separator) {
    decimals = std::clamp(decimals, 0, 4);
    Money unit = 1;
    // unit covers the stored places that are dropped: two decimals give 100, so rounded counts
    // hundredths.
    for (int i = decimals; i < 4; ++i) unit *= 10;
    const Money rounded = MulDivRounded(amount, 1, unit);
    Money scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // The magnitude in unsigned: the most negative amount has no positive twin.
    const std::uint64_t magnitude =
        rounded < 0 ? 0 - static_cast<std::uint64_t>(rounded) : static_cast<std::uint64_t>(rounded);
    const auto uscale = static_cast<std::uint64_t>(scale);
    std::string text = (rounded < 0 ? "-" : "") + std::to_string(magnitude / uscale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(magnitude % uscale);
        text += separator;
        // Left-pads the fraction: 1234.05 at two places has magnitude 123405 and fraction "5",
        // which is written as "05".
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

std::string FormatQuantity(Money quantity) {
    Money magnitude = quantity < 0 ? -quantity : quantity;
    std::string out = (quantity < 0 ? "-" : "") + std::to_string(magnitude / kUnit);
    Money fraction = magnitude % kUnit;
    if (fraction != 0) {
        char digits[8];
        // Four digits with leading zeros keep each place: 0.05 (500) prints as "0500" and is
        // trimmed to "05".
        std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(fraction));
        std::string decimals = digits;
        while (decimals.back() == '0') decimals.pop_back();
        out += '.' + decimals;
    }
    return out;
}

}  // namespace fp
