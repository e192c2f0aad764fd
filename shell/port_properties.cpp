#include "port_properties.h"

#include "hub_properties_dialog.h"
#include "port_list.h"
#include "port_settings_dialog.h"
#include "tfs115.h"

namespace fpservice {

void ShowPortProperties(fp::TFS115& engine, bool isPC2, TAXOCommHubPropForm& hubDialog,
                        QWidget* parent) {
    const std::string& name = isPC2 ? engine.PC2PortName : engine.PortName;
    if (IsHubName(name)) {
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
