#pragma once

#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

// "adverts: ..." for the control channel: the processes, the play list and its settings.
std::string AdvertsSummary(const PrinterState& state);

}  // namespace fpsim
