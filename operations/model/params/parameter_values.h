#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/printer_parameters.h"

// The parameter table's cells: what a value shows, what it sends, the warning for values out
// of range, and the search by name.
namespace fp::ops::params {

// "%d: %s", UTF-8.
std::string ParameterCaption(const PrinterParameter& parameter);

// The printer's value as the value cell shows it: as it is, or "%s - < poza zakresem >" for a
// value the parameter's kind does not allow.
std::string ShownValue(const PrinterParameter& parameter, std::string_view value);
// Whether a value read must be reported as out of range.
bool OutOfRange(const PrinterParameter& parameter, std::string_view value);
// What the printer gets for a value cell's text: the value a shown out-of-range value stands
// for, otherwise the text as typed.
std::string SentValue(const PrinterParameter& parameter, std::string_view shown);

// The warning after a read that found values out of range (UTF-8); empty for none.
std::string OutOfRangeWarning(std::span<const int> numbers);

// The index of the first parameter at `start` or after it (going round to the first) whose
// name holds `text`, upper or lower case alike; nothing for none or an empty text.
std::optional<std::size_t> FindParameterByName(std::string_view text, std::size_t start);

}  // namespace fp::ops::params
