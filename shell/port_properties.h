#pragma once

class QWidget;

namespace fp {
class TFS115;
}

namespace fpservice {

class TAXOCommHubPropForm;

// The properties of the main or PC2 link: the hub dialog for a hub channel (its time-outs go
// to the engine), else the serial port's line settings.
void ShowPortProperties(fp::TFS115& engine, bool isPC2, TAXOCommHubPropForm& hubDialog,
                        QWidget* parent);

}  // namespace fpservice
