#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "simulator/printer_state.h"

namespace fpsim {

struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The system's time, or the moment being replayed while a state file is read back.
std::chrono::system_clock::time_point SystemNow();

// While it lives, SystemNow() gives `at`: inputs replayed from a state file see the time they
// first arrived at.
class ReplayTime {
public:
    explicit ReplayTime(std::chrono::system_clock::time_point at);
    ~ReplayTime();
    ReplayTime(const ReplayTime&) = delete;
    ReplayTime& operator=(const ReplayTime&) = delete;
};

// The system time the printer's clock reads from: `now`, or when frozen the moment it stopped.
std::chrono::system_clock::time_point ClockBase(const PrinterState& state,
                                                std::chrono::system_clock::time_point now);
// Local time of the system clock moved by the printer's offset.
DateTime PrinterTime(const PrinterState& state, std::chrono::system_clock::time_point now);
DateTime PrinterNow(const PrinterState& state);

bool ValidDate(const Date& date);
// The offset that makes the printer clock show `wanted`; nothing for an impossible time.
std::optional<std::chrono::seconds> OffsetFor(const DateTime& wanted,
                                              std::chrono::system_clock::time_point now);

std::string FormatDate(const Date& date);            // "2025-03-14"
std::string FormatDateTime(const DateTime& at);      // "2025-03-14 10:22"
std::string FormatFullDateTime(const DateTime& at);  // "2025-03-14 10:22:05"
// The last two digits, as replies and records give years, months and times: "07".
std::string TwoDigits(int value);

}  // namespace fpsim
