#pragma once

#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

// The configuration the programming pages set, for the control channel's "config".
std::string ConfigSummary(const PrinterState& state);

}  // namespace fpsim
