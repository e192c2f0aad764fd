#pragma once

#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

// One-line answers of the control socket about the printer.
// "state: mode=idle error=0 receipts=1 invoices=0 cancelled=0 cash=103.50 A=3.50 .. G=0.00
//  records=0 last-record=2025-01-02 printouts=2 drawer=0 beeps=0 error-mode=0 paper=in
//  cover=closed"
std::string StateSummary(const PrinterState& state);
// "records: none" or "records: 1 2025-03-14 receipts=1 invoices=0 cancelled=0 A=3.50 .. G=0.00;
//  2 ..." (numbered from 1, "; " between records).
std::string RecordsSummary(const PrinterState& state);
// "slots: none" or "slots: graphic 1 10x3 crc=1A2B3C4D; file logo.bin 25000 crc=..."
std::string SlotsSummary(const PrinterState& state);

}  // namespace fpsim
