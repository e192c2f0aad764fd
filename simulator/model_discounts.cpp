// Discounts and surcharges of an open document: on its last line "$n", on the sales in one
// tax rate "$L", and on the subtotal "$Y".
#include <algorithm>
#include <iterator>

#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/model_config.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/refusal.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::Money;

namespace {

// Description code 16 is the highest one accepted, and it is the only one after which a name is
// read from the fields.
constexpr long kOwnDescription = 16;
// Percent values use the same fixed-point scale as Money, so 100% is 100 whole units and a percent
// discount above it is refused.
constexpr Money kHundredPercent = 100 * fp::kUnit;

// Kinds 1 to 4: percent discount, percent surcharge, amount discount, amount surcharge.
struct Change {
    bool percent;
    bool surcharge;
};

// Kind 1 gives percent discount, 2 percent surcharge, 3 amount discount and 4 amount surcharge;
// any other value would give an amount discount, so callers return or refuse before kind 0 reaches
// it.
Change KindOf(long kind) {
    return {kind == 1 || kind == 2, kind == 2 || kind == 4};
}

// The amount a change of `value` makes on `base`, refused when a discount would take more
// than there is.
Money AmountOf(const Change& change, Money value, Money base) {
    // A discount of more than 100% is refused before any amount is worked out.
    if (change.percent && !change.surcharge && value > kHundredPercent)
        throw Refusal{err::BadDiscount};
    const Money amount = change.percent ? fp::PercentOf(base, value) : value;
    // A discount may not exceed its base, so the rate's sum never goes below zero; the surcharge
    // test subtracts from kMaxAmount instead of adding to base, so the check itself cannot
    // overflow.
    if (!change.surcharge && amount > base) throw Refusal{err::BadDiscount};
    if (change.surcharge && amount > fp::kMaxAmount - base) throw Refusal{err::TotalsOverflow};
    return amount;
}

void Book(PrinterState& state, std::size_t rate, Money amount, bool surcharge,
          const std::string& label) {
    // The rate's sum and the printed line get the same signed amount: minus for a discount, plus
    // for a surcharge.
    state.document.sums[rate] += surcharge ? amount : -amount;
    PrintAmount(state, label, surcharge ? amount : -amount);
}

std::string Label(const PrinterState& state, bool surcharge, const std::string& name) {
    std::string label = surcharge ? "  narzut" : "  rabat";
    if (!name.empty()) label += ' ' + Shown(state, name);
    return label;
}

// The name that follows for the user's own description, and nothing after it.
std::string OwnName(FieldReader& reader, long description) {
    std::string name;
    // For any other description code a trailing name is left unread, and the emptiness check below
    // refuses it.
    if (description == kOwnDescription) name = reader.Text();
    if (!reader.Empty()) throw Refusal{err::BadParameter};
    return name;
}

// "{kind 0..8}$n" name CR value "/": kinds 5 to 8 are 1 to 4 taken at once.
Outcome LineDiscount(PrinterState& state, const Command& cmd) {
    // Outside a transaction the same code is taken as the tax number command.
    if (!state.InTransaction()) return ProgramTaxNumber(state, cmd);
    const long kind = ParamOr(cmd, 0, -1);
    if (kind < 0 || kind > 8 || cmd.params.size() != 1) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string name = reader.Text();
    const Money value = reader.Amount(err::BadDiscount);
    if (!reader.Empty()) throw Refusal{err::BadParameter};
    // The fields are parsed before the state is checked, so a malformed field is reported ahead of
    // a wrong state.
    Require(state, Need::Item);
    RequireRoom(state);
    // Kind 0 is checked like the others but changes nothing.
    if (kind == 0) return {};
    const Sale* last = nullptr;
    // A sale whose quantity was fully cancelled (left 0) is skipped, so the change lands on the
    // last line still standing.
    for (const Sale& sale : state.document.sales)
        if (sale.left > 0) last = &sale;
    if (!last) throw Refusal{err::BadDiscount};
    const Change change = KindOf(kind > 4 ? kind - 4 : kind);
    const Money base = fp::LineValue(last->left, last->price);
    // The base is capped by the rate's sum: a line worth 20.00 in a rate holding 15.00 after
    // earlier discounts takes at most a 15.00 discount.
    const Money amount = AmountOf(change, value, std::min(base, state.document.sums[last->rate]));
    Book(state, last->rate, amount, change.surcharge, Label(state, change.surcharge, name));
    return {};
}

// "{rate};{kind 1..4};{description}$L" total "/" value "/" [name CR]: the total must be what
// the document holds in that rate.
Outcome RateDiscount(PrinterState& state, const Command& cmd) {
    const long rate = ParamOr(cmd, 0, -1);
    const long kind = ParamOr(cmd, 1, -1);
    const long description = ParamOr(cmd, 2, -1);
    if (cmd.params.size() != 3 || kind < 1 || kind > 4 || description < 0 ||
        description > kOwnDescription)
        throw Refusal{err::BadParameter};
    if (rate < 0 || rate >= static_cast<long>(kRateCount)) throw Refusal{err::BadRateSymbol};
    FieldReader reader(cmd.fields);
    const Money total = reader.Amount(err::BadTotal);
    const Money value = reader.Amount(err::BadDiscount);
    const std::string name = OwnName(reader, description);
    Require(state, Need::Item);
    RequireRoom(state);
    const std::size_t r = static_cast<std::size_t>(rate);
    // A rate with nothing sold in it is refused before its total is compared.
    if (state.document.sums[r] <= 0) throw Refusal{err::BadRate};
    if (total != state.document.sums[r]) throw Refusal{err::BadTotal};
    const Change change = KindOf(kind);
    const Money amount = AmountOf(change, value, total);
    Book(state, r, amount, change.surcharge, Label(state, change.surcharge, name));
    return {};
}

// "{kind 0..4};{description}$Y" subtotal "/" value "/" [name CR]: shared over the rates in
// proportion to their sales.
Outcome SubtotalDiscount(PrinterState& state, const Command& cmd) {
    const long kind = ParamOr(cmd, 0, -1);
    const long description = ParamOr(cmd, 1, -1);
    if (cmd.params.size() != 2 || kind < 0 || kind > 4 || description < 0 ||
        description > kOwnDescription)
        throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const Money subtotal = reader.Amount(err::BadTotal);
    const Money value = reader.Amount(err::BadDiscount);
    const std::string name = OwnName(reader, description);
    Require(state, Need::Item);
    RequireRoom(state);
    RateTotals& sums = state.document.sums;
    Money whole = 0;
    for (Money sum : sums) whole += sum;
    // The subtotal sent must equal the sum over all rates exactly, and that sum must be positive.
    if (subtotal != whole || whole <= 0) throw Refusal{err::BadTotal};
    if (kind == 0) return {};
    const Change change = KindOf(kind);
    const Money amount = AmountOf(change, value, whole);
    // The rates' shares are subtracted from this until the last rate with sales takes whatever
    // remains, so they always add up to the whole amount.
    Money left = amount;
    std::size_t lastRate = 0;
    for (std::size_t r = 0; r < kRateCount; ++r)
        if (sums[r] > 0) lastRate = r;
    const RateTotals weights = DiscountWeights(state, sums);
    Money weightSum = 0;
    for (std::size_t r = 0; r < kRateCount; ++r)
        if (sums[r] > 0) weightSum += weights[r];
    for (std::size_t r = 0; r < kRateCount; ++r) {
        if (sums[r] <= 0) continue;
        const Money share =
            r == lastRate || weightSum <= 0 ? left : fp::ShareOf(amount, weights[r], weightSum);
        left -= share;
        sums[r] += change.surcharge ? share : -share;
    }
    // The whole amount is printed once, although each rate's sum changed by its own share.
    PrintAmount(state, Label(state, change.surcharge, name) + " od podsumy",
                change.surcharge ? amount : -amount);
    return {};
}

}  // namespace

void RegisterDiscounts(PrinterModel& model) {
    model.Register("$n", LineDiscount);
    model.Register("$L", RateDiscount);
    model.Register("$Y", SubtotalDiscount);
}

}  // namespace fpsim
