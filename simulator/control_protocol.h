#pragma once

#include <string>
#include <string_view>

#include "simulator/faults.h"
#include "simulator/printer_state.h"

namespace fpsim {

// One line of the control socket and its one-line answer (without the newline):
//   "fault NAME COUNT [ARG]" -> "ok"       arm (COUNT 0 disarms)
//   "clear"                  -> "ok"       disarm everything
//   "status"                 -> "faults: ..."
//   "state"                  -> "state: ..."    the printer's accounts (state_summary.h)
//   "records"                -> "records: ..."  the daily records of the fiscal memory
//   "slots"                  -> "slots: ..."    uploaded pictures and files with checksums,
//                                                and the printout graphics programmed
//   "traffic"                -> "traffic: ..."  bytes logged per kind of link
//   anything else            -> "error: ..."
std::string ControlAnswer(std::string_view line, FaultSet& faults, PrinterState& state);

}  // namespace fpsim
