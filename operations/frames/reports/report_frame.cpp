#include "operations/frames/reports/report_frame.h"

#include "operations/frames/cash/frame_form.h"

namespace fpservice {

void TReportFrame::SaveSettings(fp::IniFile& settings) {
    SaveControls(this, settings, SettingsSection());
}

void TReportFrame::LoadSettings(fp::IniFile& settings) {
    LoadControls(this, settings, SettingsSection());
    ControlsLoaded();
}

}  // namespace fpservice
