/*
 * Builds and reads back the body of the planned tax-rate change. PlannedRatesBody writes the
 * action flag, the date-time fields, the confirmation and the seven rate cells. DecodePlannedRates
 * parses a reply of the same layout back into a PlannedRateChange. Exempt and unused cells travel
 * as number codes and come back as "ZW" and an empty cell, whichever code pair was sent.
 */
#include "operations/model/config/planned_rates.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "core/command_names.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp::ops {

using namespace names::code;

namespace {

bool IsZw(const std::string& cell) {
    const std::string_view word = Trim(cell);
    return word.size() == 2 && std::toupper(static_cast<unsigned char>(word[0])) == 'Z' &&
           std::toupper(static_cast<unsigned char>(word[1])) == 'W';
}

// Empty parts are kept: "1;;2" gives three parts, an empty text gives one empty part, and a
// trailing separator gives an empty last part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A missing index, or a part that is not a whole number, counts as 0, so a short reply still
// decodes, with the year 2000 and the month 0.
int Number(const std::vector<std::string>& parts, std::size_t i) {
    if (i >= parts.size()) return 0;
    return ParseWholeNumber<int>(Trim(parts[i])).value_or(0);
}

}  // namespace

// Only "ZW" is exempt here, and a cell of spaces counts as unused. The year goes as its last two
// digits, so 2031 is written as 31.
std::string PlannedRatesBody(const BodyContext& ctx, const PlannedRateChange& change) {
    if (!change.on) return std::string("0") + kPlannedRates;
    const ClockValue& at = change.at;
    std::string body = "1;" + TwoDigits(at.year % 100) + ";" + TwoDigits(at.month) + ";" +
                       TwoDigits(at.day) + ";" + TwoDigits(at.hour) + ";" + TwoDigits(at.minute) +
                       ";" + TwoDigits(at.second) + ";" + std::to_string(change.confirmation) +
                       kPlannedRates;
    for (const std::string& cell : change.cells) {
        if (IsZw(cell))
            body += change.posnet ? "100" : "98.99";
        else if (Trim(cell).empty())
            body += change.posnet ? "101" : "99.99";
        else
            body += ctx.Amount(std::string(Trim(cell)));
        body += "/";
    }
    return body;
}

std::optional<PlannedRateChange> DecodePlannedRates(const std::string& body) {
    const std::size_t code = body.find(kPlannedRates);
    if (code == std::string::npos) return std::nullopt;
    const std::vector<std::string> numbers = Split(body.substr(0, code), ';');
    PlannedRateChange change;
    // Only an action of 1 turns the change on. The posnet flag is not read from the reply and
    // stays false.
    change.on = Number(numbers, 0) == 1;
    change.at = {2000 + Number(numbers, 1), Number(numbers, 2), Number(numbers, 3),
                 Number(numbers, 4),        Number(numbers, 5), Number(numbers, 6)};
    change.confirmation = Number(numbers, 7);
    const std::vector<std::string> rates = Split(body.substr(code + 2), '/');
    for (std::size_t i = 0; i < kRateCells && i < rates.size(); ++i) {
        const std::string rate(Trim(rates[i]));
        if (rate == "100" || rate == "98.99" || rate == "98,99")
            change.cells[i] = "ZW";
        else if (rate == "101" || rate == "99.99" || rate == "99,99")
            change.cells[i].clear();
        else
            change.cells[i] = rate;
    }
    return change;
}

}  // namespace fp::ops
