#include "simulator/model_settings.h"

#include <optional>
#include <vector>

#include "core/money.h"
#include "simulator/clock.h"
#include "simulator/event_log.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::FormatMoney;
using fp::kCent;
using fp::kUnit;
using fp::Money;
using fp::ParseAmount;

namespace {

constexpr std::size_t kMaxCurrencies = 16;

// "p#e": how the printer reports errors from now on.
Outcome SetErrorMode(PrinterState& state, const Command& cmd) {
    if (cmd.params.empty()) return {err::BadParameterCount, std::nullopt};
    long mode = cmd.Param(0, -1);
    if (mode < 0 || mode > 3) return {err::BadParameter, std::nullopt};
    state.errorMode = static_cast<int>(mode);
    return {};
}

// "{yy};{mm};{dd};{hh};{nn};{ss}$c": the clock may not go back before the last daily record.
Outcome SetClock(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (cmd.params.size() != 6) throw Refusal{err::BadParameterCount};
    DateTime wanted{{2000 + DatePart(cmd, 0), DatePart(cmd, 1), DatePart(cmd, 2)},
                    DatePart(cmd, 3),
                    DatePart(cmd, 4),
                    DatePart(cmd, 5)};
    auto now = ClockBase(state, SystemNow());
    std::optional<std::chrono::seconds> offset = OffsetFor(wanted, now);
    if (!offset) throw Refusal{err::BadDate};
    const int wantedMinute = wanted.hour * 60 + wanted.minute;
    if (wanted.date.Key() < state.lastRecord.Key() ||
        (wanted.date.Key() == state.lastRecord.Key() && wantedMinute < state.lastRecordMinute))
        throw Refusal{err::ClockChangeForbidden};
    std::string before = FormatDateTime(PrinterTime(state, now));
    state.clockOffset = *offset;
    WriteServiceEventRecord(state, reason::ClockChange);
    LogEvent(state, event::ClockChange, "przed " + before);
    return {};
}

// One rate of "$p": a percentage below 100 with at most two decimals, or the exempt code
// (98.99, or 100 in the older form), or the unused one (99.99, or 101).
TaxRate ReadRate(std::string_view text) {
    if (text == "98.99" || text == "98,99" || text == "100") return {TaxRate::Kind::Exempt, 0};
    if (text == "99.99" || text == "99,99" || text == "101") return {TaxRate::Kind::Unused, 0};
    std::optional<Money> value = ParseAmount(text);
    if (!value || *value < 0 || *value >= 100 * kUnit || *value % kCent != 0) {
        throw Refusal{err::BadParameter};
    }
    return {TaxRate::Kind::Percent, static_cast<int>(*value / kCent)};
}

// "[{count}]$p" [names CR] then the rates A.. each with "/": four without a count, 6 or 7
// for as many. The sales of the day must be zero.
Outcome SetRates(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (state.readOnly) throw Refusal{err::WrongMode};
    for (Money total : state.totals) {
        if (total != 0) throw Refusal{err::SalesNotZero};
    }
    long count = ParamOr(cmd, 0, 4);
    if (count == 0) count = 4;
    if (count < 1 || count > static_cast<long>(kRateCount)) throw Refusal{err::BadRateCount};
    std::string_view rest = cmd.fields;
    if (std::size_t cr = rest.rfind('\r'); cr != std::string_view::npos) rest.remove_prefix(cr + 1);
    FieldReader reader(rest);
    std::array<TaxRate, kRateCount> rates{};
    for (long i = 0; i < count; ++i) {
        std::string text;
        try {
            text = reader.Number();
        } catch (const Refusal&) {
            throw Refusal{err::BadRateCount};
        }
        rates[static_cast<std::size_t>(i)] = ReadRate(text);
    }
    if (rates == state.rates) throw Refusal{err::SameRates};
    if (state.fiscalMemory.Full()) throw Refusal{err::MemoryFull};
    state.rates = rates;
    ++state.rateChanges;
    WriteRateChangeRecord(state);
    state.lastMemoryWrite = PrinterNow(state).date;
    BeginPrintout(state, "ZMIANA STAWEK PTU");
    std::string detail;
    for (std::size_t i = 0; i < kRateCount; ++i) {
        const TaxRate& rate = rates[i];
        std::string text = rate.kind == TaxRate::Kind::Unused ? "nieużywana"
                           : rate.kind == TaxRate::Kind::Exempt
                               ? "zwolniona"
                               : FormatMoney(rate.hundredths * kCent) + "%";
        Print(state, Row(std::string("PTU ") + char('A' + i), text));
        // Plain ASCII: the event's data goes out on the wire as it is.
        std::string code = rate.kind == TaxRate::Kind::Unused ? "-"
                           : rate.kind == TaxRate::Kind::Exempt
                               ? "zw"
                               : FormatMoney(rate.hundredths * kCent);
        detail += std::string(i == 0 ? "" : ";") + char('A' + i) + '=' + code;
    }
    EndPrintout(state);
    LogEvent(state, event::VatRates, detail);
    return {};
}

// "&c" currency CR rate "/".
Outcome SetExchangeRate(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::string currency = reader.Text();
    Money rate = reader.Amount(err::BadParameter);
    if (currency.empty() || rate == 0 ||
        (!state.exchangeRates.contains(currency) && state.exchangeRates.size() >= kMaxCurrencies)) {
        throw Refusal{err::BadParameter};
    }
    state.exchangeRates[currency] = rate;
    return {};
}

// "{m}$r": discounts reckoned from the net (1) or gross (0) value.
Outcome DiscountMethod(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long method = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1 || (method != 0 && method != 1)) throw Refusal{err::BadParameter};
    state.planned.discountMethod = static_cast<int>(method);
    return {};
}

// "0$P" drops a planned rate change; "1;{yy};{mm};{dd};{hh};{nn};{ss};{c}$P" and seven rates
// plans one, at a time still to come.
Outcome PlanRates(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long action = ParamOr(cmd, 0, -1);
    if (action == 0 && cmd.params.size() == 1) {
        state.planned.plannedRates.clear();
        state.planned.plannedRatesAt.clear();
        return {};
    }
    if (action != 1 || cmd.params.size() != 8) throw Refusal{err::BadParameterCount};
    DateTime at{{2000 + DatePart(cmd, 1), DatePart(cmd, 2), DatePart(cmd, 3)},
                DatePart(cmd, 4),
                DatePart(cmd, 5),
                DatePart(cmd, 6)};
    if (!ValidDate(at.date) || at.date.Key() < PrinterNow(state).date.Key()) {
        throw Refusal{err::BadDate};
    }
    const long confirm = ParamOr(cmd, 7, -1);
    if (confirm != 0 && confirm != 1) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    for (std::size_t i = 0; i < kRateCount; ++i) ReadRate(reader.Number());
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    state.planned.plannedRates = cmd.fields;
    state.planned.plannedRatesAt = cmd.paramText;
    return {};
}

// "$R": the planned change as "$P" set it, parameters and rates; "0$P" when none is planned.
// The reply carries no checksum.
Outcome ReadPlannedRates(PrinterState& state, const Command& cmd) {
    if (!cmd.params.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameter};
    if (state.planned.plannedRatesAt.empty()) return Answer("0$P", false);
    return Answer(state.planned.plannedRatesAt + "$P" + state.planned.plannedRates, false);
}

// "1^b" "YY-MM-DD-HH-NN-" currency CR rate "/": a planned change of the currency;
// "0;{mode}^b" five flags "/" currency CR rate "/": how amounts are recounted on printouts.
Outcome CurrencyChange(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const long kind = ParamOr(cmd, 0, -1);
    if (kind == 1 && cmd.params.size() == 1) {
        const std::string text = reader.Text();
        if (text.size() < 16 || text[2] != '-' || text[5] != '-' || text.size() > 16 + 8) {
            throw Refusal{err::BadParameter};
        }
        const Money rate = reader.Amount(err::BadAmount);
        if (rate == 0) throw Refusal{err::BadAmount};
        state.planned.currencyChange = cmd.fields;
        return {};
    }
    const long mode = ParamOr(cmd, 1, -1);
    if (kind != 0 || cmd.params.size() != 2 || mode < 0 || mode > 3) {
        throw Refusal{err::BadParameter};
    }
    for (int i = 0; i < 5; ++i) {
        const long flag = reader.Integer(err::BadParameter);
        if (flag != 0 && flag != 1) throw Refusal{err::BadParameter};
    }
    if (reader.Text().empty()) throw Refusal{err::BadName};
    if (reader.Amount(err::BadAmount) == 0) throw Refusal{err::BadAmount};
    state.planned.currencyPrintMode = static_cast<int>(mode);
    return {};
}

}  // namespace

void RegisterSettings(PrinterModel& model) {
    model.Register("#e", SetErrorMode);
    model.Register("$c", SetClock);
    model.Register("$r", DiscountMethod);
    model.Register("$P", PlanRates);
    model.Register("$R", ReadPlannedRates);
    model.Register("^b", CurrencyChange);
    model.Register("$p", SetRates);
    model.Register("&c", SetExchangeRate);
}

}  // namespace fpsim
