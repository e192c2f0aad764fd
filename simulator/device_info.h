#pragma once

#include <span>
#include <string>
#include <string_view>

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

// The printers fpsim can pose as (--model): what "#v" names, what "1$v" gives as version and
// build, and the characters per line of "3$i".
struct DeviceModel {
    const char* key;
    const char* name;
    const char* version;
    const char* build;
    int lineChars;
};
std::span<const DeviceModel> DeviceModels();
const DeviceModel* FindDeviceModel(std::string_view key);
void ApplyDeviceModel(PrinterState& state, const DeviceModel& model);

}  // namespace fpsim
