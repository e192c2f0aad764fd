/*
 * Turns a record's written date-time into an integer key whose order follows the order in time, so
 * it can be compared with a wanted range.
 */
#include "operations/model/fiscal_memory/record_date.h"

#include <cstdio>
#include <string>

namespace fp::ops::fm {

std::optional<long long> RecordDateKey(std::string_view writtenAt) {
    const std::string text(writtenAt);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The trailing %c makes any character after the seconds count as a seventh conversion, so such
    // text is rejected.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &year, &month, &day, &hour, &minute,
                    &second, &tail) != 6)
        return std::nullopt;
    // A two-digit year is read as 20yy, so 24 becomes 2024.
    if (year >= 0 && year < 100) year += 2000;
    const bool valid = year >= 2000 && year <= 2099 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= 31 && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
                       second >= 0 && second <= 59;
    if (!valid) return std::nullopt;
    // Each part takes two decimal places, so 2024-03-05 10:20:30 becomes 20240305102030.
    return ((((static_cast<long long>(year) * 100 + month) * 100 + day) * 100 + hour) * 100 +
            minute) *
               100 +
           second;
}

}  // namespace fp::ops::fm
