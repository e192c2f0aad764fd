#include "operations/frame_pages.h"
#include "operations/frames/reports/events_report_frame.h"
#include "operations/frames/reports/nonfiscal_printouts_frame.h"
#include "operations/frames/reports/periodical_reports_frame.h"
#include "operations/frames/reports/service_inspection_frames.h"
#include "operations/frames/reports/shift_report_frames.h"

namespace fpservice {

void AddReportFrames(FrameFactories& factories) {
    AddFrame<TShiftReport3Frame>(factories, 6);
    AddFrame<TShiftReportFrame>(factories, 16);
    AddFrame<TPeriodicalReportsFrame>(factories, 17);
    AddFrame<TDailyReportFrame>(factories, 18);
    AddFrame<TNonFiscalPrintoutsFrame>(factories, 72);
    AddFrame<TEventsReportFrame>(factories, 119);
    AddFrame<TServiceInspectionConfirmationFrame>(factories, 120);
    AddFrame<TServiceInspectionReportFrame>(factories, 121);
}

}  // namespace fpservice
