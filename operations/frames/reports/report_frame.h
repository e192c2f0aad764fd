#pragma once

#include "operations/frames/base/basic_frame.h"

namespace fpservice {

// A report page: sends its packets and keeps its inputs, by their code names, in its section
// of the frame settings file.
class ReportFrame : public TSendFrame {
    Q_OBJECT

public:
    explicit ReportFrame(QWidget* parent = nullptr) : TSendFrame(parent) { RememberInputs(); }

    void LoadSettings(fp::IniFile& settings) override;

protected:
    // After the inputs are loaded: the controls that depend on them follow.
    virtual void ControlsLoaded() {}
};

}  // namespace fpservice
