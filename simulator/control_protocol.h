#pragma once

#include <string>
#include <string_view>

#include "faults.h"

namespace fpsim {

// One line of the control socket and its one-line answer (without the newline):
//   "fault NAME COUNT [ARG]" -> "ok"       arm (COUNT 0 disarms)
//   "clear"                  -> "ok"       disarm everything
//   "status"                 -> "faults: ..."
//   anything else            -> "error: ..."
std::string ControlAnswer(std::string_view line, FaultSet& faults);

}  // namespace fpsim
