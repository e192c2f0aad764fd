// Network settings: "^n" sets the address, mask and gateway of the wired interface, "^U" one
// of the network services. Addresses come as four three-digit groups, right-aligned in 15.
#include "core/text_utils.h"
#include "simulator/field_reader.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// Four three-digit groups and three dots.
constexpr std::size_t kAddressWidth = 15;

// "192.168.001.010" (blanks in front allowed) as "192.168.1.10"; refused when malformed.
std::string Address(const std::string& field) {
    // The field must be exactly 15 characters, and each group, once trimmed, exactly three digits.
    if (field.size() != kAddressWidth) throw Refusal{err::BadParameter};
    const std::string text(fp::Trim(field, " "));
    std::string out;
    std::size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        // The last group runs to the end of the text, so anything after it becomes part of that
        // group.
        const std::size_t dot = part < 3 ? text.find('.', at) : text.size();
        if (dot == std::string::npos) throw Refusal{err::BadParameter};
        const long value = ToInteger(text.substr(at, dot - at), err::BadParameter);
        if (dot - at != 3 || value < 0 || value > 255) throw Refusal{err::BadParameter};
        out += (part ? "." : "") + std::to_string(value);
        at = dot + 1;
    }
    return out;
}

Outcome NetworkAddresses(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const std::string ip = Address(reader.Text());
    const std::string mask = Address(reader.Text());
    const std::string gateway = Address(reader.Text());
    // Anything but blanks in a fourth field refuses.
    if (fp::Trim(reader.Text(), " ") != "") throw Refusal{err::BadParameter};
    // Only the first wired interface gets the addresses. With no wired interface the command
    // refuses.
    for (NetworkInterface& i : state.device.interfaces) {
        if (i.wireless) continue;
        i.ip = ip;
        i.mask = mask;
        i.gateway = gateway;
        return {};
    }
    throw Refusal{err::NotNowForbidden};
}

// The first parameter picks one of three service slots. Bit 0 of the flags sets active and bit 1
// the serial fallback, so flags 3 sets both.
Outcome NetworkServiceSettings(PrinterState& state, const Command& cmd) {
    Require(state, Need::Idle);
    const long type = ParamOr(cmd, 0, -1);
    const long flags = ParamOr(cmd, 1, -1);
    if (cmd.params.size() != 2 || type < 0 || type > 2 || flags < 0 || flags > 3)
        throw Refusal{err::BadParameter};
    FieldReader reader(cmd.fields);
    NetworkService service;
    service.active = flags & 1;
    service.serialFallback = flags & 2;
    service.serverPort = reader.Integer(err::BadParameter);
    service.hostIp = Address(reader.Text());
    service.hostPort = reader.Integer(err::BadParameter);
    const long protocol = reader.Integer(err::BadParameter);
    if (service.serverPort < 0 || service.serverPort > 65535 || service.hostPort < 0 ||
        service.hostPort > 65535 || protocol < 0 || protocol > 1)
        throw Refusal{err::BadParameter};
    service.protocol = static_cast<int>(protocol);
    // The slot is replaced whole, and only after every field has passed its checks. A refused
    // command therefore leaves the old settings.
    state.serviceSettings.services[static_cast<std::size_t>(type)] = service;
    return {};
}

}  // namespace

// "#a" asks here first. A header program needs at least two parameters, so a lone 0 or 1 with no
// fields can only be this option. Anything else returns nothing and goes on to the header.
std::optional<Outcome> NonFiscalPrintoutOption(PrinterState& state, const Command& cmd) {
    if (cmd.params.size() != 1 || !cmd.fields.empty()) return std::nullopt;
    const long option = ParamOr(cmd, 0, -1);
    if (option != 0 && option != 1) return std::nullopt;
    Require(state, Need::Idle);
    state.serviceSettings.nonFiscalOnOriginal = static_cast<int>(option);
    return Outcome{};
}

void RegisterNetwork(PrinterModel& model) {
    model.Register("^n", NetworkAddresses);
    model.Register("^U", NetworkServiceSettings);
}

}  // namespace fpsim
