#include "shell/port_properties.h"

#include "shell/hub_properties_dialog.h"
#include "links/hub_client.h"
#include "shell/port_settings_dialog.h"
#include "engine/tfs115.h"

namespace fpservice {

void ShowPortProperties(fp::TFS115& engine, bool isPC2, TAXOCommHubPropForm& hubDialog,
                        QWidget* parent) {
    const std::string& name = isPC2 ? engine.PC2PortName : engine.PortName;
    if (fp::IsHubPortName(name)) {
        if (!hubDialog.Ask(static_cast<int>(engine.ProtocolKind))) return;
        engine.HubStandardTimeout = hubDialog.StandardTimeout();
        engine.HubTestTimeout = hubDialog.TestTimeout();
        engine.HubTimeout = engine.HubStandardTimeout;
        return;
    }
    TPortSettingsDlg dialog(isPC2 ? engine.PC2COMPort() : engine.COMPort(), parent);
    dialog.Ask();
}

}  // namespace fpservice
