#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fp {
class IniFile;
}

namespace fpdemo {

// The 18 printer drivers of the driver list, in list order.
const std::vector<std::string>& PrinterDrivers();
// The list index of a driver name, or -1.
int DriverIndex(const std::string& name);

// The start-up default of the port text.
inline constexpr const char* kDefaultPortConfigString =
    "PortName=COM1;DataBits=8;Speed=9600;Parity=N;StopBits=1;FlowControl=N;ReadTimeout=5000;"
    "WriteTimeout=500;UseReadBuffer=1";

// $XDG_CONFIG_HOME (or ~/.config) + "/Vormena".
std::string VendorConfigFolder();
// The program's data folder, VendorConfigFolder() + "/fpdemo"; created when asked for.
std::string ProgramDataFolder();
// The window's settings file in the data folder.
std::string SettingsFileName();
// The port editor's own file, where Windows kept it next to the program.
std::string PortEditorSettingsFileName();

// What the window keeps in its settings file (section "AXOFiscalPrinterLibTest").
struct StoredSettings {
    bool hasPlacement = false;
    int left = 0, top = 0, width = 0, height = 0;
    bool maximized = false;
    std::string logFolderName;
    bool logTransmission = true;
    std::string portConfigString;
    int driverIndex = -1;
    int treeWidth = 0;
};

inline constexpr const char* kSettingsSection = "AXOFiscalPrinterLibTest";

// Reads the file over the given defaults: a key that is missing keeps its default. Throws
// fp::Error when the file is there but cannot be read.
StoredSettings ReadStoredSettings(const std::string& fileName, const StoredSettings& defaults);
// Writes one value at once (the file is re-read first). Both replace the file in one step and
// throw fp::Error, naming the file, when it cannot be read or written.
void StoreSetting(const std::string& fileName, const std::string& key, const std::string& value);
void StoreSettings(const std::string& fileName, const StoredSettings& settings);

// The settings file as fpdemo's messages name its failures.
fp::IniFile LoadSettingsFile(const std::string& fileName);
void SaveSettingsFile(const fp::IniFile& ini);

// Booleans as the settings files hold them: written "TRUE" or "FALSE"; "TRUE", "YES", "Y",
// "FALSE", "NO" and "N" read in any letter case, anything else gives the fallback.
bool ReadTextBool(const fp::IniFile& ini, std::string_view section, std::string_view key,
                  bool fallback);
void WriteTextBool(fp::IniFile& ini, std::string_view section, std::string_view key, bool value);

}  // namespace fpdemo
