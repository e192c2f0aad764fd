#include "operations/frame_pages.h"
#include "operations/frames/reports/periodical_reports_frame.h"
#include "operations/frames/reports/shift_report_frames.h"

namespace fpservice {

void AddReportFrames(FrameFactories& factories) {
    AddFrame<TShiftReport3Frame>(factories, 6);
    AddFrame<TShiftReportFrame>(factories, 16);
    AddFrame<TPeriodicalReportsFrame>(factories, 17);
    AddFrame<TDailyReportFrame>(factories, 18);
}

}  // namespace fpservice
