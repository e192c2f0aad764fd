// The settings of an online printer: e-receipts ("@EPAR", "?EPAR"), server addresses
// ("@SERW", "?SERW"), USB devices ("@usb", "?usb") and the MAC address ("$u").

#include <cctype>

#include "core/whole_number.h"
#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

// Longest text Checked lets through, in bytes: 128 passes, 129 is refused.
constexpr std::size_t kMaxText = 128;
// Upper bound in milliseconds for the confirmation time-out and the display time: 600000 ms is ten
// minutes.
constexpr long kMaxMs = 600000;

// Hands the text back unchanged, or refuses with BadParameter if it is over kMaxText bytes or
// holds any byte below 0x20, such as CR, LF or tab. An empty text passes, so callers that need a
// value check for emptiness themselves.
std::string Checked(std::string text) {
    if (text.size() > kMaxText) throw Refusal{err::BadParameter};
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) throw Refusal{err::BadParameter};
    }
    return text;
}

// Reads the next integer field and refuses with BadParameter unless it lies in low..high, both
// ends included.
long Within(FieldReader& reader, long low, long high) {
    const long value = reader.Integer(err::BadParameter);
    if (value < low || value > high) throw Refusal{err::BadParameter};
    return value;
}

// "@EPAR" server CR enc/fmt/proto/ key CR; "1@EPAR" server CR; "2@EPAR" CR enc/fmt/proto/ key
// CR mode/time-out/display/internet/.
Outcome WriteEReceipt(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    // Works on a copy so that a refusal at any later step leaves the stored settings untouched;
    // only the assignment after the last check commits the copy.
    EReceiptSettings s = state.onlineSettings.eReceipt;
    FieldReader reader(cmd.fields);
    // Page 1 replaces the server alone. Pages 0 and 2 both set encryption, format, protocol and
    // key, and page 2 also sets mode, time-out, display time and internet check.
    const long page = ParamOr(cmd, 0, 0);
    if (page == 1) {
        s.server = Checked(reader.Text());
        if (s.server.empty()) throw Refusal{err::BadParameter};
    } else if (page == 0 || page == 2) {
        // The server field is read on page 2 as well so the later fields line up, but only page 0
        // stores it. Page 0 may store an empty server, while page 1 refuses one.
        const std::string server = Checked(reader.Text());
        if (page == 0) s.server = server;
        s.encryption = Within(reader, 0, 1);
        s.format = Within(reader, 1, 2);
        s.protocol = Within(reader, 0, 1);
        s.key = Checked(reader.Text());
        if (page == 2) {
            s.mode = Within(reader, 0, 2);
            s.confirmationTimeout = Within(reader, 0, kMaxMs);
            s.displayTime = Within(reader, 0, kMaxMs);
            s.internetCheck = Within(reader, 0, 1);
        }
    } else {
        throw Refusal{err::BadParameter};
    }
    // Any field left over refuses the whole command, so nothing is stored.
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    state.onlineSettings.eReceipt = s;
    return {};
}

Outcome ReadEReceipt(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    // Page 0 answers with the server line and the enc/fmt/proto/key line; page 1 adds the mode
    // line that only write page 2 sets.
    const long page = ParamOr(cmd, 0, 0);
    if (page != 0 && page != 1) throw Refusal{err::BadParameter};
    const EReceiptSettings& s = state.onlineSettings.eReceipt;
    std::string body = "?EPAR" + s.server + '\r' + std::to_string(s.encryption) + '/' +
                       std::to_string(s.format) + '/' + std::to_string(s.protocol) + '/' + s.key +
                       '\r';
    if (page == 1) {
        body += std::to_string(s.mode) + '/' + std::to_string(s.confirmationTimeout) + '/' +
                std::to_string(s.displayTime) + '/' + std::to_string(s.internetCheck) + '/';
    }
    return Answer(body, false);
}

// "@SERW" address CR kind "/".
Outcome WriteServer(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const std::string address = Checked(reader.Text());
    // The kind must index an existing server slot: with three slots, 0..2 pass and 3 is refused.
    const long kind = Within(reader, 0, static_cast<long>(state.onlineSettings.servers.size()) - 1);
    if (address.empty()) throw Refusal{err::BadParameter};
    state.onlineSettings.servers[static_cast<std::size_t>(kind)] = address;
    return {};
}

// "?SERW" kind "/": answered by kind "/" address CR.
Outcome ReadServer(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    FieldReader reader(cmd.fields);
    const long kind = Within(reader, 0, static_cast<long>(state.onlineSettings.servers.size()) - 1);
    return Answer("?SERW" + std::to_string(kind) + '/' +
                      state.onlineSettings.servers[static_cast<std::size_t>(kind)] + '\r',
                  false);
}

// "@usb" four texts CR and the flags "/".
Outcome WriteUsb(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    // Exactly four texts, then flags 0..255; state changes only after every check, including the
    // leftover-field check, has passed.
    std::array<std::string, 4> texts;
    for (std::string& text : texts) text = Checked(reader.Text());
    const long flags = Within(reader, 0, 0xFF);
    if (!reader.Empty()) throw Refusal{err::BadParameterCount};
    state.onlineSettings.usb = texts;
    state.onlineSettings.usbFlags = flags;
    return {};
}

Outcome ReadUsb(PrinterState& state, const Command&) {
    RequireOnlineModel(state);
    std::string body = "?usb";
    // Each text ends with CR, and the flags follow with a closing '/'.
    for (const std::string& text : state.onlineSettings.usb) body += text + '\r';
    return Answer(body + std::to_string(state.onlineSettings.usbFlags) + '/', false);
}

// Needs exactly 17 characters: positions where i % 3 == 2 (2, 5, 8, 11, 14) must be ':' and all
// others hex digits of either case, so "00:1a:2B:3c:4D:5e" passes.
bool IsMac(const std::string& text) {
    if (text.size() != 17) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (i % 3 == 2 ? c != ':' : !std::isxdigit(c)) return false;
    }
    return true;
}

// "$u" address "/": the MAC address of the wired interface, "XX:XX:XX:XX:XX:XX".
Outcome WriteMac(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const std::string mac = reader.Number();
    if (!reader.Empty() || !cmd.params.empty()) throw Refusal{err::BadParameterCount};
    if (!IsMac(mac)) throw Refusal{err::BadParameter};
    // Only the first wired interface takes the address. With no wired interface the command still
    // succeeds but nothing changes.
    for (NetworkInterface& i : state.device.interfaces) {
        if (!i.wireless) {
            i.mac = mac;
            break;
        }
    }
    return {};
}

}  // namespace

void RegisterOnlineSettings(PrinterModel& model) {
    model.Register("$u", WriteMac);
    model.Register("@EPAR", WriteEReceipt);
    model.Register("?EPAR", ReadEReceipt);
    model.Register("@SERW", WriteServer);
    model.Register("?SERW", ReadServer);
    model.Register("@usb", WriteUsb);
    model.Register("?usb", ReadUsb);
}

}  // namespace fpsim
