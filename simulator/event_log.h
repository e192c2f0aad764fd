#pragma once

#include <string>
#include <string_view>

#include "simulator/printer_state.h"

namespace fpsim {

inline constexpr std::size_t kMaxEvents = 50000;

// Appends an event dated now on the printer clock. Its data is the date and time, ";" and
// `detail`.
void LogEvent(PrinterState& state, int type, std::string_view detail);

// Open a read of the events dated from..to, or numbered from..to (both ends included); a
// read still open is dropped.
void OpenEventRead(EventLog& log, const Date& from, const Date& to);
void OpenEventRead(EventLog& log, long from, long to);

// "40#X" number "/" type "/" size "/" data CR of the next event of the read; the record of
// type 0 when the read has nothing more, or none is open.
std::string NextEventReplyBody(EventLog& log);

}  // namespace fpsim
