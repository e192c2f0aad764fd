/*
 * Parses operator-typed cells into quantities, money, discounts, deposit codes and tax groups.
 * Each helper trims first and gives 0 or an empty optional when the text is unreadable.
 * ApplyPercent then takes a parsed percentage off an amount.
 */
#include "documents/model/cells.h"

#include <charconv>
#include <cmath>

#include "documents/model/money_rounding.h"

namespace fp::doc {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Trims, drops trailing non-digits, turns commas into points, and then requires from_chars to
// consume the whole rest: "1,5 kg" gives 1.5, "2." gives 2, and "++3" or "abc" give 0.
double ReadQuantity(std::string_view cell) {
    std::string text = Trim(cell);
    while (!text.empty() && !IsDigit(text.back())) text.pop_back();
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    std::string_view digits = text;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // from_chars rejects a leading '+', so one is removed here; a second one, or nothing left,
    // reads as 0.
    if (digits.empty() || digits.front() == '+') return 0;
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A partial parse, an out-of-range value such as "1e999" or a non-finite result all read as 0,
    // never as a truncated number.
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return 0;
    return value;
}

std::optional<Money> ReadMoney(std::string_view cell) {
    AmountRules rules;
    rules.plusSign = true;
    return ParseAmount(Trim(cell), rules);
}

Money ReadMoneyOr0(std::string_view cell) {
    return ReadMoney(cell).value_or(0);
}

std::optional<LineDiscount> ReadLineDiscount(std::string_view cell) {
    std::string text = Trim(cell);
    if (text.empty()) return LineDiscount{};
    LineDiscount discount;
    // The sign is stripped before reading, and ReadMoney trims again, so "10 %" reads like "10%".
    if (text.back() == '%') {
        discount.percent = true;
        text.pop_back();
    }
    const std::optional<Money> value = ReadMoney(text);
    if (!value) return std::nullopt;
    // Percentages count in hundredths of a percent.
    discount.amount = discount.percent ? RoundToCents(*value) : *value;
    return discount;
}

Money ApplyPercent(Money value, Money percent, DiscountMethod method) {
    const double v = static_cast<double>(value) / kUnit;
    const double p = static_cast<double>(percent) / kUnit;
    // Both formulas work in whole units after dividing by kUnit. A value of 20 at 10% gives 18
    // under either method; the two part only where rounding the discount and rounding the result
    // differ.
    if (method == DiscountMethod::MultiplyRounded) return RoundMoney(v * (1.0 - p / 100.0));
    return value - RoundMoney(v * p / 100.0);
}

bool IsDepositName(std::string_view name) {
    const std::string trimmed = Trim(name);
    // Any trimmed name starting with '#' counts, including names for which DepositKind gives 0.
    return trimmed == "(kaucja)" || trimmed.starts_with('#');
}

int DepositKind(std::string_view name, double quantity) {
    const std::string trimmed = Trim(name);
    const bool negative = quantity < 0;
    // The quantity's sign picks the second code of each pair: "#" with quantity 3 gives 1, "#-5"
    // with quantity -2 gives 4, and "#x" gives 0.
    if (trimmed == "(kaucja)" || trimmed == "#" || trimmed.starts_with("#+"))
        return negative ? 2 : 1;
    if (trimmed.starts_with("#-")) return negative ? 4 : 3;
    return 0;
}

std::string DepositNumber(std::string_view name) {
    const std::string trimmed = Trim(name);
    if (trimmed == "(kaucja)") return {};
    std::size_t at = 0;
    while (at < trimmed.size() && !IsDigit(trimmed[at])) ++at;
    std::size_t end = at;
    while (end < trimmed.size() && IsDigit(trimmed[end])) ++end;
    return trimmed.substr(at, end - at);
}

std::string DepositQuantityText(std::string_view quantityCell, bool quantityOne) {
    if (quantityOne) return "1";
    std::string text = Trim(quantityCell);
    // Only one sign is removed: "-2" gives "2", and "+-2" gives "-2".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.erase(0, 1);
    return text;
}

std::optional<int> ReceiptTaxGroup(std::string_view taxCell, bool cyrillic) {
    if (taxCell.empty()) return std::nullopt;
    // Only the first byte counts. It is read unsigned so that bytes above 127 compare with the
    // case values. Lowercase letters give nothing.
    const auto c = static_cast<unsigned char>(taxCell.front());
    if (c >= 'A' && c <= 'G') return c - 'A';
    if (c == 'Z' || c == ' ') return 6;
    if (cyrillic) {
        switch (c) {
            case 0xC0: return 0;
            case 0xC1: return 1;
            case 0xC2: return 2;
            case 0xC3: return 3;
            case 0xC4: return 4;
            case 0x81: return 5;
            case 0xC5: return 6;
            default: break;
        }
    }
    return std::nullopt;
}

}  // namespace fp::doc
