#include "printerlib/currency.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/regional.h"

namespace fplib {

Currency ToCurrency(double value) {
    return static_cast<Currency>(std::llround(value * static_cast<double>(kCurrencyScale)));
}

double CurrencyToDouble(Currency value) {
    return static_cast<double>(value) / static_cast<double>(kCurrencyScale);
}

std::string FormatCurrency(Currency value, int decimals, char separator) {
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    const bool negative = value < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t unit = 1;
    for (int i = decimals; i < 4; ++i) unit *= 10;
    magnitude = (magnitude + unit / 2) / unit;
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::string text = std::to_string(magnitude / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(magnitude % scale);
        text += separator + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
                fraction;
    }
    return negative && magnitude != 0 ? "-" + text : text;
}

std::optional<Currency> ParseCurrency(std::string_view text) {
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    Currency whole = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (digits >= 14) return std::nullopt;  // beyond what a cash register holds
        whole = whole * 10 + (text[i] - '0');
    }
    Currency fraction = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        Currency unit = kCurrencyScale / 10;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            if (unit == 0) return std::nullopt;
            fraction += (text[i] - '0') * unit;
            unit /= 10;
        }
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    const Currency value = whole * kCurrencyScale + fraction;
    return negative ? -value : value;
}

std::string FormatQuantity(double quantity) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", quantity);
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

char SystemDecimalSeparator() {
    return fp::RegionalSettings::Current().decimalSeparator;
}

std::string FormatFixed2(double value, char separator) {
    return FormatCurrency(ToCurrency(value), 2, separator);
}

}  // namespace fplib
