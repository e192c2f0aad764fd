#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fp {
class IniFile;
}

namespace fpdemo {

// The fields of the port configuration string editor, as texts.
struct PortConfigForm {
    enum Connection { Serial = 0, Tcp = 1, Hub = 2 };
    int connection = Serial;

    std::vector<std::string> serialPorts = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6"};
    std::string portName;
    std::string dataBits = "8";
    std::string speed = "9600";
    std::string parity = "None";
    std::string stopBits = "1";
    std::string flowControl = "None";
    std::string readTimeout = "40000";
    std::string writeTimeout = "500";
    bool useReadBuffer = true;

    std::string host;
    std::string port = "5002";
    std::string connectionTimeout = "20000";
    std::string tcpTimeout = "10000";

    std::string channelId = "1";
    std::string channelName;
    std::string linkName;
    std::string hubTimeout = "10000";
    bool master = true;
};

// The lists of the dialog, in their order.
const std::vector<std::string>& ConnectionNames();
const std::vector<std::string>& DataBitsList();
const std::vector<std::string>& SpeedList();
const std::vector<std::string>& ParityList();
const std::vector<std::string>& StopBitsList();
const std::vector<std::string>& FlowControlList();

// SelectComboFromConfig: the entry equal to the looked-up value (letter case ignored), or for
// parity the first entry starting with its first letter; else the same for the default;
// else the first entry ("" for an empty list).
std::string SelectFromConfig(const std::vector<std::string>& list, const std::string& config,
                             const std::string& key, const std::string& fallback,
                             bool byFirstLetter = false);

// SetPortConfigString: fills the form from a string; `serialPorts` is the system's port list
// (kept as it is when empty).
void SetPortConfigString(PortConfigForm& form, const std::string& config,
                         const std::vector<std::string>& serialPorts);
// GetPortConfigString: the string of the chosen connection type.
std::string GetPortConfigString(const PortConfigForm& form);

// The caption of the first field whose value would break the string (";", "|" or "="), or
// nullopt when every field of the chosen connection type can be written.
std::optional<std::string> FieldBreakingString(const PortConfigForm& form);

// The dialog's stored values: written by name; read back only into the fields whose keys the
// string being edited does not carry.
void StorePortConfigForm(const PortConfigForm& form, fp::IniFile& ini, const std::string& section);
void ApplyStoredPortConfigForm(PortConfigForm& form, const fp::IniFile& ini,
                               const std::string& section, const std::string& config);

}  // namespace fpdemo
