#pragma once

#include "simulator/printer_state.h"
#include "simulator/refusal.h"

namespace fpsim {

// Only the online models know the commands of the repository, its certificates and logs.
inline bool IsOnlineModel(const PrinterState& state) {
    return state.deviceName.find("ONLINE") != std::string::npos;
}

// Another model refuses them as any command it does not know.
inline void RequireOnlineModel(const PrinterState& state) {
    if (!IsOnlineModel(state)) throw Refusal{err::UnknownCommand};
}

}  // namespace fpsim
