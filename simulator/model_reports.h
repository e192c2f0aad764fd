#pragma once

#include "simulator/command.h"
#include "simulator/printer_model.h"

namespace fpsim {

// The printed reports of "$o": "2$o" confirms a service inspection, "3$o" prints the
// inspections, "4$o".."7$o" and "15$o".."17$o" the events reports.
Outcome EventReports(PrinterState& state, const Command& cmd);

// A tester's shortcut to a long fiscal memory: up to `count` daily reports of no sales, dated
// by the printer's clock, written without printing until a limit is reached. Returns how many
// it wrote; refused like a daily report when one is open or the date went back.
std::size_t FillFiscalMemory(PrinterState& state, std::size_t count);

}  // namespace fpsim
