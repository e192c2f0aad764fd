/*
 * Finds, reads and writes the demo window's settings file. Paths follow the XDG config convention
 * under a vendor folder. Reads lay the file over defaults the caller gives. Each store loads the
 * file afresh, changes keys in the one settings section and saves it, turning an fp::Error from
 * the ini layer into one that names the file. Booleans are kept as TRUE/FALSE text, and the driver
 * is kept as its index in the fixed driver list.
 */
#include "demo/demo_settings.h"

#include <cstdlib>
#include <filesystem>

#include "core/errors.h"
#include "core/ini_file.h"

namespace fpdemo {

const std::vector<std::string>& PrinterDrivers() {
    static const std::vector<std::string> drivers = {
        "TALMOR PL 1.0",        "TALMOR VE 1.0",        "RUMEL RO 1.0",    "TALMOR PL 2.0",
        "TALMOR PL 3.0",        "KASPIR PL 1.0",        "KASPIR PL APT",   "LUDRIC MKI 1.0",
        "LUDRIC PL 2.0",        "FOLMIR PL 1.0",        "ORVELL E PL 1.0", "ORVELL E SQ 1.0",
        "ORVELL E PL 2.0",      "TRIVEL E PL 1.0",      "GILMAR E HU 1.0", "TRIVEL E PL 2.0",
        "TRIVEL ONLINE PL 1.0", "TRIVEL ONLINE PL 2.0",
    };
    // Built once on first call; the stored driver is a position in this list, so its order is part
    // of the settings file format.
    return drivers;
}

int DriverIndex(const std::string& name) {
    const auto& drivers = PrinterDrivers();
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        if (drivers[i] == name) return static_cast<int>(i);
    }
    // -1 for an unknown name, which a combo box takes as no current item.
    return -1;
}

std::string VendorConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // An empty XDG_CONFIG_HOME counts as unset; without HOME the base becomes "./.config",
    // relative to the working directory.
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
    // Failure is not reported here; a folder that cannot be made only shows up when the settings
    // file is read or written.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string SettingsFileName() {
    return ProgramDataFolder() + "/fpdemo.ini";
}

std::string PortEditorSettingsFileName() {
    // Lies directly in the vendor folder, one level above SettingsFileName, and unlike it creates
    // no folder.
    return VendorConfigFolder() + "/fpdemo.ini";
}

fp::IniFile LoadSettingsFile(const std::string& fileName) {
    try {
        return fp::IniFile(fileName);
    } catch (const fp::Error&) {
        // Any library error is replaced by one that names the file, so the window's warning says
        // which file failed.
        throw fp::Error("Cannot read the settings file " + fileName);
    }
}

void SaveSettingsFile(const fp::IniFile& ini) {
    try {
        ini.Save();
    } catch (const fp::Error&) {
        throw fp::Error("Cannot write the settings file " + ini.Path());
    }
}

bool ReadTextBool(const fp::IniFile& ini, std::string_view section, std::string_view key,
                  bool fallback) {
    // A missing key reads as empty text and ends at the fallback.
    const std::string value = ini.ReadString(section, key, {});
    for (const char* yes : {"TRUE", "YES", "Y"}) {
        if (fp::SameIniName(value, yes)) return true;
    }
    for (const char* no : {"FALSE", "NO", "N"}) {
        if (fp::SameIniName(value, no)) return false;
    }
    return fallback;
}

void WriteTextBool(fp::IniFile& ini, std::string_view section, std::string_view key, bool value) {
    ini.WriteString(section, key, value ? "TRUE" : "FALSE");
}

StoredSettings ReadStoredSettings(const std::string& fileName, const StoredSettings& defaults) {
    const fp::IniFile ini = LoadSettingsFile(fileName);
    const char* s = kSettingsSection;
    StoredSettings out = defaults;
    // Placement is taken only when both Width and Height exist; then a missing Left or Top reads
    // as 0 and a missing Maximized as false, not as the defaults.
    if (ini.ValueExists(s, "Width") && ini.ValueExists(s, "Height")) {
        out.hasPlacement = true;
        out.left = static_cast<int>(ini.ReadInteger(s, "Left", 0));
        out.top = static_cast<int>(ini.ReadInteger(s, "Top", 0));
        out.width = static_cast<int>(ini.ReadInteger(s, "Width", 0));
        out.height = static_cast<int>(ini.ReadInteger(s, "Height", 0));
        out.maximized = ReadTextBool(ini, s, "Maximized", false);
    }
    out.logFolderName = ini.ReadString(s, "LogFolderName", defaults.logFolderName);
    out.logTransmission = ReadTextBool(ini, s, "LogTransmission", defaults.logTransmission);
    out.portConfigString = ini.ReadString(s, "PortConfigString", defaults.portConfigString);
    const long driver = ini.ReadInteger(s, "PrinterDriver", defaults.driverIndex);
    // An out-of-range index falls back to the default, while -1 (no driver) is kept. With 18
    // drivers, 17 is kept and 18 gives the default.
    out.driverIndex = driver >= -1 && driver < static_cast<long>(PrinterDrivers().size())
                          ? static_cast<int>(driver)
                          : defaults.driverIndex;
    // Not range-checked here; RestoreSettings ignores a width of 0 or less.
    out.treeWidth = static_cast<int>(ini.ReadInteger(s, "CommandsTreeWidth", defaults.treeWidth));
    return out;
}

void StoreSetting(const std::string& fileName, const std::string& key, const std::string& value) {
    // The file is loaded afresh, so every key other than this one keeps whatever the file holds
    // now.
    fp::IniFile ini = LoadSettingsFile(fileName);
    ini.WriteString(kSettingsSection, key, value);
    SaveSettingsFile(ini);
}

void StoreSettings(const std::string& fileName, const StoredSettings& v) {
    fp::IniFile ini = LoadSettingsFile(fileName);
    const char* s = kSettingsSection;
    // Without placement, the position already in the file is left as it is.
    if (v.hasPlacement) {
        ini.WriteInteger(s, "Left", v.left);
        ini.WriteInteger(s, "Top", v.top);
        ini.WriteInteger(s, "Width", v.width);
        ini.WriteInteger(s, "Height", v.height);
        WriteTextBool(ini, s, "Maximized", v.maximized);
    }
    ini.WriteString(s, "LogFolderName", v.logFolderName);
    WriteTextBool(ini, s, "LogTransmission", v.logTransmission);
    ini.WriteString(s, "PortConfigString", v.portConfigString);
    // Stored as the list index, not as the driver's name.
    ini.WriteInteger(s, "PrinterDriver", v.driverIndex);
    ini.WriteInteger(s, "CommandsTreeWidth", v.treeWidth);
    SaveSettingsFile(ini);
}

}  // namespace fpdemo
