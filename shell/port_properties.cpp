/*
 * Shows the properties of the main or PC2 link. With no link chosen it asks for one. A hub channel
 * gets the hub dialog, and its accepted time-outs go into the engine's settings. A serial link
 * gets the line settings dialog on that link's port.
 */
#include "shell/port_properties.h"

#include <QApplication>
#include <QMessageBox>

#include "engine/tfs115.h"
#include "links/hub_client.h"
#include "shell/hub_properties_dialog.h"
#include "shell/port_settings_dialog.h"
#include "shell/program_title.h"

namespace fpservice {

void ShowPortProperties(fp::TFS115& engine, fp::LinkId link, TAXOCommHubPropForm& hubDialog,
                        QWidget* parent) {
    const std::string name = engine.Settings().PortNameOf(link);
    // No link chosen: there is no device whose properties could be shown.
    if (QString::fromStdString(name).compare(QLatin1String("Brak"), Qt::CaseInsensitive) == 0) {
        QMessageBox::information(parent, ProgramTitle(), QStringLiteral("Wybierz port"));
        return;
    }
    if (fp::IsHubPortName(name)) {
        // A cancelled hub dialog leaves the engine's settings untouched.
        if (!hubDialog.Ask(static_cast<int>(engine.Settings().protocolKind))) return;
        fp::EngineSettings settings = engine.Settings();
        settings.hubStandardTimeout = hubDialog.StandardTimeout();
        settings.hubTestTimeout = hubDialog.TestTimeout();
        // The time-out in use is set to the standard one, not the test one.
        settings.hubTimeout = settings.hubStandardTimeout;
        engine.ApplySettings(settings);
        return;
    }
    // The dialog writes to the port itself, so its result is not needed here.
    PortSettingsDialog dialog(link == fp::LinkId::Second ? engine.PC2COMPort() : engine.COMPort(),
                              parent);
    dialog.Ask();
}

}  // namespace fpservice
