// Discounts and mark-ups of a receipt's subtotal, or of the sale of one tax rate, before its
// closing: "$Y".

#include <cmath>

#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::kCent;
using fp::kUnit;
using fp::Money;

namespace {

enum Kind { None = 0, PercentOff = 1, PercentOn = 2, AmountOff = 3, AmountOn = 4 };
constexpr long kLastDescription = 16;  // 16: the discount's own name, given after the amounts

Money RoundToCent(long double value) {
    return static_cast<Money>(std::llround(value / kCent)) * kCent;
}

// "{kind};{description}[;{rate}]$Y" subtotal "/" value "/" [name CR]: the subtotal must be
// what the receipt (or the sale of rate 1..7) holds.
Outcome SubtotalDiscount(PrinterState& state, const Command& cmd) {
    Require(state, Need::ReceiptItem);
    if (!state.document.payments.empty()) throw Refusal{err::PaymentsSent};
    if (cmd.params.size() < 2 || cmd.params.size() > 3) throw Refusal{err::BadParameterCount};
    const long kind = ParamOr(cmd, 0, -1);
    const long description = ParamOr(cmd, 1, -1);
    const long rate = ParamOr(cmd, 2, 0);
    if (kind < None || kind > AmountOn || description < 0 || description > kLastDescription ||
        rate < 0 || rate > static_cast<long>(kRateCount)) {
        throw Refusal{err::BadParameter};
    }
    FieldReader reader(cmd.fields);
    const Money subtotal = reader.Amount(err::BadTotal);
    const Money value = reader.Amount(err::BadDiscount);
    const std::string name = description == kLastDescription ? reader.Text() : std::string();
    RateTotals& sums = state.document.sums;
    Money held = 0;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        if (rate == 0 || i == static_cast<std::size_t>(rate - 1)) held += sums[i];
    }
    if (subtotal != held || held == 0) throw Refusal{err::BadTotal};
    if (kind == None) return {};
    const bool percent = kind == PercentOff || kind == PercentOn;
    if (percent && value > 100 * kUnit) throw Refusal{err::BadDiscount};
    const Money amount =
        percent ? RoundToCent(static_cast<long double>(subtotal) * value / (100 * kUnit)) : value;
    const bool off = kind == PercentOff || kind == AmountOff;
    if (amount == 0 || (off && amount >= subtotal)) throw Refusal{err::BadDiscount};

    // Shared between the rates in proportion to their sales; the last one takes the rest.
    Money left = amount;
    std::size_t last = 0;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        if ((rate == 0 || i == static_cast<std::size_t>(rate - 1)) && sums[i] != 0) last = i;
    }
    for (std::size_t i = 0; i < kRateCount; ++i) {
        if ((rate != 0 && i != static_cast<std::size_t>(rate - 1)) || sums[i] == 0) continue;
        const Money part =
            i == last ? left : RoundToCent(static_cast<long double>(amount) * sums[i] / subtotal);
        left -= part;
        sums[i] += off ? -part : part;
    }
    std::string label = off ? "Rabat" : "Narzut";
    if (!name.empty()) label += " " + Shown(state, name);
    PrintAmount(state, label, off ? -amount : amount);
    return {};
}

}  // namespace

void RegisterDiscounts(PrinterModel& model) {
    model.Register("$Y", SubtotalDiscount);
}

}  // namespace fpsim
