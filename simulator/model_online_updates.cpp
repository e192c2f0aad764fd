// The software update of an online printer: its state ("?FWUPD"); the user's steps through
// it ("#FWUPD") are with the printer's other hidden tasks.

#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// "?FWUPD" -> "?FWUPD" status "/" last error "/" last good check CR new version CR its
// checksum CR homologation "/".
Outcome ReadUpdateState(PrinterState& state, const Command&) {
    RequireOnlineModel(state);
    const UpdateState& u = state.onlineSettings.update;
    return Answer("?FWUPD" + std::to_string(u.status) + '/' + std::to_string(u.lastError) + '/' +
                      u.lastCheck + '\r' + u.version + '\r' + u.checksum + '\r' +
                      std::to_string(u.homologation) + '/',
                  true);
}

}  // namespace

void RegisterOnlineUpdates(PrinterModel& model) {
    model.Register("?FWUPD", ReadUpdateState);
}

}  // namespace fpsim
