/*
 * Registers each report frame type in the frame factory table, under a string key that spells out
 * its class name.
 */
#include "operations/frame_pages.h"
#include "operations/frames/reports/events_report_frame.h"
#include "operations/frames/reports/nonfiscal_printouts_frame.h"
#include "operations/frames/reports/periodical_reports_frame.h"
#include "operations/frames/reports/service_inspection_frames.h"
#include "operations/frames/reports/shift_report_frames.h"

namespace fpservice {

// Each call ties one string key to constructing that type, so the eight report pages can be
// created by name.
void AddReportFrames(FrameFactories& factories) {
    AddFrame<TShiftReport3Frame>(factories, "TShiftReport3Frame");
    AddFrame<TShiftReportFrame>(factories, "TShiftReportFrame");
    AddFrame<TPeriodicalReportsFrame>(factories, "TPeriodicalReportsFrame");
    AddFrame<TDailyReportFrame>(factories, "TDailyReportFrame");
    AddFrame<TNonFiscalPrintoutsFrame>(factories, "TNonFiscalPrintoutsFrame");
    AddFrame<TEventsReportFrame>(factories, "TEventsReportFrame");
    AddFrame<TServiceInspectionConfirmationFrame>(factories, "TServiceInspectionConfirmationFrame");
    AddFrame<TServiceInspectionReportFrame>(factories, "TServiceInspectionReportFrame");
}

}  // namespace fpservice
