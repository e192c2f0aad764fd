/*
 * Turns a port configuration string into LinkSettings and lists the system's serial ports.
 * SplitItems cuts a string at ";" or "|" and trims each piece; LookupConfigValue reads keyed items
 * from those pieces and Positional reads the form without keys. ParsePortConfigString picks the
 * keyed form as soon as any "=" appears. Number and ParityLetter throw LibraryError
 * (kErrInvalidConfig) quoting the key and the text given.
 */
#include "printerlib/port_config_string.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/text_utils.h"
#include "core/whole_number.h"
#include "links/port_registry.h"
#include "printerlib/lib_error.h"

namespace fplib {

namespace {

bool IsSeparator(char c) {
    return c == ';' || c == '|';
}

// Only a whole number from `low` to `high` passes; the message shows the item as "Key=text".
int Number(std::string_view key, const std::string& text, int low, int high) {
    const std::optional<int> value = fp::ParseWholeNumberIn(text, low, high);
    if (!value)
        throw LibraryError(kErrInvalidConfig,
                           "Invalid port configuration string: " + std::string(key) + "=" + text);
    return *value;
}

char ParityLetter(std::string_view key, const std::string& text) {
    // An empty value means no parity; only the first character counts, upper-cased, so "even"
    // gives 'E' and "x" throws.
    const char c = text.empty() ? 'N' : static_cast<char>(std::toupper(text.front()));
    if (std::string_view("NOESM").find(c) == std::string_view::npos)
        throw LibraryError(kErrInvalidConfig,
                           "Invalid port configuration string: " + std::string(key) + "=" + text);
    return c;
}

// "X", "XON/XOFF", "H", "RTS/CTS", "N", "NONE".
char FlowLetter(const std::string& text) {
    const std::string upper = fp::Upper(text);
    if (upper.starts_with("X")) return 'X';
    if (upper.starts_with("H") || upper.starts_with("RTS")) return 'H';
    return 'N';
}

std::vector<std::string> SplitItems(std::string_view config) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // The loop runs one past the end so the last piece is kept; "COM3;;8" gives "COM3", "" and
    // "8", and an empty string gives one empty item, so the result always has at least one entry.
    for (std::size_t i = 0; i <= config.size(); ++i) {
        if (i == config.size() || IsSeparator(config[i])) {
            items.emplace_back(fp::Trim(config.substr(start, i - start), fp::kControlsAndBlank));
            start = i + 1;
        }
    }
    return items;
}

bool IsCount(const std::string& text) {
    // No sign is allowed, so "9600" is a count while "COM3" and "-1" are not.
    return fp::ParseWholeNumber<long>(text, {.sign = fp::WholeNumberRules::Sign::None}).has_value();
}

// A port name, then "speed;data bits;parity;stop bits;flow control".
LinkSettings Positional(std::string_view config) {
    LinkSettings out;
    SerialLinkSettings& s = out.serial;
    // SplitItems always returns at least one item, so front() below exists.
    std::vector<std::string> items = SplitItems(config);
    // A string that starts with the speed would open whatever port the library was left
    // with, and send printer commands to a device nobody chose.
    if (items.front().empty() || IsCount(items.front()))
        throw LibraryError(kErrInvalidConfig,
                           "Invalid port configuration string: no port name (COMn or " +
                               std::string(kHubPortName) + ") before the speed");
    s.portName = items.front();
    // After the port name is removed, item(0) is the speed, item(1) the data bits, and so on.
    items.erase(items.begin());
    if (s.portName == kHubPortName) out.type = ConnectionType::Hub;
    if (s.portName == kTcpPortName)
        throw LibraryError(kErrInvalidConfig,
                           "Invalid port configuration string: no Host for TCP/IP");
    // A position left out or empty keeps the default of SerialLinkSettings.
    auto item = [&](std::size_t i) { return i < items.size() ? items[i] : std::string(); };
    if (!item(0).empty()) s.speed = Number("Speed", item(0), 1, 4000000);
    if (!item(1).empty()) s.dataBits = Number("DataBits", item(1), 5, 8);
    if (!item(2).empty()) s.parity = ParityLetter("Parity", item(2));
    if (!item(3).empty()) s.stopBits = Number("StopBits", item(3), 1, 2);
    if (!item(4).empty()) s.flowControl = FlowLetter(item(4));
    return out;
}

}  // namespace

std::string LookupConfigValue(std::string_view config, std::string_view key,
                              std::string_view fallback) {
    // Items "Key=Value", blanks allowed around "=" and the separators.
    for (const std::string& item : SplitItems(config)) {
        // Items without "=" are skipped; the first item whose trimmed key matches exactly, case
        // included, decides.
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) continue;
        if (fp::Trim(std::string_view(item).substr(0, equals), fp::kControlsAndBlank) != key)
            continue;
        const std::string value(
            fp::Trim(std::string_view(item).substr(equals + 1), fp::kControlsAndBlank));
        // For "PortName=COM3 | Speed= " and key "Speed" the value trims to empty, so `fallback` is
        // returned, not a later "Speed" item.
        return value.empty() ? std::string(fallback) : value;
    }
    return std::string(fallback);
}

std::string JoinConfigItems(const std::vector<std::pair<std::string, std::string>>& items) {
    std::string out;
    for (const auto& [key, value] : items) {
        // ";" goes only between items; values are not escaped, so one holding ";", "|" or "="
        // would split or change the string.
        if (!out.empty()) out += ';';
        out += key + "=" + value;
    }
    return out;
}

bool ValueBreaksConfigString(std::string_view value) {
    // Any of these three characters in a value would be read as a separator or a key by SplitItems
    // and LookupConfigValue.
    return value.find_first_of(";|=") != std::string_view::npos;
}

LinkSettings ParsePortConfigString(std::string_view config) {
    // Nothing to go by: guessing a port would only end in a time-out on the wrong one.
    if (fp::Trim(config, fp::kControlsAndBlank).empty())
        throw LibraryError(kErrInvalidConfig, "Invalid port configuration string: it is empty");
    LinkSettings out;
    // A single "=" anywhere selects the keyed form; only strings with none at all are read
    // positionally.
    if (config.find('=') == std::string_view::npos) return Positional(config);
    // Each lookup scans the whole string again; a key given twice takes its first value.
    auto value = [&](std::string_view key, std::string_view fallback = {}) {
        return LookupConfigValue(config, key, fallback);
    };
    // A string of items names its port: without one, a guessed serial port would be sent
    // printer commands meant for another.
    const std::string name = value("PortName");
    if (name.empty())
        throw LibraryError(kErrInvalidConfig,
                           "Invalid port configuration string: no PortName (COMn, " +
                               std::string(kTcpPortName) + " or " + std::string(kHubPortName) +
                               ")");
    if (name == kHubPortName) {
        out.type = ConnectionType::Hub;
    } else if (name == kTcpPortName) {
        out.type = ConnectionType::Tcp;
        out.tcp.host = value("Host");
        if (out.tcp.host.empty())
            throw LibraryError(kErrInvalidConfig,
                               "Invalid port configuration string: no Host for TCP/IP");
        // The range keeps the port inside the 16-bit value the link connects with.
        out.tcp.port = Number("Port", value("Port", "5002"), 1, 65535);
        out.tcp.connectionTimeout =
            Number("ConnectionTimeout", value("ConnectionTimeout", "20000"), 1, 3600000);
        // Without a Timeout item the value stays 0, which keeps the library's Timeout.
        if (const std::string t = value("Timeout"); !t.empty())
            out.tcp.timeout = Number("Timeout", t, 1, 3600000);
    } else {
        SerialLinkSettings& s = out.serial;
        s.portName = name;
        // Defaults for missing keys: 9600 baud, 8 data bits, no parity, 1 stop bit, no flow
        // control.
        s.speed = Number("Speed", value("Speed", "9600"), 1, 4000000);
        s.dataBits = Number("DataBits", value("DataBits", "8"), 5, 8);
        s.parity = ParityLetter("Parity", value("Parity", "N"));
        s.stopBits = Number("StopBits", value("StopBits", "1"), 1, 2);
        s.flowControl = FlowLetter(value("FlowControl", "N"));
        if (const std::string t = value("ReadTimeout"); !t.empty())
            s.readTimeout = Number("ReadTimeout", t, 1, 3600000);
        s.writeTimeout = Number("WriteTimeout", value("WriteTimeout", "500"), 1, 3600000);
        // Only "1" turns the buffer on when the key is given; "true" turns it off, and a missing
        // key keeps it on.
        s.useReadBuffer = value("UseReadBuffer", "1") == "1";
    }
    return out;
}

std::vector<std::string> SortSerialPorts(const std::vector<std::string>& names) {
    std::vector<std::string> rest = names;
    std::vector<std::string> sorted;
    // Each of COM1..COM256 is taken once, its first copy only; for {"COM10", "COM2", "USB"} the
    // result is COM2, COM10, USB.
    for (int n = 1; n <= 256; ++n) {
        const std::string wanted = "COM" + std::to_string(n);
        auto found = std::find(rest.begin(), rest.end(), wanted);
        if (found == rest.end()) continue;
        sorted.push_back(*found);
        rest.erase(found);
    }
    // Names that are not COM1..COM256, and second copies of those that are, follow in their given
    // order.
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    return sorted;
}

std::vector<std::string> ListSerialPorts() {
    std::vector<std::string> names;
    for (const fp::PortEntry& entry : fp::PortRegistry::Default().List()) {
        // Only names starting with "COM" are kept, each once, at the place it is first listed.
        if (entry.name.starts_with("COM") &&
            std::find(names.begin(), names.end(), entry.name) == names.end())
            names.push_back(entry.name);
    }
    return SortSerialPorts(names);
}

}  // namespace fplib
