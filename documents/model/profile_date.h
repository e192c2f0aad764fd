#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/regional.h"

namespace fp::doc {

// Dates as profile files keep them: the user's short date form ("yyyy-MM-dd", "dd.MM.yyyy";
// "/" in the form stands for the date separator). Day numbers count from 1899-12-30.
std::string FormatProfileDate(int dayNumber, const RegionalSettings& regional);
// Three numbers in the form's order of year, month and day, split by any non-digits; a
// two-digit year is taken as 1950..2049. Nothing for anything that is not a real date.
std::optional<int> ParseProfileDate(std::string_view text, const RegionalSettings& regional);

// The day number of a calendar date, and of today on this machine's clock.
int DayNumber(int year, unsigned month, unsigned day);
int Today();

}  // namespace fp::doc
