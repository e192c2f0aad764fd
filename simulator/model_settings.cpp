#include "model_settings.h"

#include <charconv>
#include <optional>
#include <vector>

#include "printer_model.h"

namespace fpsim {

namespace {

std::optional<long> Number(const std::string& text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "p#e": how the printer reports errors from now on.
Outcome SetErrorMode(PrinterState& state, const Command& cmd) {
    if (cmd.params.empty()) return {err::BadParameterCount, std::nullopt};
    long mode = cmd.Param(0, -1);
    if (mode < 0 || mode > 3) return {err::BadParameter, std::nullopt};
    state.errorMode = static_cast<int>(mode);
    return {};
}

// "1^c" id CR value CR: set a configuration value. Other forms are taken without effect.
Outcome Configure(PrinterState& state, const Command& cmd) {
    if (cmd.Param(0, -1) != 1) return {};
    std::vector<std::string> fields = cmd.TextFields();
    if (fields.size() < 2) return {err::BadParameterCount, std::nullopt};
    std::optional<long> id = Number(fields[0]);
    if (!id) return {err::BadParameter, std::nullopt};
    return {ApplySetting(state, static_cast<int>(*id), fields[1]), std::nullopt};
}

}  // namespace

int ApplySetting(PrinterState& state, int id, const std::string& value) {
    if (id == kProtocolSetting) {
        std::optional<long> protocol = Number(value);
        if (!protocol || *protocol < 0 || *protocol > 2) return err::BadParameter;
        state.protocol = static_cast<PrinterProtocol>(*protocol);
    }
    state.settings[id] = value;
    return 0;
}

void RegisterSettings(PrinterModel& model) {
    model.Register("#e", SetErrorMode);
    model.Register("^c", Configure);
}

}  // namespace fpsim
