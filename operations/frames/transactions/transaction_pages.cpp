#include "operations/frame_pages.h"
#include "operations/frames/transactions/closing_frames.h"
#include "operations/frames/transactions/payment_frames.h"
#include "operations/frames/transactions/receipt_extra_frames.h"
#include "operations/frames/transactions/receipt_lines_frames.h"
#include "operations/frames/transactions/receipt_open_frames.h"

namespace fpservice {

void AddTransactionFrames(FrameFactories& factories) {
    AddFrame<TReceiptOpenFrame>(factories, 7);
    AddFrame<TReceiptLinesFrame>(factories, 8);
    AddFrame<TReceiptCancelFrame>(factories, 9);
    AddFrame<TTransactionEnd1Frame>(factories, 10);
    AddFrame<TTransactionEnd3Frame>(factories, 11);
    AddFrame<TDepositsFrame>(factories, 29);
    AddFrame<TPaymentFormsFrame>(factories, 46);
    AddFrame<TReceiptAdditionalLinesFrame>(factories, 65);
    AddFrame<TSingleLineReceiptFrame>(factories, 77);
    AddFrame<TInvoiceOpenFrame>(factories, 95);
    AddFrame<TInvoiceOptionsFrame>(factories, 96);
    AddFrame<TAdvanceFrame>(factories, 118);
    AddFrame<TPharmacyReceiptLinesFrame>(factories, 139);
    AddFrame<TTransactionIdFrame>(factories, 160);
    AddFrame<TPaymentFormsWithAuthorizationFrame>(factories, 171);
}

}  // namespace fpservice
