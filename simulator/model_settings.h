#pragma once

#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

// Stores one configuration value; returns the printer error number (0 when taken).
int ApplySetting(PrinterState& state, int id, const std::string& value);

}  // namespace fpsim
