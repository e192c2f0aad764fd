#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/device_info.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/receipt_paper.h"
#include "simulator/sale_checks.h"
#include "simulator/status_reply.h"

namespace fpsim {

using fp::FormatMoney;
using fp::Money;

namespace {

// Millimetres of paper per printed line.
constexpr long kLineHeight = 4;

// "#s", "22#s", "23#s": the full status; "24#s" the fiscal memory; "50#s" the last document;
// "210#s" the protected memory; "211#s" who owns the printer; "99#s" the status with the euro
// till.
Outcome Status(PrinterState& state, const Command& cmd) {
    if (auto read = FiscalMemoryRead(state, cmd)) return *read;
    if (auto read = TicketRead(state, cmd)) return *read;
    if (cmd.paramText == "24") return Answer(FiscalMemoryReplyBody(state), true);
    if (cmd.paramText == "50") return Answer(LastDocumentReplyBody(state), true);
    if (cmd.paramText == "210") return Answer(ProtectedMemoryReplyBody(state), true);
    if (cmd.paramText == "211") return Answer(OwnershipReplyBody(state), true);
    StatusForm form = StatusForm::Plain;
    if (cmd.paramText == "22") form = StatusForm::Long;
    if (cmd.paramText == "23") form = StatusForm::Long7;
    if (cmd.paramText == "99") form = StatusForm::Euro;
    return Answer(StatusReplyBody(state, form), StatusHasChecksum(form));
}

Outcome LegacyStatus(PrinterState& state, const Command&) {
    return Answer(StatusReplyBody(state, StatusForm::Legacy), false);
}

Outcome Clock(PrinterState& state, const Command&) {
    return Answer(ClockReplyBody(state, SystemNow()), false);
}

Outcome DeviceName(PrinterState& state, const Command&) {
    return Answer("1#R" + state.deviceName, false);
}

// "1$v": program version and build, each ended by "/". No other form is known.
Outcome Version(PrinterState& state, const Command& cmd) {
    if (cmd.paramText != "1") throw Refusal{err::UnknownCommand};
    return Answer("1#V" + state.programVersion + '/' + state.programBuild + '/', false);
}

Outcome LastError(PrinterState& state, const Command&) {
    return Answer("1#E" + std::to_string(state.lastError), false);
}

// "{n}$t": every printer test passes.
Outcome PrinterTest(PrinterState&, const Command& cmd) {
    return Answer(cmd.paramText + "#T1", false);
}

// "$g" name CR rate "/": "1$G" blocked "/" rate "/". Goods the printer has seen keep their
// rate: asked for with another one they are blocked, and the reply names the rate they have.
// A rate that is not programmed sells nothing.
Outcome SaleAllowed(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    const std::string name = reader.Text();
    CheckName(name);
    const std::string letter = reader.Number();
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] >= char('A' + kRateCount)) {
        throw Refusal{err::BadRateSymbol};
    }
    std::size_t rate = static_cast<std::size_t>(letter[0] - 'A');
    bool blocked = state.rates[rate].kind == TaxRate::Kind::Unused;
    if (auto known = state.goods.find(name); known != state.goods.end()) {
        blocked = blocked || known->second != rate;
        rate = known->second;
    }
    return Answer(std::string("1$G") + (blocked ? '1' : '0') + '/' + RateLetter(rate) + '/', false);
}

// "&m" currency CR: the exchange rate set with "&c", 0 for a currency never set.
Outcome ExchangeRate(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    auto found = state.exchangeRates.find(reader.OptionalText());
    return Answer("1#M" + FormatMoney(found == state.exchangeRates.end() ? 0 : found->second) + "/",
                  false);
}

// "&a": the state of the authorisation, never needed here.
Outcome AuthorizationState(PrinterState&, const Command&) {
    return Answer("1#A0/0/", false);
}

// "&r": the value of the receipt open now.
Outcome CurrentReceiptValue(PrinterState& state, const Command&) {
    Money value = 0;
    if (state.InTransaction()) {
        for (Money sum : state.document.sums) value += sum;
    }
    return Answer("1#R" + FormatMoney(value) + "/", false);
}

// "@p1/" reads the paper used, "@p2/" starts counting again.
Outcome PaperLength(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    long request = reader.Integer(err::BadParameter);
    if (request == 2) {
        state.paper.lines = 0;
        return {};
    }
    if (request != 1) throw Refusal{err::BadParameter};
    return Answer("1@p" + std::to_string(state.paper.lines * kLineHeight) + "/", false);
}

}  // namespace

void RegisterQueries(PrinterModel& model) {
    model.Register("#s", Status);
    model.Register("#u", LegacyStatus);
    model.Register("#c", Clock);
    model.Register("#v", DeviceName);
    model.Register("$v", Version);
    model.Register("#n", LastError);
    model.Register("$t", PrinterTest);
    model.Register("$g", SaleAllowed);
    model.Register("&m", ExchangeRate);
    model.Register("&a", AuthorizationState);
    model.Register("&r", CurrentReceiptValue);
    model.Register("@p", PaperLength);
}

}  // namespace fpsim
