#pragma once

#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

// Records of the fiscal memory: the fiscalisation, daily reports, RAM resets, rate changes.
int FiscalRecordCount(const PrinterState& state);

// n + "$I" + the fields of block n, each ended by CR; just n + "$I" for a block it has not.
std::string DeviceInformationReplyBody(const PrinterState& state, const std::string& n);
// "210#X;" number ";" label CR last JPK id CR first daily report CR free CR capacity CR.
std::string ProtectedMemoryReplyBody(const PrinterState& state);
// "211#X" type "/", and for a lease its end as year "/" month "/" day "/".
std::string OwnershipReplyBody(const PrinterState& state);

}  // namespace fpsim
