/*
 * Registers the 24 frame types of this group, each by a name string that the factories can later
 * use to create it.
 */
#include "operations/frame_pages.h"
#include "operations/frames/outside/config_frames.h"
#include "operations/frames/outside/discount_server_frames.h"
#include "operations/frames/outside/power_off_frame.h"
#include "operations/frames/outside/taxi_frames.h"
#include "operations/frames/outside/ticket_frames.h"

namespace fpservice {

// Each name is spelled exactly like its class, including "TTicketReprtsFrame", so a lookup must
// use that same spelling.
void AddOutsideFrames(FrameFactories& factories) {
    // Configuration frames.
    AddFrame<TNonFiscalPrintoutsOptionsFrame>(factories, "TNonFiscalPrintoutsOptionsFrame");
    AddFrame<TDescriptorsFrame>(factories, "TDescriptorsFrame");
    AddFrame<TDrugOrderFrame>(factories, "TDrugOrderFrame");
    AddFrame<TNetworkSettingsFrame>(factories, "TNetworkSettingsFrame");
    // Concession, ticket and ticket-report frames.
    AddFrame<TConcessionsFrame>(factories, "TConcessionsFrame");
    AddFrame<TConcessionGroupsFrame>(factories, "TConcessionGroupsFrame");
    AddFrame<TTicketLineFrame>(factories, "TTicketLineFrame");
    AddFrame<TAdditionalTicketInformationsFrame>(factories, "TAdditionalTicketInformationsFrame");
    AddFrame<TTicketItemClosureFrame>(factories, "TTicketItemClosureFrame");
    AddFrame<TTicketReprtsFrame>(factories, "TTicketReprtsFrame");
    AddFrame<TConcessionsInfoFrame>(factories, "TConcessionsInfoFrame");
    AddFrame<TConcessionInfoFrame>(factories, "TConcessionInfoFrame");
    AddFrame<TConcessionGroupsInfoFrame>(factories, "TConcessionGroupsInfoFrame");
    AddFrame<TDailyReportConcessionsInfoFrame>(factories, "TDailyReportConcessionsInfoFrame");
    AddFrame<TDailyReportsConcessionsInfoFrame>(factories, "TDailyReportsConcessionsInfoFrame");
    // Discount-server frames.
    AddFrame<TSetDiscountFromRADFrame>(factories, "TSetDiscountFromRADFrame");
    AddFrame<TDiscountRuleFrame>(factories, "TDiscountRuleFrame");
    AddFrame<TCheckEANFrame>(factories, "TCheckEANFrame");
    AddFrame<TResetDiscountsTableFrame>(factories, "TResetDiscountsTableFrame");
    // The power-off frame, followed by the four taxi receipt frames.
    AddFrame<TAutoPowerOffFrame>(factories, "TAutoPowerOffFrame");
    AddFrame<TTaxiReceiptOpenFrame>(factories, "TTaxiReceiptOpenFrame");
    AddFrame<TTaxiReceiptLinesFrame>(factories, "TTaxiReceiptLinesFrame");
    AddFrame<TTaxiReceiptCloseFrame>(factories, "TTaxiReceiptCloseFrame");
    AddFrame<TTaxiReceiptCancelFrame>(factories, "TTaxiReceiptCancelFrame");
}

}  // namespace fpservice
