#pragma once

#include <chrono>
#include <string>

#include "printer_state.h"

namespace fpsim {

enum class StatusForm {
    Plain,   // "#s": version 1, six rates, Z totalizer, no checksum
    Long,    // "22#s": version 2, six rates, checksum
    Long7,   // "23#s": version 2, seven rates, checksum
    Legacy,  // "#u": as "#s" with the codes 98.99 (unused) and 99.99 (exempt)
};

// The status reply body, without the checksum digits.
std::string StatusReplyBody(const PrinterState& state, StatusForm form);
bool StatusHasChecksum(StatusForm form);

// Amount with two decimals, "1234.50".
std::string FormatMoney(Money amount);

// "1#C" then year;month;day;hour;minute; with a two-digit year.
std::string ClockReplyBody(const PrinterState& state, std::chrono::system_clock::time_point now);

}  // namespace fpsim
