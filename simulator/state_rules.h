#pragma once

#include "simulator/printer_state.h"

namespace fpsim {

// What a command needs the printer to be doing.
enum class Need {
    Idle,           // reports, cash, clock, rates: nothing open
    Begin,          // opening a document
    Item,           // sale lines and deposits: a receipt, invoice or pharmacy receipt
    PharmacyItem,   // pharmacy lines: a pharmacy receipt
    End,            // closing: a receipt, invoice or pharmacy receipt
    ReceiptEnd,     // closing with payment forms: a receipt
    NonFiscalLine,  // lines and end of a non-fiscal printout
    ReceiptItem,    // payment forms, advances, transaction ids: an open receipt
    ReceiptFooter,  // additional footer lines: a receipt, before or after its fiscal part
    Finalize,       // the end of a receipt whose fiscal part is closed
};

// The error a command with this need gets in this mode; 0 when it may run.
int RefusalFor(Mode mode, Need need);
// Throws the refusal when the command may not run now.
void Require(const PrinterState& state, Need need);

const char* ModeName(Mode mode);

}  // namespace fpsim
