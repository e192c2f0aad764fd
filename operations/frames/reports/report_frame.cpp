/*
 * Loads the inputs through the base frame, then lets the subclass resync the controls that depend
 * on them.
 */
#include "operations/frames/reports/report_frame.h"

#include "operations/frames/base/frame_form.h"

namespace fpservice {

void ReportFrame::LoadSettings(fp::IniFile& settings) {
    TBasicFrame::LoadSettings(settings);
    ControlsLoaded();
}

}  // namespace fpservice
