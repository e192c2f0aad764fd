/*
 * Converts between a port configuration string and PortConfigForm, the texts the editor's fields
 * hold, and keeps those fields in the dialog's settings file. SetPortConfigString fills every
 * field of all three connection types from the string, matching selection fields against the fixed
 * lists. GetPortConfigString writes back only the keys of the chosen type, and FieldBreakingString
 * checks that type's free-text fields beforehand. ApplyStoredPortConfigForm must run after
 * SetPortConfigString, because SetPortConfigString assigns every field and would overwrite what
 * the stored values brought.
 */
#include "demo/port_config_form.h"

#include <algorithm>
#include <cctype>

#include "core/ini_file.h"
#include "demo/demo_settings.h"
#include "printerlib/port_config_string.h"

namespace fpdemo {

namespace {

// Compares ignoring letter case; strings of different length never match. The unsigned char casts
// keep tolower defined for bytes above 127.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Searches the whole list for an equal entry before any first-letter pass, so an exact name wins
// over an earlier entry with the same first letter. With byFirstLetter, "S" finds no equal parity
// entry and returns "Space"; "Mxyz" returns "Mark". An empty value matches nothing.
std::optional<std::string> Match(const std::vector<std::string>& list, const std::string& value,
                                 bool byFirstLetter) {
    if (value.empty()) return std::nullopt;
    for (const std::string& entry : list) {
        if (SameText(entry, value)) return entry;
    }
    if (byFirstLetter) {
        for (const std::string& entry : list) {
            if (!entry.empty() && std::toupper(static_cast<unsigned char>(entry.front())) ==
                                      std::toupper(static_cast<unsigned char>(value.front())))
                return entry;
        }
    }
    return std::nullopt;
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

// Only the two exact display texts get their own letter; "None" and anything else write "N".
// SetPortConfigString reads the letter back by its first character, so "RTS / CTS" becomes "H" and
// returns as "RTS / CTS".
std::string FlowLetter(const std::string& entry) {
    if (entry == "Xon / Xoff") return "X";
    if (entry == "RTS / CTS") return "H";
    return "N";
}

}  // namespace

// Built once on first call and returned by reference; ConnectionNames holds its entries in the
// order of the Serial, Tcp and Hub values 0, 1 and 2.
const std::vector<std::string>& ConnectionNames() {
    static const std::vector<std::string> list = {"Serial port", "TCP/IP", "AXOCommHub"};
    return list;
}
const std::vector<std::string>& DataBitsList() {
    static const std::vector<std::string> list = {"4", "5", "6", "7", "8"};
    return list;
}
const std::vector<std::string>& SpeedList() {
    static const std::vector<std::string> list = {"110",  "300",   "1200",  "2400",  "4800",
                                                  "9600", "19200", "38400", "57600", "115200"};
    return list;
}
const std::vector<std::string>& ParityList() {
    static const std::vector<std::string> list = {"None", "Odd", "Even", "Space", "Mark"};
    return list;
}
const std::vector<std::string>& StopBitsList() {
    static const std::vector<std::string> list = {"1", "2"};
    return list;
}
const std::vector<std::string>& FlowControlList() {
    static const std::vector<std::string> list = {"Xon / Xoff", "RTS / CTS", "None"};
    return list;
}

// Example: with key "Speed" and the string carrying 9601, nothing matches, so the fallback "9600"
// is matched instead; with no usable fallback either, the first entry is taken. For the port name
// the fallback is empty, so a string without a listed port selects the first listed port.
std::string SelectFromConfig(const std::vector<std::string>& list, const std::string& config,
                             const std::string& key, const std::string& fallback,
                             bool byFirstLetter) {
    if (auto found = Match(list, fplib::LookupConfigValue(config, key), byFirstLetter))
        return *found;
    if (auto found = Match(list, fallback, byFirstLetter)) return *found;
    return list.empty() ? std::string() : list.front();
}

void SetPortConfigString(PortConfigForm& f, const std::string& config,
                         const std::vector<std::string>& serialPorts) {
    auto value = [&](const char* key, const char* fallback) {
        return fplib::LookupConfigValue(config, key, fallback);
    };
    // Any PortName other than the TCP and hub names, a missing one included, selects the serial
    // page.
    const std::string name = value("PortName", "Serial port");
    f.connection = name == fplib::kTcpPortName   ? PortConfigForm::Tcp
                   : name == fplib::kHubPortName ? PortConfigForm::Hub
                                                 : PortConfigForm::Serial;

    // An empty system list keeps the form's current list, by default its six entries.
    if (!serialPorts.empty()) f.serialPorts = serialPorts;
    f.portName = SelectFromConfig(f.serialPorts, config, "PortName", "");
    f.dataBits = SelectFromConfig(DataBitsList(), config, "DataBits", "8");
    f.speed = SelectFromConfig(SpeedList(), config, "Speed", "9600");
    // Parity is written as one letter, so it is matched by first letter: "E" selects "Even".
    f.parity = SelectFromConfig(ParityList(), config, "Parity", "N", true);
    f.stopBits = SelectFromConfig(StopBitsList(), config, "StopBits", "1");
    const std::string flow = value("FlowControl", "N");
    // The test is case-sensitive: "h", or any value not starting with H or X, shows "None".
    f.flowControl = flow.starts_with("H")   ? "RTS / CTS"
                    : flow.starts_with("X") ? "Xon / Xoff"
                                            : "None";
    f.readTimeout = value("ReadTimeout", "40000");
    f.writeTimeout = value("WriteTimeout", "50");
    // Only the exact text "1" sets the flag; "true" or "01" clear it.
    f.useReadBuffer = value("UseReadBuffer", "1") == "1";

    f.host = value("Host", "");
    f.port = value("Port", "5002");
    f.connectionTimeout = value("ConnectionTimeout", "20000");
    // The TCP and hub pages both read the one Timeout key, so a string of either type fills both.
    f.tcpTimeout = value("Timeout", "10000");

    f.channelId = value("HubChannelID", "1");
    f.channelName = value("HubChannelName", "");
    f.linkName = value("HubLinkName", "");
    f.hubTimeout = value("Timeout", "10000");
    f.master = value("ConnectToHubAsMaster", "1") == "1";
}

// Each type writes only its own keys; the serial branch is also taken for any connection value
// other than Tcp and Hub.
std::string GetPortConfigString(const PortConfigForm& f) {
    switch (f.connection) {
        case PortConfigForm::Tcp:
            return fplib::JoinConfigItems({{"PortName", fplib::kTcpPortName},
                                           {"Host", f.host},
                                           {"Port", f.port},
                                           {"ConnectionTimeout", f.connectionTimeout},
                                           {"Timeout", f.tcpTimeout}});
        case PortConfigForm::Hub:
            return fplib::JoinConfigItems({{"PortName", fplib::kHubPortName},
                                           {"HubChannelID", f.channelId},
                                           {"HubChannelName", f.channelName},
                                           {"HubLinkName", f.linkName},
                                           {"Timeout", f.hubTimeout},
                                           {"ConnectToHubAsMaster", Flag(f.master)}});
        default:
            return fplib::JoinConfigItems({{"PortName", f.portName},
                                           {"DataBits", f.dataBits},
                                           {"Speed", f.speed},
                                           {"Parity", f.parity.substr(0, 1)},
                                           {"StopBits", f.stopBits},
                                           {"FlowControl", FlowLetter(f.flowControl)},
                                           {"ReadTimeout", f.readTimeout},
                                           {"WriteTimeout", f.writeTimeout},
                                           {"UseReadBuffer", Flag(f.useReadBuffer)}});
    }
}

// Checks only the free-text fields of the chosen type, in the order listed, and returns the first
// failing caption exactly as written, trailing space included. Data bits, parity, stop bits, flow
// control and the flags are not checked.
std::optional<std::string> FieldBreakingString(const PortConfigForm& f) {
    std::vector<std::pair<const char*, const std::string*>> fields;
    switch (f.connection) {
        case PortConfigForm::Tcp:
            fields = {{"Host ", &f.host},
                      {"Port ", &f.port},
                      {"Connection timeout", &f.connectionTimeout},
                      {"Timeout ", &f.tcpTimeout}};
            break;
        case PortConfigForm::Hub:
            fields = {{"Channel ID", &f.channelId},
                      {"Channel name", &f.channelName},
                      {"Link name", &f.linkName},
                      {"Timeout ", &f.hubTimeout}};
            break;
        default:
            fields = {{"Port name", &f.portName},
                      {"Speed", &f.speed},
                      {"Read timeout", &f.readTimeout},
                      {"Write timeout", &f.writeTimeout}};
            break;
    }
    for (const auto& [caption, value] : fields) {
        if (fplib::ValueBreaksConfigString(*value)) return std::string(caption);
    }
    return std::nullopt;
}

namespace {

// A stored field: its key in the dialog's file, the string key it stands for, the field.
struct StoredText {
    const char* storedKey;
    const char* configKey;
    std::string PortConfigForm::*field;
    const std::vector<std::string>* list;  // a selection: only an entry of the list is taken
};
struct StoredFlag {
    const char* storedKey;
    const char* configKey;
    bool PortConfigForm::*field;
};

// storedKey and configKey differ only for the two timeouts: each page keeps its own stored value,
// but both answer to the string's single Timeout key, so both are skipped on reading whenever the
// string carries Timeout.
const std::vector<StoredText>& StoredTexts() {
    static const std::vector<StoredText> fields = {
        {"PortName", "PortName", &PortConfigForm::portName, nullptr},
        {"DataBits", "DataBits", &PortConfigForm::dataBits, &DataBitsList()},
        {"Speed", "Speed", &PortConfigForm::speed, &SpeedList()},
        {"Parity", "Parity", &PortConfigForm::parity, &ParityList()},
        {"StopBits", "StopBits", &PortConfigForm::stopBits, &StopBitsList()},
        {"FlowControl", "FlowControl", &PortConfigForm::flowControl, &FlowControlList()},
        {"ReadTimeout", "ReadTimeout", &PortConfigForm::readTimeout, nullptr},
        {"WriteTimeout", "WriteTimeout", &PortConfigForm::writeTimeout, nullptr},
        {"Host", "Host", &PortConfigForm::host, nullptr},
        {"Port", "Port", &PortConfigForm::port, nullptr},
        {"ConnectionTimeout", "ConnectionTimeout", &PortConfigForm::connectionTimeout, nullptr},
        {"TcpTimeout", "Timeout", &PortConfigForm::tcpTimeout, nullptr},
        {"HubChannelID", "HubChannelID", &PortConfigForm::channelId, nullptr},
        {"HubChannelName", "HubChannelName", &PortConfigForm::channelName, nullptr},
        {"HubLinkName", "HubLinkName", &PortConfigForm::linkName, nullptr},
        {"HubTimeout", "Timeout", &PortConfigForm::hubTimeout, nullptr},
    };
    return fields;
}

const std::vector<StoredFlag>& StoredFlags() {
    static const std::vector<StoredFlag> flags = {
        {"UseReadBuffer", "UseReadBuffer", &PortConfigForm::useReadBuffer},
        {"ConnectToHubAsMaster", "ConnectToHubAsMaster", &PortConfigForm::master},
    };
    return flags;
}

}  // namespace

// Writes every field of all three types, whatever the chosen connection, so values typed on one
// page survive using another.
void StorePortConfigForm(const PortConfigForm& form, fp::IniFile& ini, const std::string& section) {
    for (const StoredText& t : StoredTexts()) ini.WriteString(section, t.storedKey, form.*t.field);
    for (const StoredFlag& f : StoredFlags())
        WriteTextBool(ini, section, f.storedKey, form.*f.field);
}

void ApplyStoredPortConfigForm(PortConfigForm& form, const fp::IniFile& ini,
                               const std::string& section, const std::string& config) {
    // A key present with an empty value counts as absent here, so a stored value may fill it.
    auto stringHas = [&](const char* key) {
        return !fplib::LookupConfigValue(config, key).empty();
    };
    for (const StoredText& t : StoredTexts()) {
        // The string's own values win; a stored value only fills keys the string leaves out, such
        // as Host when a serial string is edited.
        if (stringHas(t.configKey) || !ini.ValueExists(section, t.storedKey)) continue;
        const std::string value = ini.ReadString(section, t.storedKey, "");
        // Example: a stored Speed of 19200 is taken, while one of 12345 is not in SpeedList, and
        // the form keeps what SetPortConfigString chose.
        if (t.list && std::find(t.list->begin(), t.list->end(), value) == t.list->end()) continue;
        // A stored port name must be one of the form's serial ports: a saved COM9 is dropped when
        // the list holds only COM1 to COM4.
        if (t.field == &PortConfigForm::portName &&
            std::find(form.serialPorts.begin(), form.serialPorts.end(), value) ==
                form.serialPorts.end())
            continue;
        form.*t.field = value;
    }
    for (const StoredFlag& f : StoredFlags()) {
        if (stringHas(f.configKey) || !ini.ValueExists(section, f.storedKey)) continue;
        form.*f.field = ReadTextBool(ini, section, f.storedKey, form.*f.field);
    }
}

}  // namespace fpdemo
