#pragma once

#include <string>
#include <string_view>

#include "simulator/printer_state.h"

namespace fpsim {

class PrinterModel;

// "YYYY-MM-DD HH:NN:SS" of the printer's clock now.
std::string LogMoment(const PrinterState& state);
// A line in the modules' log, or in the update's log, stamped with the printer's clock.
void AddModuleLog(PrinterState& state, std::string_view module, std::string_view text);
void AddUpgradeLog(PrinterState& state, std::string_view text);

// Asks the update server what it offers, as "#FWUPD0/" and "3$DRep" do.
void CheckForUpdate(PrinterState& state);

// "@LOG" and "#LOG": the logs read line by line.
void RegisterOnlineHiddenLogs(PrinterModel& model);

}  // namespace fpsim
