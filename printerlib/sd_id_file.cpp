/*
 * Decodes the memory card identification reply into an SDIDFile. ParseLabelledLines splits the
 * body into label and value pairs. An "Amount" line is split into a name and a currency value and
 * added to Amounts, so repeated amounts all accumulate. Any other label is looked up in kFields,
 * and the variant alternative stored there decides how the value is read: copied as text, read as
 * a whole number, or read as a date with or without a time. A repeated field label overwrites the
 * earlier value, unknown labels are skipped, and a value that fails to read throws through
 * BadReply.
 */
#include "printerlib/sd_id_file.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <type_traits>
#include <variant>

#include "core/command_names.h"
#include "core/whole_number.h"
#include "printerlib/reply_parsers.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// Wraps a DateTime member pointer so the variant gets a separate alternative for fields that carry
// a time; a bare DateTime member pointer means a date alone.
struct Time {
    DateTime SDIDFile::*member;
};
using Member = std::variant<std::string SDIDFile::*, int SDIDFile::*, DateTime SDIDFile::*, Time>;

struct Field {
    std::string_view label;
    Member member;
};

// Label to member table, searched linearly by exact label; "Amount" is absent because it is
// handled before the lookup.
const Field kFields[] = {
    {"FileName", &SDIDFile::FileName},
    {"FileContents", &SDIDFile::FileContents},
    {"FileVersion", &SDIDFile::FileVersion},
    {"DeviceType", &SDIDFile::DeviceType},
    {"PrintoutLineCharCount", &SDIDFile::PrintoutLineCharCount},
    {"DeviceVersion", &SDIDFile::DeviceVersion},
    {"DeviceUniqueID", &SDIDFile::DeviceUniqueID},
    {"ECopyVersion", &SDIDFile::ECopyVersion},
    {"ECopyStorageMedium", &SDIDFile::ECopyStorageMedium},
    {"FileCreationTime", Time{&SDIDFile::FileCreationTime}},
    {"CardLabel", &SDIDFile::CardLabel},
    {"StorageMediumOpenTime", Time{&SDIDFile::StorageMediumOpenTime}},
    {"FirstReportDate", &SDIDFile::FirstReportDate},
    {"LastReportDate", &SDIDFile::LastReportDate},
    {"FirstReportNumber", &SDIDFile::FirstReportNumber},
    {"LastReportNumber", &SDIDFile::LastReportNumber},
    {"FirstPrintoutDate", &SDIDFile::FirstPrintoutDate},
    {"LastPrintoutDate", &SDIDFile::LastPrintoutDate},
    {"FirstPrintoutNumber", &SDIDFile::FirstPrintoutNumber},
    {"LastPrintoutNumber", &SDIDFile::LastPrintoutNumber},
    {"FirstReceiptDate", &SDIDFile::FirstReceiptDate},
    {"LastReceiptDate", &SDIDFile::LastReceiptDate},
    {"FirstReceiptNumber", &SDIDFile::FirstReceiptNumber},
    {"LastReceiptNumber", &SDIDFile::LastReceiptNumber},
    {"FirstInvoiceDate", &SDIDFile::FirstInvoiceDate},
    {"LastInvoiceDate", &SDIDFile::LastInvoiceDate},
    {"FirstInvoiceNumber", &SDIDFile::FirstInvoiceNumber},
    {"LastInvoiceNumber", &SDIDFile::LastInvoiceNumber},
    {"StorageMediumCloseTime", Time{&SDIDFile::StorageMediumCloseTime}},
    {"FileHeaderSize", &SDIDFile::FileHeaderSize},
};

// Reads `count` characters at `at` with no sign allowed, so "-1" or " 5" yields nullopt; callers
// check the text length before calling.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    return fp::ParseWholeNumber<int>(text.substr(at, count),
                                     {.sign = fp::WholeNumberRules::Sign::None});
}

// "YYYY-MM-DD", or with `withTime` "YYYY-MM-DD HH:NN"; empty is unset.
std::optional<DateTime> DateOf(std::string_view text, bool withTime) {
    // An empty value is a valid, unset date rather than an error.
    if (text.empty()) return DateTime{};
    // Only the exact lengths 10 ("2024-05-01") or 16 ("2024-05-01 13:07") pass, with dashes at
    // offsets 4 and 7.
    if (text.size() != (withTime ? 16u : 10u) || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
    // Year 0 is rejected here, and ymd.ok() then rejects impossible days, e.g. "2023-02-29" fails
    // because 2023 is not a leap year.
    if (!y || !m || !d || *y == 0) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{*y},
                                          std::chrono::month{static_cast<unsigned>(*m)},
                                          std::chrono::day{static_cast<unsigned>(*d)}};
    if (!ymd.ok()) return std::nullopt;
    DateTime out{*y, *m, *d};
    if (!withTime) return out;
    // For "2024-05-01 13:07", offset 10 is the space and offset 13 the colon, giving hour 13 and
    // minute 7.
    if (text[10] != ' ' || text[13] != ':') return std::nullopt;
    const auto h = Digits(text, 11, 2), n = Digits(text, 14, 2);
    if (!h || !n || *h > 23 || *n > 59) return std::nullopt;
    out.hour = *h;
    out.minute = *n;
    return out;
}

}  // namespace

SDIDFile ParseSDIDFile(std::string_view body) {
    SDIDFile file;
    for (const auto& line : ParseLabelledLines(body, kSdCardIdReply).fields) {
        // Named, not bound: the lambdas below take them, which structured bindings may not be.
        const auto& label = line.first;
        const auto& value = line.second;
        if (label == "Amount") {
            // The last slash splits the line, so "A/B/12.50" gives the name "A/B" and the value
            // "12.50".
            const std::size_t slash = value.rfind('/');
            if (slash == std::string::npos) BadReply(body);
            const std::optional<Currency> amount = ParseCurrency(value.substr(slash + 1));
            if (!amount) BadReply(body);
            file.Amounts.Add(0, value.substr(0, slash), *amount);
            continue;
        }
        const auto field = std::find_if(std::begin(kFields), std::end(kFields),
                                        [&](const Field& f) { return f.label == label; });
        if (field == std::end(kFields)) continue;
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                // Branches at compile time on the variant alternative held in the table entry.
                if constexpr (std::is_same_v<M, std::string SDIDFile::*>) {
                    file.*member = value;
                } else if constexpr (std::is_same_v<M, int SDIDFile::*>) {
                    const std::optional<int> number = fp::ParseWholeNumber<int>(value);
                    if (!number) BadReply(body);
                    file.*member = *number;
                } else {
                    // Only the Time wrapper asks for the 16-character form; a plain DateTime
                    // member takes the 10-character date.
                    constexpr bool withTime = std::is_same_v<M, Time>;
                    const std::optional<DateTime> date = DateOf(value, withTime);
                    if (!date) BadReply(body);
                    if constexpr (withTime) {
                        // The Time wrapper must be unwrapped to reach its member pointer.
                        file.*(member.member) = *date;
                    } else {
                        file.*member = *date;
                    }
                }
            },
            field->member);
    }
    return file;
}

}  // namespace fplib
