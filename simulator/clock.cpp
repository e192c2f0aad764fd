/*
 * Keeps the printer's clock as a second offset over the system clock, with an optional freeze
 * moment. A thread-local override, set by ReplayTime, lets replayed inputs see the time they first
 * arrived. Also checks dates, finds the offset that shows a wanted local time, and formats dates
 * and times as fixed-width text.
 */
#include "simulator/clock.h"

#include <cstdio>
#include <ctime>

namespace fpsim {

namespace {

// Per thread, so a replay on one thread does not move the time other threads read.
thread_local std::optional<std::chrono::system_clock::time_point> tReplayed;

}  // namespace

std::chrono::system_clock::time_point SystemNow() {
    return tReplayed.value_or(std::chrono::system_clock::now());
}

ReplayTime::ReplayTime(std::chrono::system_clock::time_point at) {
    tReplayed = at;
}

ReplayTime::~ReplayTime() {
    tReplayed.reset();
}

std::chrono::system_clock::time_point ClockBase(const PrinterState& state,
                                                std::chrono::system_clock::time_point now) {
    return state.clockFrozenAt.value_or(now);
}

DateTime PrinterTime(const PrinterState& state, std::chrono::system_clock::time_point now) {
    std::time_t seconds =
        std::chrono::system_clock::to_time_t(ClockBase(state, now) + state.clockOffset);
    std::tm local{};
    // Converts in the process's time zone; localtime_r writes into `local` instead of shared
    // storage.
    localtime_r(&seconds, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

DateTime PrinterNow(const PrinterState& state) {
    return PrinterTime(state, SystemNow());
}

bool ValidDate(const Date& date) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.year < 1970 || date.year > 2099 || date.month < 1 || date.month > 12) return false;
    bool leap = date.year % 4 == 0;  // enough for 1970..2099
    // The table holds 29 for February, cut to 28 outside leap years: 2023-02-29 fails, 2024-02-29
    // passes.
    int days = date.month == 2 && !leap ? 28 : kDays[date.month - 1];
    return date.day >= 1 && date.day <= days;
}

std::optional<std::chrono::seconds> OffsetFor(const DateTime& wanted,
                                              std::chrono::system_clock::time_point now) {
    if (!ValidDate(wanted.date) || wanted.hour < 0 || wanted.hour > 23 || wanted.minute < 0 ||
        wanted.minute > 59 || wanted.second < 0 || wanted.second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = wanted.date.year - 1900;
    local.tm_mon = wanted.date.month - 1;
    local.tm_mday = wanted.date.day;
    local.tm_hour = wanted.hour;
    local.tm_min = wanted.minute;
    local.tm_sec = wanted.second;
    // -1 lets mktime decide whether daylight saving applies at the wanted moment.
    local.tm_isdst = -1;
    std::time_t target = std::mktime(&local);
    // mktime gives -1 when it cannot represent the time. Otherwise the offset is target minus now:
    // a wanted time one hour ahead gives 3600 s.
    if (target == static_cast<std::time_t>(-1)) return std::nullopt;
    std::time_t current = std::chrono::system_clock::to_time_t(now);
    return std::chrono::seconds(target - current);
}

std::string TwoDigits(int value) {
    char text[16];
    // Only the last two digits are kept: 2025 gives "25" and 7 gives "07".
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

std::string FormatDate(const Date& date) {
    char text[16];
    // The modulos cap each field's width so the text fits the 16-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000, date.month % 100,
                  date.day % 100);
    return text;
}

std::string FormatFullDateTime(const DateTime& at) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", at.hour % 100, at.minute % 100,
                  at.second % 100);
    return FormatDate(at.date) + ' ' + text;
}

std::string FormatDateTime(const DateTime& at) {
    char text[8];
    // With both fields under 100, "HH:MM" and its terminator fit the 8-byte buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", at.hour % 100, at.minute % 100);
    return FormatDate(at.date) + ' ' + text;
}

}  // namespace fpsim
