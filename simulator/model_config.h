#pragma once

#include <string>

#include "simulator/command.h"
#include "simulator/printer_model.h"
#include "simulator/printer_state.h"

namespace fpsim {

// The configuration the programming pages set, for the control channel's "config".
std::string ConfigSummary(const PrinterState& state);

// Outside a document "{mode}$n" NIP "/" [second NIP "/" | company number "/" precision "/"]
// fiscalizes: mode 0 into RAM for training, mode 1 for good, which a fiscal printer refuses.
Outcome ProgramTaxNumber(PrinterState& state, const Command& cmd);

}  // namespace fpsim
