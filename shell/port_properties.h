#pragma once

#include "core/link_id.h"

class QWidget;

namespace fp {
class TFS115;
}

namespace fpservice {

class TAXOCommHubPropForm;

// The properties of the main or PC2 link: the hub dialog for a hub channel (its time-outs go
// to the engine), else the serial port's line settings.
void ShowPortProperties(fp::TFS115& engine, fp::LinkId link, TAXOCommHubPropForm& hubDialog,
                        QWidget* parent);

}  // namespace fpservice
