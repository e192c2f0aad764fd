// The device's own settings: its serial number "^p" and the contrast and backlight "^z".
#include "simulator/field_reader.h"
#include "simulator/model_config.h"
#include "simulator/printer_model.h"
#include "simulator/refusal.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr std::size_t kMaxSerialChars = 16;
constexpr long kMaxLevel = 127;  // the finest contrast of any display

// "^p" serial number CR: letters and digits only.
Outcome SetSerialNumber(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    if (!cmd.params.empty()) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    const std::string serial = reader.Text();
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    if (serial.empty() || serial.size() > kMaxSerialChars) throw Refusal{err::BadParameter};
    for (char c : serial) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!ok) throw Refusal{err::BadParameter};
    }
    state.serialNumber = serial;
    return {};
}

// "^z" display 1 contrast "/" display 1 backlight "/" keyboard backlight "/" display 2
// contrast "/", each 0 to 127.
Outcome SetContrast(PrinterState& state, const Command& cmd) {
    if (!cmd.params.empty()) throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    std::array<int, 4> values{};
    for (int& value : values) {
        const long level = reader.Integer(err::BadParameter);
        if (level < 0 || level > kMaxLevel) throw Refusal{err::BadParameter};
        value = static_cast<int>(level);
    }
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    state.contrast = values;
    return {};
}

}  // namespace

void RegisterConfigDevice(PrinterModel& model) {
    model.Register("^p", SetSerialNumber);
    model.Register("^z", SetContrast);
}

}  // namespace fpsim
