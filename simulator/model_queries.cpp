#include "printer_model.h"
#include "status_reply.h"

namespace fpsim {

namespace {

Outcome Answer(std::string body, bool checksum = false) {
    return {0, Reply{std::move(body), checksum}};
}

// "#s", "22#s", "23#s": the full status.
Outcome Status(PrinterState& state, const Command& cmd) {
    StatusForm form = StatusForm::Plain;
    if (cmd.paramText == "22") form = StatusForm::Long;
    if (cmd.paramText == "23") form = StatusForm::Long7;
    return Answer(StatusReplyBody(state, form), StatusHasChecksum(form));
}

Outcome LegacyStatus(PrinterState& state, const Command&) {
    return Answer(StatusReplyBody(state, StatusForm::Legacy));
}

Outcome Clock(PrinterState& state, const Command&) {
    return Answer(ClockReplyBody(state, std::chrono::system_clock::now()));
}

Outcome DeviceName(PrinterState& state, const Command&) {
    return Answer("1#R" + state.deviceName);
}

// "1$v": program version and build, each ended by "/". Other "$v" forms are taken silently.
Outcome Version(PrinterState& state, const Command& cmd) {
    if (cmd.paramText != "1") return {};
    return Answer("1#V" + state.programVersion + '/' + state.programBuild + '/');
}

Outcome LastError(PrinterState& state, const Command&) {
    return Answer("1#E" + std::to_string(state.lastError));
}

}  // namespace

void RegisterQueries(PrinterModel& model) {
    model.Register("#s", Status);
    model.Register("#u", LegacyStatus);
    model.Register("#c", Clock);
    model.Register("#v", DeviceName);
    model.Register("$v", Version);
    model.Register("#n", LastError);
}

}  // namespace fpsim
