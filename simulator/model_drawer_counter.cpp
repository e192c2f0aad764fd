// The drawer's open counter: "?dr" reads it, "@dr" sets it back to zero.

#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

Outcome ReadCounter(PrinterState& state, const Command& cmd) {
    if (!cmd.params.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    return Answer("$dr" + std::to_string(state.drawerOpens) + "/", false);
}

Outcome ResetCounter(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (!cmd.params.empty() || !cmd.fields.empty()) throw Refusal{err::BadParameterCount};
    state.drawerOpens = 0;
    return {};
}

}  // namespace

void RegisterDrawerCounter(PrinterModel& model) {
    model.Register("?dr", ReadCounter);
    model.Register("@dr", ResetCounter);
}

}  // namespace fpsim
