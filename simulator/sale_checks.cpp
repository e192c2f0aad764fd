/*
 * Holds the checks and calculations that the sale command handlers share. Every failed check
 * throws Refusal with an err number and changes nothing, so callers can run the checks before they
 * touch any state.
 */
#include "simulator/sale_checks.h"

#include "core/money.h"

namespace fpsim {

void CheckName(std::string_view name) {
    // A name made only of spaces is refused. The length is counted in bytes, so multi-byte UTF-8
    // letters use up more of the 40.
    if (name.find_first_not_of(' ') == std::string_view::npos || name.size() > kMaxNameLength) {
        throw Refusal{err::BadName};
    }
    for (char c : name) {
        // Comparing as unsigned lets UTF-8 bytes (0x80 and above) pass; only bytes below 0x20 are
        // refused.
        if (static_cast<unsigned char>(c) < 0x20) throw Refusal{err::BadName};
    }
}

std::size_t RateIndex(const PrinterState& state, std::string_view letter) {
    // With seven rates only "A".."G" pass, and lower case is refused as a bad symbol; a valid
    // letter whose rate is Unused is refused separately below.
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] >= char('A' + kRateCount)) {
        throw Refusal{err::BadRateSymbol};
    }
    std::size_t index = static_cast<std::size_t>(letter[0] - 'A');
    if (state.rates[index].kind == TaxRate::Kind::Unused) throw Refusal{err::BadRate};
    return index;
}

int LineCount(long count, int max) {
    if (count < 0 || count > max) throw Refusal{err::BadExtraLines};
    return static_cast<int>(count);
}

std::vector<std::string> ReadLines(FieldReader& reader, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(reader.Text());
    return lines;
}

void RememberGoods(PrinterState& state, const std::string& name, std::size_t rate) {
    auto found = state.goods.find(name);
    if (found != state.goods.end()) {
        found->second = rate;
    } else if (state.goods.size() < kMaxGoods) {
        state.goods.emplace(name, rate);
    }
}

RateTotals DiscountWeights(const PrinterState& state, const RateTotals& sums) {
    // Method 0 weighs by the gross sums unchanged.
    if (state.planned.discountMethod == 0) return sums;
    RateTotals weights = sums;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        const TaxRate& rate = state.rates[i];
        // Percent rates lose their contained tax, while exempt and unused rates keep their full
        // sum as the weight.
        if (rate.kind == TaxRate::Kind::Percent) weights[i] -= fp::TaxIn(sums[i], rate.hundredths);
    }
    return weights;
}

fp::Money Discounted(fp::Money value, long type, fp::Money discount) {
    switch (type) {
        case 1:
            if (discount >= value) throw Refusal{err::BadDiscount};
            return value - discount;
        case 2:
            if (discount >= 100 * fp::kUnit) throw Refusal{err::BadDiscount};
            return value - fp::PercentOf(value, discount);
        case 3: return value + discount;
        case 4:
            if (discount > 100 * fp::kUnit) throw Refusal{err::BadDiscount};
            return value + fp::PercentOf(value, discount);
        default: return value;
    }
}

}  // namespace fpsim
