/*
 * Converts between day numbers and date text in the user's short date format, using the
 * std::chrono civil calendar. Formatting walks the format in runs of one repeated character.
 * Parsing ignores every separator, takes exactly three digit groups, and gives them to year, month
 * and day in the order FieldOrder finds in the format. Today counts whole days of the system
 * clock.
 */
#include "documents/model/profile_date.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "core/whole_number.h"

namespace fp::doc {

namespace {

using namespace std::chrono;

// Day 0. For example, 1899-12-31 is day 1 and 1900-01-01 is day 2.
constexpr sys_days kEpoch = sys_days{1899y / December / 30};

// The order of year, month and day in the form, as 'y', 'M', 'd'.
std::string FieldOrder(const std::string& format) {
    std::string order;
    for (char c : format) {
        const char field = c == 'y' || c == 'Y'   ? 'y'
                           : c == 'M' || c == 'm' ? 'M'
                           : c == 'd' || c == 'D' ? 'd'
                                                  : 0;
        if (field != 0 && order.find(field) == std::string::npos) order += field;
    }
    // The first occurrence of each letter decides its place: "dd.MM.yyyy" gives "dMy". A format
    // that lacks any of the three falls back to "yMd".
    return order.size() == 3 ? order : "yMd";
}

}  // namespace

int DayNumber(int year, unsigned month, unsigned day) {
    return static_cast<int>((sys_days{std::chrono::year{year} / month / day} - kEpoch).count());
}

int Today() {
    return static_cast<int>((floor<days>(system_clock::now()) - kEpoch).count());
}

std::string FormatProfileDate(int dayNumber, const RegionalSettings& regional) {
    const year_month_day ymd{kEpoch + days{dayNumber}};
    const std::string& format = regional.shortDateFormat;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        char field[16];
        if (c == 'y') {
            const int y = static_cast<int>(ymd.year());
            // One or two 'y' give the last two digits and three or more give four: 2024 prints as
            // "24" under "yy" and as "2024" under "yyyy".
            std::snprintf(field, sizeof field, run <= 2 ? "%02d" : "%04d", run <= 2 ? y % 100 : y);
            out += field;
        } else if (c == 'M' || c == 'd') {
            const unsigned v =
                c == 'M' ? static_cast<unsigned>(ymd.month()) : static_cast<unsigned>(ymd.day());
            // A single letter prints no padding and longer runs pad to two digits: month 5 is "5"
            // under "M" and "05" under "MM".
            std::snprintf(field, sizeof field, run >= 2 ? "%02u" : "%u", v);
            out += field;
        } else if (c == '/') {
            // Each '/' in the run becomes the regional separator, so "dd/MM/yyyy" with '.' prints
            // "05.03.2024".
            out.append(run, regional.dateSeparator);
        } else {
            // All other characters, such as '.', '-' or spaces, are copied as they stand.
            out.append(run, c);
        }
        i += run;
    }
    return out;
}

std::optional<int> ParseProfileDate(std::string_view text, const RegionalSettings& regional) {
    std::vector<std::string_view> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        // Every non-digit is a separator, so a minus sign is dropped and "-5" reads as 5.
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        numbers.push_back(text.substr(i, end - i));
        i = end;
    }
    // Exactly three groups are needed: "2024-01-15 10:30" has five and is refused.
    if (numbers.size() != 3) return std::nullopt;
    const std::string order = FieldOrder(regional.shortDateFormat);
    int y = 0, m = 0, d = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        // A group outside 0..9999 makes the whole text invalid.
        const std::optional<int> value = ParseWholeNumberIn<int>(numbers[k], 0, 9999);
        if (!value) return std::nullopt;
        if (order[k] == 'y') {
            // Only groups of one or two digits are widened: "49" is 2049, "50" is 1950 and "7" is
            // 2007. "0024" is kept as year 24.
            y = numbers[k].size() <= 2 ? (*value < 50 ? 2000 + *value : 1900 + *value) : *value;
        } else if (order[k] == 'M') {
            m = *value;
        } else {
            d = *value;
        }
    }
    // Checked before they are made a date: a month or day past 255 is not kept whole.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)},
                             day{static_cast<unsigned>(d)}};
    // ok() rejects days past the month's end, such as 31 April or 29 February in a common year.
    if (!ymd.ok()) return std::nullopt;
    return static_cast<int>((sys_days{ymd} - kEpoch).count());
}

}  // namespace fp::doc
