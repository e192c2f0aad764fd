#include "operations/frame_pages.h"
#include "operations/frames/cash/cash_frames.h"
#include "operations/frames/cash/cashier_frames.h"

namespace fpservice {

void AddCashFrames(FrameFactories& factories) {
    auto add = [&factories]<typename Frame>(int tag) {
        factories[tag] = [](QWidget* parent) -> TBasicFrame* { return new Frame(parent); };
    };
    add.operator()<TContributionFrame>(12);
    add.operator()<TDisbursementFrame>(13);
    add.operator()<TCashFrame>(14);
    add.operator()<TCashierLoginFrame>(33);
    add.operator()<TCashierLogoutFrame>(34);
    add.operator()<TCashierStatusFrame>(127);
    add.operator()<TCashierPasswordChangeFrame>(167);
    add.operator()<TCashierAddToListFrame>(168);
    add.operator()<TCashierRemoveFromListFrame>(169);
    add.operator()<TCashiersListRemoveFrame>(170);
    add.operator()<TCashiersReadFrame>(172);
}

}  // namespace fpservice
