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
//   "roll FROM"              -> "roll: first=F next=N end=E INDEX:STYLE:TEXT[:CODE] ..."
//                                                the printed lines from FROM on (printed_roll.h)
//   "display"                -> "display: mode=... lines=..."  the customer display
//   "cover [open|close]", "paper [end|load]" -> "cover: open|closed", "paper: out|in"
//                                                (control_view.h has the formats)
//   anything else            -> "error: ..."
std::string ControlAnswer(std::string_view line, FaultSet& faults, PrinterState& state);

// Whether a control line changes the printer (and so belongs in the state file).
bool ChangesPrinter(std::string_view line);

}  // namespace fpsim
