#include "operations/frame_pages.h"
#include "operations/frames/outside/config_frames.h"
#include "operations/frames/outside/discount_server_frames.h"
#include "operations/frames/outside/power_off_frame.h"
#include "operations/frames/outside/taxi_frames.h"
#include "operations/frames/outside/ticket_frames.h"

namespace fpservice {

void AddOutsideFrames(FrameFactories& factories) {
    AddFrame<TNonFiscalPrintoutsOptionsFrame>(factories, 19);
    AddFrame<TDescriptorsFrame>(factories, 48);
    AddFrame<TDrugOrderFrame>(factories, 53);
    AddFrame<TNetworkSettingsFrame>(factories, 85);
    AddFrame<TConcessionsFrame>(factories, 128);
    AddFrame<TConcessionGroupsFrame>(factories, 129);
    AddFrame<TTicketLineFrame>(factories, 130);
    AddFrame<TAdditionalTicketInformationsFrame>(factories, 131);
    AddFrame<TTicketItemClosureFrame>(factories, 132);
    AddFrame<TTicketReprtsFrame>(factories, 133);
    AddFrame<TConcessionsInfoFrame>(factories, 134);
    AddFrame<TConcessionInfoFrame>(factories, 135);
    AddFrame<TConcessionGroupsInfoFrame>(factories, 136);
    AddFrame<TDailyReportConcessionsInfoFrame>(factories, 137);
    AddFrame<TDailyReportsConcessionsInfoFrame>(factories, 138);
    AddFrame<TSetDiscountFromRADFrame>(factories, 146);
    AddFrame<TDiscountRuleFrame>(factories, 147);
    AddFrame<TCheckEANFrame>(factories, 148);
    AddFrame<TResetDiscountsTableFrame>(factories, 149);
    AddFrame<TAutoPowerOffFrame>(factories, 162);
    AddFrame<TTaxiReceiptOpenFrame>(factories, 163);
    AddFrame<TTaxiReceiptLinesFrame>(factories, 164);
    AddFrame<TTaxiReceiptCloseFrame>(factories, 165);
    AddFrame<TTaxiReceiptCancelFrame>(factories, 166);
}

}  // namespace fpservice
