// The printer's working parameters: "^c" reads all of them or a range, and sets several at
// once, all or none. Only the printer's own numbers are taken, each with a value its kind
// allows (a switch 0 or 1, a port, a percentage, an hour within range; text of 255 bytes at
// most, no control bytes).

#include <map>
#include <vector>

#include "core/printer_parameters.h"
#include "core/whole_number.h"
#include "simulator/field_reader.h"
#include "simulator/model_settings.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

constexpr std::size_t kMaxSettingValue = 255;

// The printer's error number for a value it would not take; 0 when it would.
int CheckSetting(int id, const std::string& value) {
    const fp::PrinterParameter* parameter = fp::FindPrinterParameter(id);
    if (!parameter || value.size() > kMaxSettingValue) return err::BadParameter;
    for (char c : value) {
        if (static_cast<unsigned char>(c) < 0x20) return err::BadParameter;
    }
    if (!fp::ParameterValueInRange(*parameter, value)) return err::BadParameter;
    return 0;
}

// Factory values of the parameters the printer reports even when nobody has set them:
// underline lines, change control, QR code scale, printout width and font, the menu's
// automatic hiding and its time.
const std::map<int, std::string>& FactorySettings() {
    static const std::map<int, std::string> values = {{3, "1"},  {38, "0"},  {39, "4"},  {64, "0"},
                                                      {65, "1"}, {138, "0"}, {139, "10"}};
    return values;
}

// The values held, numbers and values each with CR, from `from` to `to`.
Outcome SettingsReply(const PrinterState& state, long from, long to) {
    std::map<int, std::string> values = FactorySettings();
    for (const auto& [id, value] : state.settings) values[id] = value;
    std::string body = "^c";
    for (auto it = values.lower_bound(static_cast<int>(from));
         it != values.end() && it->first <= to; ++it) {
        body += std::to_string(it->first) + '\r' + it->second + '\r';
    }
    return Answer(std::move(body), true);
}

// "{n}^c" then n times number CR value CR: set parameters, all or none. "^c" reads every
// value held, "0;1^c" from "/" to "/" those of a range.
Outcome Configure(PrinterState& state, const Command& cmd) {
    if (cmd.params.empty()) return SettingsReply(state, 0, fp::kLastPrinterParameter);
    if (cmd.paramText == "0;1") {
        FieldReader reader(cmd.fields);
        const long from = reader.Integer(err::BadParameter);
        const long to = reader.Integer(err::BadParameter);
        if (from < 0 || to < from || to > fp::kLastPrinterParameter)
            throw Refusal{err::BadParameter};
        return SettingsReply(state, from, to);
    }
    const long count = ParamOr(cmd, 0, -1);
    if (cmd.params.size() != 1 || count < 1 || count > fp::kLastPrinterParameter + 1) {
        throw Refusal{err::BadParameter};
    }
    const std::vector<std::string> fields = cmd.TextFields();
    if (fields.size() != static_cast<std::size_t>(2 * count)) throw Refusal{err::BadParameterCount};
    std::vector<int> ids;
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        const std::optional<int> id = fp::ParseWholeNumber<int>(fields[i]);
        if (!id) throw Refusal{err::BadParameter};
        if (int code = CheckSetting(*id, fields[i + 1])) throw Refusal{code};
        ids.push_back(*id);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) ApplySetting(state, ids[i], fields[2 * i + 1]);
    return {};
}

}  // namespace

int ApplySetting(PrinterState& state, int id, const std::string& value) {
    if (int code = CheckSetting(id, value)) return code;
    if (id == kProtocolSetting) {
        state.protocol = static_cast<PrinterProtocol>(*fp::ParseWholeNumber<long>(value));
    }
    state.settings[id] = value;
    return 0;
}

void RegisterParameters(PrinterModel& model) {
    model.Register("^c", Configure);
}

}  // namespace fpsim
