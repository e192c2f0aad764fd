/*
 * Turns printer parameter values into the text of the table's cells and back. Out-of-range values
 * are shown with a suffix, and the suffix is removed again before sending. It also builds the
 * warning listing out-of-range parameters and searches the parameter table by name, ignoring case
 * and wrapping round.
 */
#include "operations/model/params/parameter_values.h"

#include "graphics/model/polish_case.h"

namespace fp::ops::params {

namespace {

// The same suffix is added by ShownValue and removed by SentValue, so the two must match exactly.
constexpr std::string_view kOutOfRange = " - < poza zakresem >";

}  // namespace

std::string ParameterCaption(const PrinterParameter& parameter) {
    return std::to_string(parameter.number) + ": " + std::string(parameter.name);
}

bool OutOfRange(const PrinterParameter& parameter, std::string_view value) {
    // The verdict comes only from ParameterValueInRange on the raw value.
    return !ParameterValueInRange(parameter, value);
}

std::string ShownValue(const PrinterParameter& parameter, std::string_view value) {
    std::string shown(value);
    if (OutOfRange(parameter, value)) shown += kOutOfRange;
    return shown;
}

std::string SentValue(const PrinterParameter& parameter, std::string_view shown) {
    // A text may end like the mark; only switches and numbers are ever marked.
    const bool marked = parameter.kind == PrinterParameter::Kind::Switch ||
                        parameter.kind == PrinterParameter::Kind::Number;
    // Only one suffix is removed, so a shown value is sent as the value read.
    if (marked && shown.ends_with(kOutOfRange)) shown.remove_suffix(kOutOfRange.size());
    return std::string(shown);
}

std::string OutOfRangeWarning(std::span<const int> numbers) {
    if (numbers.empty()) return {};
    std::string list;
    // The numbers are joined with ", ", so {3, 7} gives "Parametry 3, 7 mają wartości poza
    // zakresem." while a single number uses the singular sentence.
    for (const int number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    if (numbers.size() == 1) return "Parametr " + list + " ma wartość poza zakresem.";
    return "Parametry " + list + " mają wartości poza zakresem.";
}

std::optional<std::size_t> FindParameterByName(std::string_view text, std::size_t start) {
    const auto table = PrinterParameters();
    // The search text is lowered once, and each name is lowered before the substring test.
    if (text.empty() || table.empty()) return std::nullopt;
    const std::string wanted = gfx::LowerUtf8(text);
    for (std::size_t step = 0; step < table.size(); ++step) {
        // The modulo wraps the search round: with 8 parameters and start 5, the order is 5, 6, 7,
        // 0, 1 … 4. Any start value works.
        const std::size_t at = (start + step) % table.size();
        if (gfx::LowerUtf8(table[at].name).find(wanted) != std::string::npos) return at;
    }
    return std::nullopt;
}

}  // namespace fp::ops::params
