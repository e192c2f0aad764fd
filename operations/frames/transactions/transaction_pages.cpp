#include "operations/frame_pages.h"
#include "operations/frames/transactions/closing_frames.h"
#include "operations/frames/transactions/payment_frames.h"
#include "operations/frames/transactions/receipt_extra_frames.h"
#include "operations/frames/transactions/receipt_lines_frames.h"
#include "operations/frames/transactions/receipt_open_frames.h"

namespace fpservice {

void AddTransactionFrames(FrameFactories& factories) {
    auto add = [&factories]<typename Frame>(int tag) {
        factories[tag] = [](QWidget* parent) -> TBasicFrame* { return new Frame(parent); };
    };
    add.operator()<TReceiptOpenFrame>(7);
    add.operator()<TReceiptLinesFrame>(8);
    add.operator()<TReceiptCancelFrame>(9);
    add.operator()<TTransactionEnd1Frame>(10);
    add.operator()<TTransactionEnd3Frame>(11);
    add.operator()<TDepositsFrame>(29);
    add.operator()<TPaymentFormsFrame>(46);
    add.operator()<TReceiptAdditionalLinesFrame>(65);
    add.operator()<TSingleLineReceiptFrame>(77);
    add.operator()<TInvoiceOpenFrame>(95);
    add.operator()<TInvoiceOptionsFrame>(96);
    add.operator()<TAdvanceFrame>(118);
    add.operator()<TPharmacyReceiptLinesFrame>(139);
    add.operator()<TTransactionIdFrame>(160);
    add.operator()<TPaymentFormsWithAuthorizationFrame>(171);
}

}  // namespace fpservice
