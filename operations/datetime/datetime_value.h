#pragma once

#include "core/calendar.h"

namespace fp::ops {

// Date-time values as the selector holds them: days since 1899-12-30, the time of day as the
// fraction; -1 stands for "no value".
inline constexpr double kNoDateTime = -1.0;

struct DateParts {
    int year = 0, month = 0, day = 0;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, msec = 0;
};

using fp::DaysInMonth;
using fp::IsLeapYear;
// Years 1 to 9999 of the proleptic Gregorian calendar.
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int msec = 0);

// Callers check validity first; invalid parts give -1.
double EncodeDate(int year, int month, int day);
double EncodeTime(int hour, int minute, int second, int msec = 0);
// Before 1899-12-30 the day number is negative and the time still counts forward from it.
double ComposeDateTime(double date, double time);

// The value is first rounded to whole milliseconds, so 23:59:59.9996 is the next day.
// A date outside years 1 to 9999 decodes as all zeros.
DateParts DecodeDate(double value);
TimeParts DecodeTime(double value);

// Monday = 0 ... Sunday = 6.
int DayOfWeek(int year, int month, int day);

// How a month sits in a seven-column week grid.
struct MonthGrid {
    int first = 0;  // column of the 1st, Monday = 0
    int days = 0;
    int weeks = 0;  // rows used
};
MonthGrid MonthGridOf(int year, int month);

// Halves go to the even neighbour, as the layout rounds its widths.
int RoundHalfEven(double value);

}  // namespace fp::ops
