/*
 * Turns a fiscal printer's status reply into display lines, error flags and a well-formedness
 * verdict. ParseStatusReply takes the reply body from NativeReplyBody and reads a version before
 * '#', skips to 'X', and reads the last error, the mode flags and the date split by ';'. It then
 * reads the '/'-separated tax rates, receipt count, totalizers and cash, and takes the unique
 * number from the remainder. The number of rates comes from counting slashes in the body, not from
 * any field in it.
 */
#include "engine/status_reply.h"

#include <cmath>
#include <cstdlib>

#include "core/error_tables.h"
#include "core/notation.h"
#include "core/text_utils.h"
#include "core/whole_number.h"

namespace fp {

namespace {

// Accepts a comma as the decimal point and rejects empty text or any trailing character strtod
// leaves, so "23,00" gives 23.0 and "23%" gives nullopt.
std::optional<double> DecimalValue(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

bool SameCode(const std::string& token, double code) {
    std::optional<double> value = DecimalValue(token);
    // A small tolerance lets spellings such as "100.00" or "100,0" match the code 100.
    return value && std::abs(*value - code) < 1e-9;
}

}  // namespace

StatusReport ParseStatusReply(std::string_view reply, bool taxi, bool macedonian,
                              StatusVariant variant) {
    StatusReport report;
    const std::string body = NativeReplyBody(reply, taxi);
    Tokenizer t(body);
    report.version = t.Next("#");
    const bool v2 = report.version == "2";
    // The character right after "V#" must be 'X': for "2#X0;..." index 2 holds 'X'.
    const bool statusForm = ParseWholeNumber<int>(report.version).has_value() &&
                            body.size() > report.version.size() + 1 &&
                            body[report.version.size() + 1] == 'X';
    t.Next("X");

    // The whole body is counted, and a Macedonian reply carries one extra slash.
    long slashes = static_cast<long>(CountChar('/', body)) - (macedonian ? 1 : 0);
    // For example, 11 slashes in a non-"2" reply give 11/2 - 2 = 3 rates; the clamp keeps the
    // letters within 'A'..'Z'.
    long rateCount = slashes / 2 - 2 + (v2 ? 1 : 0);
    if (rateCount < 0) rateCount = 0;
    if (rateCount > 26) rateCount = 26;

    auto& lines = report.lines;
    std::string errorText = t.Next(";");
    const std::optional<int> errorNumber = ParseWholeNumber<int>(errorText);
    report.lastError = errorNumber;
    if (!errorNumber) {
        lines.push_back("Ostatni błąd = ???");
        report.hadError = true;
    } else if (std::string described = DescribeError(*errorNumber); !described.empty()) {
        lines.push_back("Ostatni błąd = " + described);
        report.hadError = true;
    } else {
        lines.push_back("Ostatni błąd: " + std::to_string(*errorNumber));
    }

    bool numbers = true;
    // Remembers whether every flag and date field is a whole number, and returns the field
    // unchanged so it can be appended.
    auto number = [&](const std::string& field) {
        numbers = numbers && ParseWholeNumber<long>(field).has_value();
        return field;
    };
    lines.push_back("Tryb fiskalny = " + number(t.Next(";")));
    lines.push_back("Tryb transakcyjny = " + number(t.Next(";")));
    lines.push_back("Poprawna transakcja = " + number(t.Next(";")));
    // This field is read but not shown.
    t.Next(";");
    lines.push_back("Ilość zerowań RAM = " + number(t.Next(";")));
    std::string year = number(t.Next(";"));
    std::string month = number(t.Next(";"));
    lines.push_back("Data ostatniego zapisu = " + year + "-" + month + "-" + number(t.Next("/")));
    report.parsed = statusForm && errorNumber && numbers && slashes >= 3;

    // Variant U marks unused and exempt rates as 98.99 and 99.99; Plain uses 100 and 101.
    const double unused = variant == StatusVariant::U ? 98.99 : 100;
    const double exempt = variant == StatusVariant::U ? 99.99 : 101;
    for (long i = 0; i < rateCount; ++i) {
        std::string rate = t.Next("/");
        std::string text = SameCode(rate, unused)   ? "Stawka nieużywana"
                           : SameCode(rate, exempt) ? "ZW"
                                                    : rate + "%";
        lines.push_back("PTU " + std::string(1, static_cast<char>('A' + i)) + " = " + text);
    }
    lines.push_back("Ilość paragonów = " + t.Next("/"));
    for (long i = 0; i < rateCount; ++i)
        lines.push_back("Totalizer " + std::string(1, static_cast<char>('A' + i)) + " = " +
                        t.Next("/"));
    // Version "2" replies have no Z totalizer.
    if (!v2) lines.push_back("Totalizer Z = " + t.Next("/"));
    lines.push_back("Gotówka w kasie = " + t.Next("/"));

    std::string rest = t.Rest();
    if (v2) {
        report.checksum = CheckReplyChecksum(body);
        // In version "2" the last two characters are the checksum, so they are cut from the unique
        // number.
        rest.resize(rest.size() >= 2 ? rest.size() - 2 : 0);
    }
    if (macedonian) {
        Tokenizer m(rest);
        // The unique number ends at CR, and the second-currency cash follows it up to '/'.
        lines.push_back("Numer unikatowy = " + m.Next("\r"));
        lines.push_back("Gotówka w drugiej walucie = " + m.Next("/"));
    } else {
        lines.push_back("Numer unikatowy = " + rest);
    }
    return report;
}

std::string NotAStatusReplyMessage(std::string_view reply) {
    return "Odpowiedź drukarki nie jest statusem: " + SequenceToText(reply);
}

}  // namespace fp
