#pragma once

#include "simulator/command.h"
#include "simulator/printer_model.h"

namespace fpsim {

// The printed reports of "$o": "2$o" confirms a service inspection, "3$o" prints the
// inspections, "4$o".."7$o" and "15$o".."17$o" the events reports.
Outcome EventReports(PrinterState& state, const Command& cmd);

}  // namespace fpsim
