/*
 * Registers every transaction frame type with the frame factories, each under a key that is its
 * own class name.
 */
#include "operations/frame_pages.h"
#include "operations/frames/transactions/closing_frames.h"
#include "operations/frames/transactions/payment_frames.h"
#include "operations/frames/transactions/receipt_extra_frames.h"
#include "operations/frames/transactions/receipt_lines_frames.h"
#include "operations/frames/transactions/receipt_open_frames.h"

namespace fpservice {

// Each AddFrame pairs a frame type with a string key. The key must spell the class name exactly,
// because a lookup by name finds nothing under a misspelled key.
void AddTransactionFrames(FrameFactories& factories) {
    AddFrame<TReceiptOpenFrame>(factories, "TReceiptOpenFrame");
    AddFrame<TReceiptLinesFrame>(factories, "TReceiptLinesFrame");
    AddFrame<TReceiptCancelFrame>(factories, "TReceiptCancelFrame");
    AddFrame<TTransactionEnd1Frame>(factories, "TTransactionEnd1Frame");
    AddFrame<TTransactionEnd3Frame>(factories, "TTransactionEnd3Frame");
    AddFrame<TDepositsFrame>(factories, "TDepositsFrame");
    AddFrame<TPaymentFormsFrame>(factories, "TPaymentFormsFrame");
    AddFrame<TReceiptAdditionalLinesFrame>(factories, "TReceiptAdditionalLinesFrame");
    AddFrame<TSingleLineReceiptFrame>(factories, "TSingleLineReceiptFrame");
    AddFrame<TInvoiceOpenFrame>(factories, "TInvoiceOpenFrame");
    AddFrame<TInvoiceOptionsFrame>(factories, "TInvoiceOptionsFrame");
    AddFrame<TAdvanceFrame>(factories, "TAdvanceFrame");
    AddFrame<TPharmacyReceiptLinesFrame>(factories, "TPharmacyReceiptLinesFrame");
    AddFrame<TTransactionIdFrame>(factories, "TTransactionIdFrame");
    AddFrame<TPaymentFormsWithAuthorizationFrame>(factories, "TPaymentFormsWithAuthorizationFrame");
}

}  // namespace fpservice
