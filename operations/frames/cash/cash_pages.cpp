/*
 * Registers the cash and cashier frames in the factory table, each under a string that repeats its
 * class name: the paid-in and paid-out frames, the till cash printout and eight cashier frames.
 * There is one AddFrame call per type, eleven in all.
 */
#include "operations/frame_pages.h"
#include "operations/frames/cash/cash_frames.h"
#include "operations/frames/cash/cashier_frames.h"

namespace fpservice {

void AddCashFrames(FrameFactories& factories) {
    AddFrame<TContributionFrame>(factories, "TContributionFrame");
    AddFrame<TDisbursementFrame>(factories, "TDisbursementFrame");
    AddFrame<TCashFrame>(factories, "TCashFrame");
    AddFrame<TCashierLoginFrame>(factories, "TCashierLoginFrame");
    AddFrame<TCashierLogoutFrame>(factories, "TCashierLogoutFrame");
    AddFrame<TCashierStatusFrame>(factories, "TCashierStatusFrame");
    AddFrame<TCashierPasswordChangeFrame>(factories, "TCashierPasswordChangeFrame");
    AddFrame<TCashierAddToListFrame>(factories, "TCashierAddToListFrame");
    AddFrame<TCashierRemoveFromListFrame>(factories, "TCashierRemoveFromListFrame");
    AddFrame<TCashiersListRemoveFrame>(factories, "TCashiersListRemoveFrame");
    AddFrame<TCashiersReadFrame>(factories, "TCashiersReadFrame");
}

}  // namespace fpservice
