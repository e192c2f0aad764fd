#include "operations/frame_pages.h"
#include "operations/frames/cash/cash_frames.h"
#include "operations/frames/cash/cashier_frames.h"

namespace fpservice {

void AddCashFrames(FrameFactories& factories) {
    AddFrame<TContributionFrame>(factories, 12);
    AddFrame<TDisbursementFrame>(factories, 13);
    AddFrame<TCashFrame>(factories, 14);
    AddFrame<TCashierLoginFrame>(factories, 33);
    AddFrame<TCashierLogoutFrame>(factories, 34);
    AddFrame<TCashierStatusFrame>(factories, 127);
    AddFrame<TCashierPasswordChangeFrame>(factories, 167);
    AddFrame<TCashierAddToListFrame>(factories, 168);
    AddFrame<TCashierRemoveFromListFrame>(factories, 169);
    AddFrame<TCashiersListRemoveFrame>(factories, 170);
    AddFrame<TCashiersReadFrame>(factories, 172);
}

}  // namespace fpservice
