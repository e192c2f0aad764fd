#pragma once

#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

// The record of the receipt being printed; nothing when no receipt is open.
LastReceipt* OpenReceipt(PrinterState& state);
// A receipt has begun: the record starts afresh.
void StartReceipt(PrinterState& state, std::string buyerNip);
// A deposit of the open receipt, if one is open. `gross` is negative for deposits returned.
void RecordDeposit(PrinterState& state, std::string code, std::string quantity, fp::Money gross);

// The "?l" reply of record `index` of the kind: 0, 4, 6 the summary (versions 0, 1, 2),
// 1 and 5 the lines, 2 the deposits, 3 the payment forms, 7 and 8 the card transaction.
// Past the last record, or for an unknown kind, just the kind and "?l".
std::string LastReceiptReplyBody(const PrinterState& state, long kind, long index);

}  // namespace fpsim
