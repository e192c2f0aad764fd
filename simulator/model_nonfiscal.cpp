// Non-fiscal printouts "$w": a start, lines of arguments, an end.

#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr long kIndependentFooter = 255;
constexpr long kSeparatorLine = 254;
constexpr int kMaxFooterLines = 3;

// "0;{id};{header}[;{options}]$w".
Outcome Start(PrinterState& state, const Command& cmd) {
    Require(state, Need::Begin);
    long id = ParamOr(cmd, 1, -1);
    if (cmd.params.size() < 3 || id < 1 || id >= kSeparatorLine) throw Refusal{err::BadParameter};
    state.mode = Mode::NonFiscal;
    state.nonFiscalId = static_cast<int>(id);
    BeginPrintout(state, "WYDRUK NIEFISKALNY");
    return {};
}

// "{id};{line}[;attributes]$w" then its arguments, each with CR.
Outcome Line(PrinterState& state, const Command& cmd) {
    Require(state, Need::NonFiscalLine);
    if (ParamOr(cmd, 0, -1) != state.nonFiscalId || cmd.params.size() < 2) {
        throw Refusal{err::BadParameter};
    }
    RequireRoom(state);
    if (ParamOr(cmd, 1, 0) == kSeparatorLine) {
        Print(state, Rule());
        return {};
    }
    std::string line;
    for (const std::string& argument : cmd.TextFields()) {
        if (!line.empty()) line += ' ';
        line += Shown(state, argument);
    }
    Print(state, line);
    return {};
}

// "1;{id}[;{numbered};{n}]$w" [system number CR] [n lines CR]; the id 255 ends whatever
// printout is open.
Outcome Finish(PrinterState& state, const Command& cmd) {
    Require(state, Need::NonFiscalLine);
    long id = ParamOr(cmd, 1, -1);
    if (id != state.nonFiscalId && id != kIndependentFooter) throw Refusal{err::BadParameter};
    bool numbered = ParamOr(cmd, 2, 0) == 1;
    long count = ParamOr(cmd, 3, 0);
    if (count < 0 || count > kMaxFooterLines) throw Refusal{err::BadExtraLines};
    FieldReader reader(cmd.fields);
    std::string number = numbered ? reader.Text() : std::string();
    std::vector<std::string> lines;
    for (long i = 0; i < count; ++i) lines.push_back(reader.Text());

    for (const std::string& line : lines) Print(state, Shown(state, line));
    Print(state, Rule());
    if (numbered) Print(state, "Nr systemowy: " + Shown(state, number));
    Print(state, Centred("NIEFISKALNY"));
    EndPrintout(state);
    state.mode = Mode::Idle;
    state.nonFiscalId = 0;
    return {};
}

Outcome NonFiscal(PrinterState& state, const Command& cmd) {
    switch (ParamOr(cmd, 0, -1)) {
        case 0: return Start(state, cmd);
        case 1: return Finish(state, cmd);
        default: return Line(state, cmd);
    }
}

}  // namespace

void RegisterNonFiscal(PrinterModel& model) {
    model.Register("$w", NonFiscal);
}

}  // namespace fpsim
