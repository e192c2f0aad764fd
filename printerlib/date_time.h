#pragma once

#include <optional>
#include <string>

namespace fplib {

// A calendar date and time as the printer reports it; all zero when unknown.
struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;

    bool IsSet() const { return year != 0; }
    bool operator==(const DateTime&) const = default;
};

DateTime Now();
// Days since 1899-12-30 of the date part.
int DayNumber(const DateTime& value);
DateTime FromDayNumber(int dayNumber);

// The date in the system's short date form (the project's regional settings).
std::string FormatShortDate(const DateTime& value);
// The short date followed by " hh:nn".
std::string FormatShortDateTime(const DateTime& value);

// A two-digit year as the printer sends it: 50..99 are 19xx, 0..49 20xx. Nothing for a
// negative number or one that would pass the year 9999.
std::optional<int> ExpandYear(int twoDigits);

}  // namespace fplib
