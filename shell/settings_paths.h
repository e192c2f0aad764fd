#pragma once

#include <QString>

namespace fpservice {

// $XDG_CONFIG_HOME/Vormena/Talmor (the program's folder below the user's settings).
QString SettingsFolder();
// "ZE115Dg.Ini" in that folder.
QString SettingsFilePath();
// The section that holds every key of the program's settings file.
inline constexpr const char* kConfigurationSection = "Configuration";

}  // namespace fpservice
