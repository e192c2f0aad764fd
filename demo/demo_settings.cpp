#include "demo/demo_settings.h"

#include <cstdlib>
#include <filesystem>

#include "demo/ini_file.h"

namespace fpdemo {

const std::vector<std::string>& PrinterDrivers() {
    static const std::vector<std::string> drivers = {
        "TALMOR PL 1.0",        "TALMOR VE 1.0",        "RUMEL RO 1.0",    "TALMOR PL 2.0",
        "TALMOR PL 3.0",        "KASPIR PL 1.0",        "KASPIR PL APT",   "LUDRIC MKI 1.0",
        "LUDRIC PL 2.0",        "FOLMIR PL 1.0",        "ORVELL E PL 1.0", "ORVELL E SQ 1.0",
        "ORVELL E PL 2.0",      "TRIVEL E PL 1.0",      "GILMAR E HU 1.0", "TRIVEL E PL 2.0",
        "TRIVEL ONLINE PL 1.0", "TRIVEL ONLINE PL 2.0",
    };
    return drivers;
}

int DriverIndex(const std::string& name) {
    const auto& drivers = PrinterDrivers();
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        if (drivers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string VendorConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.config";
    }
    return base + "/Vormena";
}

std::string ProgramDataFolder() {
    const std::string folder = VendorConfigFolder() + "/fpdemo";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string SettingsFileName() {
    return ProgramDataFolder() + "/fpdemo.ini";
}

std::string PortEditorSettingsFileName() {
    return VendorConfigFolder() + "/fpdemo.ini";
}

StoredSettings ReadStoredSettings(const std::string& fileName, const StoredSettings& defaults) {
    const IniFile ini = IniFile::Load(fileName);
    const char* s = kSettingsSection;
    StoredSettings out = defaults;
    if (ini.HasKey(s, "Width") && ini.HasKey(s, "Height")) {
        out.hasPlacement = true;
        out.left = static_cast<int>(ini.ReadInteger(s, "Left", 0));
        out.top = static_cast<int>(ini.ReadInteger(s, "Top", 0));
        out.width = static_cast<int>(ini.ReadInteger(s, "Width", 0));
        out.height = static_cast<int>(ini.ReadInteger(s, "Height", 0));
        out.maximized = ini.ReadBool(s, "Maximized", false);
    }
    out.logFolderName = ini.ReadString(s, "LogFolderName", defaults.logFolderName);
    out.logTransmission = ini.ReadBool(s, "LogTransmission", defaults.logTransmission);
    out.portConfigString = ini.ReadString(s, "PortConfigString", defaults.portConfigString);
    const long driver = ini.ReadInteger(s, "PrinterDriver", defaults.driverIndex);
    out.driverIndex = driver >= -1 && driver < static_cast<long>(PrinterDrivers().size())
                          ? static_cast<int>(driver)
                          : defaults.driverIndex;
    out.treeWidth = static_cast<int>(ini.ReadInteger(s, "CommandsTreeWidth", defaults.treeWidth));
    return out;
}

bool StoreSetting(const std::string& fileName, const std::string& key, const std::string& value,
                  std::string& error) {
    IniFile ini = IniFile::Load(fileName);
    ini.WriteString(kSettingsSection, key, value);
    return ini.Save(fileName, error);
}

bool StoreSettings(const std::string& fileName, const StoredSettings& v, std::string& error) {
    IniFile ini = IniFile::Load(fileName);
    const char* s = kSettingsSection;
    if (v.hasPlacement) {
        ini.WriteInteger(s, "Left", v.left);
        ini.WriteInteger(s, "Top", v.top);
        ini.WriteInteger(s, "Width", v.width);
        ini.WriteInteger(s, "Height", v.height);
        ini.WriteBool(s, "Maximized", v.maximized);
    }
    ini.WriteString(s, "LogFolderName", v.logFolderName);
    ini.WriteBool(s, "LogTransmission", v.logTransmission);
    ini.WriteString(s, "PortConfigString", v.portConfigString);
    ini.WriteInteger(s, "PrinterDriver", v.driverIndex);
    ini.WriteInteger(s, "CommandsTreeWidth", v.treeWidth);
    return ini.Save(fileName, error);
}

}  // namespace fpdemo
