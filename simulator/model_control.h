#pragma once

#include "simulator/command.h"
#include "simulator/printer_model.h"

namespace fpsim {

// "$d" carries deposits, the drawer and the customer display: true for the display's numbers
// (2, 3, 4, 5, 8, 9, 98, 99, 101 to 108, and "2;mask").
bool IsDisplayCommand(const Command& cmd);
Outcome DisplayCommand(PrinterState& state, const Command& cmd);

}  // namespace fpsim
