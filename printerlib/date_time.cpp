/*
 * Converts between the printer's DateTime and local time, a day count from a fixed epoch, and text
 * shaped by the regional date settings. It also expands two-digit years.
 */
#include "printerlib/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/regional.h"

namespace fplib {

namespace {

std::string Digits(int value, int width) {
    char text[16];
    // Zero pads to the given width; for example, 7 at width 2 gives "07".
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

}  // namespace

DateTime Now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

int DayNumber(const DateTime& value) {
    using namespace std::chrono;
    const sys_days date{year{value.year} / month{static_cast<unsigned>(value.month)} /
                        day{static_cast<unsigned>(value.day)}};
    // The result is the whole-day difference from the epoch, and the time fields are ignored.
    return static_cast<int>((date - sys_days{1899y / December / 30}).count());
}

DateTime FromDayNumber(int dayNumber) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{1899y / December / 30} + days{dayNumber}};
    // Only the date is filled in, and the time stays at zero.
    DateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return out;
}

// The form's letters: yyyy, yy, MM, M, dd, d; any other character is written as it stands,
// with the regional date separator in place of "-", "/" and ".".
std::string FormatShortDate(const DateTime& value) {
    const fp::RegionalSettings& regional = fp::RegionalSettings::Current();
    const std::string& form = regional.shortDateFormat;
    std::string out;
    for (std::size_t i = 0; i < form.size();) {
        auto run = [&](char c) {
            std::size_t n = 0;
            while (i + n < form.size() && form[i + n] == c) ++n;
            return n;
        };
        const char c = form[i];
        // Counts how many times the letter repeats. Three or more y's give four digits, while
        // fewer give two; two M's or d's pad to two digits.
        std::size_t n = run(c);
        if (c == 'y') {
            out += n >= 3 ? Digits(value.year, 4) : Digits(value.year % 100, 2);
        } else if (c == 'M') {
            out += Digits(value.month, n >= 2 ? 2 : 1);
        } else if (c == 'd') {
            out += Digits(value.day, n >= 2 ? 2 : 1);
        } else {
            // Any other character is taken one at a time, so "--" becomes two separators.
            n = 1;
            out += (c == '-' || c == '/' || c == '.') ? regional.dateSeparator : c;
        }
        i += n;
    }
    return out;
}

std::string FormatShortDateTime(const DateTime& value) {
    return FormatShortDate(value) + " " + Digits(value.hour, 2) + ":" + Digits(value.minute, 2);
}

std::optional<int> ExpandYear(int twoDigits) {
    constexpr int kLastYear = 9999;
    // 50 and above choose 1900 and anything lower chooses 2000; for example, 49 gives 2049 and 50
    // gives 1950.
    const int century = twoDigits >= 50 ? 1900 : 2000;
    if (twoDigits < 0 || twoDigits > kLastYear - century) return std::nullopt;
    return century + twoDigits;
}

}  // namespace fplib
