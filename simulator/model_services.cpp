// Service commands the printer keeps something of: card slips, the tunnel to devices behind
// the printer, and the pharmacy valuation and description tables.

#include <algorithm>

#include "core/errors.h"
#include "core/money.h"
#include "core/text_utils.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/receipt_paper.h"
#include "simulator/state_rules.h"

namespace fpsim {

using fp::Money;

namespace {

constexpr int kCardTexts = 10;
constexpr std::size_t kTunnelBuffer = 64 * 1024;
constexpr long kMaxTunnelDevice = 255;
constexpr std::size_t kMaxValuations = 50;
constexpr std::size_t kMaxDescriptions = 100;

// "{flag};{number}#g" and "#h": ten texts and an amount, printed as a slip.
Outcome CardSlip(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    std::vector<std::string> texts;
    for (int i = 0; i < kCardTexts; ++i) texts.push_back(reader.Text());
    Money amount = reader.Amount(err::BadAmount);
    ++state.services.cardSlips;
    BeginPrintout(state, cmd.code == "#g" ? "POKWITOWANIE SPRZEDAŻY" : "TRANSAKCJA UZNANIA");
    for (const std::string& text : texts) {
        if (!text.empty()) Print(state, Shown(state, text));
    }
    PrintAmount(state, "Kwota", amount);
    EndPrintout(state);
    return {};
}

// "{type};{device};{value}^x...": 0 a notification, 1 asks how many bytes wait from the
// device, 2 reads up to {value} of them, 3 sends hex bytes. Bytes sent to a device come back
// from it, as through a loop-back plug.
Outcome Tunnel(PrinterState& state, const Command& cmd) {
    long type = ParamOr(cmd, 0, -1);
    long device = ParamOr(cmd, 1, 0);
    if (device < 0 || device > kMaxTunnelDevice) throw Refusal{err::BadParameter};
    auto& tunnels = state.services.tunnels;
    auto found = tunnels.find(device);
    std::size_t waiting = found == tunnels.end() ? 0 : found->second.size();
    FieldReader reader(cmd.fields);
    switch (type) {
        case 0: state.services.lastNotification = {device, ParamOr(cmd, 2, 0)}; return {};
        case 1: return Answer("1^x" + std::to_string(waiting) + "/", false);
        case 2: {
            long wanted = reader.Integer(err::BadParameter);
            if (wanted < 0) throw Refusal{err::BadParameter};
            std::size_t count = std::min(waiting, static_cast<std::size_t>(wanted));
            std::string bytes;
            if (count > 0) {
                bytes = found->second.substr(0, count);
                found->second.erase(0, count);
            }
            return Answer("2^x" + std::to_string(count) + "/" + fp::BytesToHex(bytes) + "\r",
                          false);
        }
        case 3: {
            long length = reader.Integer(err::BadParameter);
            std::string hex = reader.Text();
            std::string bytes;
            try {
                bytes = fp::HexToBytes(hex);
            } catch (const fp::Error&) {
                throw Refusal{err::BadParameter};
            }
            if (length != static_cast<long>(bytes.size())) throw Refusal{err::BadParameter};
            if (waiting + bytes.size() > kTunnelBuffer) throw Refusal{err::TransmissionOverflow};
            tunnels[device] += bytes;
            return {};
        }
        default: throw Refusal{err::BadParameter};
    }
}

// "{p1};..;{p6}*w" 16 texts and 9 amounts: a valuation, kept under the drug's name.
Outcome DrugValuation(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    std::vector<std::string> texts;
    for (int i = 0; i < 16; ++i) texts.push_back(reader.Text());
    for (int i = 0; i < 9; ++i) reader.Amount(err::BadAmount);
    auto& valuations = state.services.valuations;
    if (!valuations.contains(texts[0]) && valuations.size() >= kMaxValuations) {
        throw Refusal{err::ValuationTableFull};
    }
    valuations[texts[0]] = std::move(texts);
    return {};
}

// "*c{name}CR" drops one valuation.
Outcome DrugValuationCancel(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    if (state.services.valuations.erase(reader.Text()) == 0) throw Refusal{err::NoSuchValuation};
    return {};
}

// "*a" drops them all.
Outcome DrugValuationClear(PrinterState& state, const Command&) {
    state.services.valuations.clear();
    return {};
}

// "*t{name}CR{description}" ended by the byte 0xFF.
Outcome DrugDescription(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    std::string name = reader.Text();
    std::set<std::string>& descriptions = state.services.drugDescriptions;
    if (name.empty() || reader.Rest().find('\xFF') == std::string_view::npos ||
        (!descriptions.contains(name) && descriptions.size() >= kMaxDescriptions)) {
        throw Refusal{err::BadParameter};
    }
    descriptions.insert(name);
    return {};
}

// "*z{name}CR" drops a description.
Outcome DrugDescriptionClear(PrinterState& state, const Command& cmd) {
    FieldReader reader(cmd.fields);
    if (state.services.drugDescriptions.erase(reader.Text()) == 0) {
        throw Refusal{err::NoDrugDescription};
    }
    return {};
}

}  // namespace

void RegisterServices(PrinterModel& model) {
    model.Register("#g", CardSlip);
    model.Register("#h", CardSlip);
    model.Register("^x", Tunnel);
    model.Register("*w", DrugValuation);
    model.Register("*c", DrugValuationCancel);
    model.Register("*a", DrugValuationClear);
    model.Register("*t", DrugDescription);
    model.Register("*z", DrugDescriptionClear);
}

}  // namespace fpsim
