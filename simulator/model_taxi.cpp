// The taxi receipt: "xh" opens it, "xl" adds a fare, "1;...xe" closes it and "0xe" cancels it.
// It prints on its own, apart from the fiscal documents and their totals.
#include "core/money.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FormatMoney;
using fp::Money;

namespace {

constexpr int kMostExtraLines = 3;

// Fare lines, the close and the cancel all need an open taxi receipt, so each of them is refused
// before any of its fields are read.
void RequireTaxi(const PrinterState& state) {
    if (!state.taxi.open) throw Refusal{err::ReceiptNotBegun};
}

// "{L};{n};1;{id type};{pl}xh" n lines CR, customer id CR, registration CR, taxi number CR.
Outcome OpenTaxi(PrinterState& state, const Command& cmd) {
    // A second "xh" while a taxi receipt is open is refused instead of starting over, so fares
    // already added are not thrown away. The Idle check that follows keeps a taxi receipt from
    // opening inside another document.
    if (state.taxi.open) throw Refusal{err::AlreadyBegun};
    Require(state, Need::Idle);
    // Parameter 0 must not be negative, 1 is the count of extra lines, 2 must be 1, 3 is the id
    // type from 0 to 3 and 4 is the flag 0 or 1. A missing parameter reads as -1 and fails these
    // checks.
    if (cmd.params.size() != 5) throw Refusal{err::BadParameterCount};
    const long offlineLines = ParamOr(cmd, 0, -1);
    const int count = LineCount(ParamOr(cmd, 1, -1), kMostExtraLines);
    const long idType = ParamOr(cmd, 3, -1);
    const long pl = ParamOr(cmd, 4, -1);
    if (offlineLines < 0 || ParamOr(cmd, 2, -1) != 1 || idType < 0 || idType > 3 ||
        (pl != 0 && pl != 1))
        throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::vector<std::string> lines = ReadLines(reader, count);
    const std::string customer = reader.Text();
    const std::string registration = reader.Text();
    const std::string taxi = reader.Text();
    // The id type and the customer field must agree. Type 0 needs an empty customer, and types 1
    // to 3 need one that is not empty, so type 2 with an empty customer is refused.
    if ((idType > 0) == customer.empty()) throw Refusal{err::BadParameter};
    // The receipt is reset and opened only after every check has passed, so a refused "xh" leaves
    // the state unchanged.
    state.taxi = TaxiReceipt{};
    state.taxi.open = true;
    BeginPrintout(state, "PARAGON FISKALNY TAXI");
    for (const std::string& line : lines) Print(state, Shown(state, line));
    // Indexed by id type. Entry 0 is never printed because the next line checks that idType is
    // above 0.
    static const char* const kIds[] = {"", "NIP", "REGON", "PESEL"};
    if (idType > 0) Print(state, std::string(kIds[idType]) + " nabywcy: " + Shown(state, customer));
    if (pl) Print(state, "NIP sprzedawcy z PL");
    if (!registration.empty()) Print(state, "Nr rejestracyjny: " + Shown(state, registration));
    if (!taxi.empty()) Print(state, "Nr taxi: " + Shown(state, taxi));
    return {};
}

// "0xl" rate "/" price "/": a fare at the agreed price, the only service there is.
Outcome TaxiLine(PrinterState& state, const Command& cmd) {
    RequireTaxi(state);
    RequireRoom(state);
    // Only the single parameter 0 is accepted.
    if (cmd.params.size() != 1 || ParamOr(cmd, 0, -1) != 0) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::size_t rate = RateIndex(state, reader.Number());
    const Money price = reader.Amount(err::BadPrice);
    if (price == 0) throw Refusal{err::BadPrice};
    // A fare adds only to the taxi receipt's own per-rate sum, never to the fiscal document's
    // sums.
    Money& sum = state.taxi.sums[rate];
    // The limit is checked before adding, so a refused fare leaves the sum as it was.
    if (sum + price > fp::kMaxAmount) throw Refusal{err::SalesOverflow};
    sum += price;
    ++state.taxi.lines;
    Print(state, Row("CENA UMOWNA", FormatMoney(price) + " " + RateLetter(rate)));
    return {};
}

// The gross amount of the receipt is the sum of its per-rate sums.
Money Total(const TaxiReceipt& taxi) {
    Money total = 0;
    for (Money sum : taxi.sums) total += sum;
    return total;
}

// "1;{n};1;{discount type}xe" cashier CR, till CR, system number CR, n lines, paid "/",
// total "/", discount "/", trip start CR, trip end CR, distance "/"; "0xe" cashier CR,
// till CR, system number CR, seconds "/", distance "/" cancels.
Outcome EndTaxi(PrinterState& state, const Command& cmd) {
    RequireTaxi(state);
    FieldReader reader(cmd.fields);
    // The cancel form has exactly one parameter, 0. Its fields are all read and checked before
    // anything is printed, so a malformed cancel prints nothing and keeps the receipt open.
    if (cmd.params.size() == 1 && ParamOr(cmd, 0, -1) == 0) {
        const std::string cashier = reader.Text();
        const std::string till = reader.Text();
        const std::string system = reader.Text();
        const long seconds = reader.Integer(err::BadParameter);
        const std::string distance = reader.Number();
        if (seconds < 0) throw Refusal{err::BadParameter};
        Print(state, Centred("PARAGON ANULOWANY"));
        Print(state, "Czas kursu: " + std::to_string(seconds) + " s, dystans: " + distance);
        Print(state, "Kasjer: " + Shown(state, cashier) + " Kasa: " + Shown(state, till));
        if (!system.empty()) Print(state, "Nr systemowy: " + Shown(state, system));
        EndPrintout(state);
        // Resetting the receipt throws away its per-rate sums, so a cancelled receipt leaves no
        // totals behind.
        state.taxi = TaxiReceipt{};
        return {};
    }
    // The close form needs four parameters, with parameters 0 and 2 both equal to 1.
    if (cmd.params.size() != 4 || ParamOr(cmd, 0, -1) != 1 || ParamOr(cmd, 2, -1) != 1)
        throw Refusal{err::BadParameter};
    const int count = LineCount(ParamOr(cmd, 1, -1), kMostExtraLines);
    const long discountType = ParamOr(cmd, 3, -1);
    // In the switch below, type 0 changes nothing, 1 takes off a percentage, 2 adds one, 3 takes
    // off an amount and 4 adds one.
    if (discountType < 0 || discountType > 4) throw Refusal{err::BadParameter};
    const std::string cashier = reader.Text();
    const std::string till = reader.Text();
    const std::string system = reader.Text();
    const std::vector<std::string> lines = ReadLines(reader, count);
    const Money paid = reader.Amount(err::BadPayment);
    const Money total = reader.Amount(err::BadTotal);
    const Money discount = reader.Amount(err::BadDiscount);
    const std::string start = reader.Text();
    const std::string end = reader.Text();
    const std::string distance = reader.Number();
    // A receipt without fares cannot be closed, only cancelled.
    if (state.taxi.lines == 0) throw Refusal{err::BadTotal};
    const Money gross = Total(state.taxi);
    Money due = gross;
    switch (discountType) {
        case 1:
            // Percentages are scaled by kUnit, so a discount of 100 percent or more is refused and
            // cannot wipe out the fare.
            if (discount >= 100 * fp::kUnit) throw Refusal{err::BadDiscount};
            due -= fp::PercentOf(gross, discount);
            break;
        case 2: due += fp::PercentOf(gross, discount); break;
        case 3:
            // Gross 50.00 with discount 5.00 gives 45.00 due. A discount of 50.00 is refused
            // because it would leave nothing to pay.
            if (discount >= gross) throw Refusal{err::BadDiscount};
            due -= discount;
            break;
        case 4: due += discount; break;
        default: break;
    }
    // The host's total must equal the amount worked out here, and the payment must cover it. The
    // change printed below is paid minus total.
    if (total != due) throw Refusal{err::BadTotal};
    if (paid < total) throw Refusal{err::BadPayment};
    // The line prints only when a discount or surcharge changed the amount. The sign of due minus
    // gross picks the label, and the amount is negative for a discount.
    if (due != gross) PrintAmount(state, due < gross ? "Rabat" : "Dopłata", due - gross);
    PrintTaxSummary(state, state.taxi.sums);
    Print(state, Row("SUMA PLN", FormatMoney(total)));
    Print(state, Row("Gotówka", FormatMoney(paid)));
    Print(state, Row("Reszta", FormatMoney(paid - total)));
    Print(state, "Kurs: " + start + " - " + end);
    Print(state, "Dystans: " + distance);
    for (const std::string& line : lines) Print(state, Shown(state, line));
    Print(state, "Kasjer: " + Shown(state, cashier) + " Kasa: " + Shown(state, till));
    if (!system.empty()) Print(state, "Nr systemowy: " + Shown(state, system));
    EndPrintout(state);
    state.taxi = TaxiReceipt{};
    return {};
}

}  // namespace

// Ties the three taxi command codes to their handlers.
void RegisterTaxi(PrinterModel& model) {
    model.Register("xh", OpenTaxi);
    model.Register("xl", TaxiLine);
    model.Register("xe", EndTaxi);
}

}  // namespace fpsim
