#include "shell/settings_paths.h"

#include <QDir>

namespace fpservice {

QString SettingsFolder() {
    // Same rule as the port registry: a relative XDG_CONFIG_HOME is ignored.
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Vormena/Talmor");
}

QString SettingsFilePath() {
    return SettingsFolder() + QStringLiteral("/ZE115Dg.Ini");
}

}  // namespace fpservice
