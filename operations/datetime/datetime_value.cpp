/*
 * Converts between calendar parts and day counts that start at 1899-12-30, using std::chrono's
 * civil dates for the date and plain millisecond arithmetic for the time. Decoding first rounds
 * the value to whole milliseconds, halves going to the even neighbour, then splits it into whole
 * days and the milliseconds of the day. It also gives the weekday and the week-grid shape of a
 * month for the picker's days page.
 */
#include "operations/datetime/datetime_value.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace fp::ops {

namespace {

using namespace std::chrono;

constexpr std::int64_t kMsecsPerDay = 86'400'000;
constexpr sys_days kDayZero{1899y / December / 30};
// Day counts of 0001-01-01 and 9999-12-31 relative to day zero; the first one is negative.
constexpr int kFirstDay = (sys_days{1y / January / 1} - kDayZero).count();
constexpr int kLastDay = (sys_days{9999y / December / 31} - kDayZero).count();

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4; −0.5 has floor −1 and rest 0.5,
// and since −1 is odd, it gives 0.
double RoundHalfEvenWide(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Whole days (towards zero) and the milliseconds of the day, as the value's parts are read.
struct Split {
    std::int64_t days;
    std::int64_t msecs;
};

Split SplitValue(double value) {
    const auto total = static_cast<std::int64_t>(RoundHalfEvenWide(value * kMsecsPerDay));
    // Days truncate toward zero, and the milliseconds come from the absolute value. −1.25 gives
    // day −1 with 21 600 000 ms, that is 06:00, which matches what ComposeDateTime(−1, 0.25)
    // produced.
    return {total / kMsecsPerDay, std::llabs(total) % kMsecsPerDay};
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    // The month has no range test of its own; it is checked only through DaysInMonth.
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int msec) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           msec >= 0 && msec < 1000;
}

double EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) return kNoDateTime;
    const sys_days date{std::chrono::year{year} / static_cast<unsigned>(month) /
                        static_cast<unsigned>(day)};
    return static_cast<double>((date - kDayZero).count());
}

double EncodeTime(int hour, int minute, int second, int msec) {
    if (!IsValidTime(hour, minute, second, msec)) return kNoDateTime;
    // 12:30:15 gives ((12 × 60 + 30) × 60 + 15) × 1000 = 45 015 000 ms, which is divided by 86 400
    // 000 to give the fraction of the day.
    const std::int64_t msecs = ((hour * 60LL + minute) * 60 + second) * 1000 + msec;
    return static_cast<double>(msecs) / kMsecsPerDay;
}

double ComposeDateTime(double date, double time) {
    return date < 0 ? date - time : date + time;
}

DateParts DecodeDate(double value) {
    if (!std::isfinite(value)) return {};
    const Split split = SplitValue(value);
    if (split.days < kFirstDay || split.days > kLastDay) return {};
    const year_month_day ymd{kDayZero + days{split.days}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

TimeParts DecodeTime(double value) {
    if (!std::isfinite(value)) return {};
    const std::int64_t msecs = SplitValue(value).msecs;
    return {static_cast<int>(msecs / 3'600'000), static_cast<int>(msecs / 60'000 % 60),
            static_cast<int>(msecs / 1000 % 60), static_cast<int>(msecs % 1000)};
}

int DayOfWeek(int year, int month, int day) {
    const year_month_day ymd{std::chrono::year{year} / static_cast<unsigned>(month) /
                             static_cast<unsigned>(day)};
    return static_cast<int>(weekday{sys_days{ymd}}.iso_encoding()) - 1;
}

MonthGrid MonthGridOf(int year, int month) {
    MonthGrid grid;
    grid.days = DaysInMonth(year, month);
    // When DaysInMonth gives 0, the grid stays all zeros.
    if (grid.days == 0) return grid;
    grid.first = DayOfWeek(year, month, 1);
    // Rounds up over the leading empty cells: a 31-day month starting on Sunday (first = 6) needs
    // (6 + 31 + 6) / 7 = 6 rows, and a 28-day February starting on Monday needs 4.
    grid.weeks = (grid.first + grid.days + 6) / 7;
    return grid;
}

int RoundHalfEven(double value) {
    return static_cast<int>(RoundHalfEvenWide(value));
}

}  // namespace fp::ops
