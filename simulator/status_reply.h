#pragma once

#include <chrono>
#include <string>

#include "core/money.h"
#include "simulator/printer_state.h"

namespace fpsim {

enum class StatusForm {
    Plain,   // "#s": version 1, six rates, Z totalizer, no checksum
    Long,    // "22#s": version 2, six rates, checksum
    Long7,   // "23#s": version 2, seven rates, checksum
    Legacy,  // "#u": as "#s" with the codes 98.99 (unused) and 99.99 (exempt)
    Euro,    // "99#s": as "#s" with the euro till in place of the cash
};

// The status reply body, without the checksum digits.
std::string StatusReplyBody(const PrinterState& state, StatusForm form);
bool StatusHasChecksum(StatusForm form);

// "24#X": fiscalisation date; records written; records free; blocked goods; the open
// receipt's value per rate A..G. Always with a checksum.
std::string FiscalMemoryReplyBody(const PrinterState& state);
// "50#X": the last printout's number; "0" when the day's sales are not zero, else "1".
std::string LastDocumentReplyBody(const PrinterState& state);

// "@s" last error ";" last printout ";" last receipt ";" status bits in upper-case hex ";".
std::string ExtendedStatusReplyBody(const PrinterState& state);

// "1#C" then year;month;day;hour;minute; with a two-digit year.
std::string ClockReplyBody(const PrinterState& state, std::chrono::system_clock::time_point now);

}  // namespace fpsim
