/*
 * Builds the command bodies of a fiscal memory read from a version index 0..6. kVersions gives
 * each version its display name and its start codes for a date range and for a number range.
 * BuildReadNext picks the next-record code from the version and the format. BuildStart chooses a
 * start command by range type, and TooManyRecordsMessage words a read cut off at a limit.
 */
#include "operations/model/fiscal_memory/read_commands.h"

#include <array>

#include "core/command_names.h"
#include "core/text_utils.h"

namespace fp::ops::fm {

using namespace names::code;

namespace {

// The next-record command depends on the format as well: BuildReadNext.
struct Version {
    std::string_view name;
    // The start command's code for a date-time range, and below it the code for a record-number
    // range.
    std::string_view byDate;
    std::string_view byNumber;
};

// Indexed by version number. The Macedonian entry at index 6 has the same start codes as index 3
// and differs only in its next-record command.
constexpr std::array<Version, kVersionCount> kVersions = {{
    {"Podstawowa", "25", "26"},
    {"Rozszerzona", "52", "62"},
    {"Dla urządzeń z kopią elektroniczną - 53", "53", "63"},
    {"Dla urządzeń z kopią elektroniczną - 54", "54", "64"},
    {"Dla urządzeń z kopią elektroniczną - 55", "55", "65"},
    {"Dla urządzeń z kopią elektroniczną - 56", "56", "66"},
    {"Macedońska", "54", "64"},
}};

const Version* Find(int version) {
    // An out-of-range version gives no entry, so the start builders fall back to an empty code.
    if (version < 0 || version >= kVersionCount) return nullptr;
    return &kVersions[static_cast<std::size_t>(version)];
}

}  // namespace

std::string_view VersionName(int version) {
    const Version* found = Find(version);
    return found ? found->name : std::string_view();
}

std::string BuildStartByDate(int version, std::string_view fromDate) {
    const Version* found = Find(version);
    Tokenizer parts{std::string(fromDate)};
    std::string year = parts.Next("-");
    // Keeps the year's last two characters: "2024" becomes "24", and "24" stays.
    if (year.size() > 2) year.erase(0, year.size() - 2);
    const std::string month = parts.Next("-");
    const std::string day = parts.Next(" ");
    const std::string hour = parts.Next(":");
    const std::string minute = parts.Next(":");
    const std::string second = parts.Next(":");
    std::string body(found ? found->byDate : std::string_view());
    // Every part adds one ';', even an empty part from text with fewer separators. "2024-03-05
    // 10:20:30" with version 1 gives "52;24;03;05;10;20;30", followed by kStatus.
    for (const std::string& part : {year, month, day, hour, minute, second}) body += ';' + part;
    return body + kStatus;
}

std::string BuildStartByNumber(int version, std::string_view fromNumber) {
    const Version* found = Find(version);
    return std::string(found ? found->byNumber : std::string_view()) + kStatus +
           std::string(fromNumber) + "/";
}

std::string BuildReadNext(int version, bool hexadecimal) {
    // The order of the checks matters: the Macedonian version wins even for hexadecimal, and
    // version 1 gets its own code only when the format is not hexadecimal.
    if (version == kMacedonianVersion) return std::string("28") + kStatus;
    if (hexadecimal) return std::string("40") + kStatus;
    if (version == 1) return std::string("37") + kStatus;
    return std::string("27") + kStatus;
}

std::string BuildStart(int version, RangeType range, std::string_view fromDate,
                       std::string_view fromNumber) {
    switch (range) {
        case RangeType::FromDateTime: return BuildStartByDate(version, fromDate);
        case RangeType::FromNumber: return BuildStartByNumber(version, fromNumber);
        case RangeType::None: break;
    }
    // RangeType::None, or any other value, gives an empty command.
    return {};
}

std::string TooManyRecordsMessage(int limit) {
    return "Odczyt pamięci fiskalnej przerwany po " + std::to_string(limit) +
           " rekordach: drukarka nie przysłała rekordu końca danych.";
}

}  // namespace fp::ops::fm
