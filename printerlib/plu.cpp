/*
 * Reads the printer's replies about its article database into a PLU record or a PLUDBInfo, and
 * formats a PLU as one line of text. Each parser first passes the body through Checked, compares
 * the code at the start, then cuts the rest into fields with Fields, which wants each terminator
 * exactly where it falls and nothing after the last one. Any difference from the expected form
 * goes to BadReply with the whole body.
 */
#include "printerlib/plu.h"

#include <vector>

#include "core/command_names.h"
#include "core/whole_number.h"
#include "printerlib/currency.h"
#include "printerlib/lib_error.h"
#include "printerlib/reply_parsers.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// A field that must hold a whole number of zero or more; a missing number or a negative one goes
// to BadReply.
int Whole(std::string_view text, std::string_view body) {
    const std::optional<int> value = fp::ParseWholeNumber<int>(text);
    if (!value || *value < 0) BadReply(body);
    return *value;
}

// The fields of `text`, each ended by the terminator `ends` gives for it; nothing may follow.
std::vector<std::string> Fields(std::string_view text, std::string_view ends,
                                std::string_view body) {
    std::vector<std::string> fields;
    // `at` is where the next field starts; each terminator is looked for from there, so fields
    // come out in the order of `ends`.
    std::size_t at = 0;
    for (char end : ends) {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string_view::npos) BadReply(body);
        // For "12/Chleb\rCHLEB\r\rA/3.50/" and ends "/\r\r\r//" this gives "12", "Chleb", "CHLEB",
        // "", "A" and "3.50": an empty description is kept as an empty field.
        fields.emplace_back(text.substr(at, stop - at));
        at = stop + 1;
    }
    // Bytes after the last terminator make the reply bad.
    if (at != text.size()) BadReply(body);
    return fields;
}

}  // namespace

std::string PLU::Text() const {
    return "Number: " + std::to_string(number) + ", Name: " + name + ", ShortName: " + shortName +
           ", Description: " + description + ", TaxRate: " + taxRate +
           ", Price: " + FormatFixed2(price);
}

std::optional<PLU> ParsePLURecord(std::string_view body) {
    const std::string text = Checked(body);
    // The whole checked text must be exactly "0" and the code to mean the range has no further
    // article.
    if (text == std::string("0") + kArticleRead) return std::nullopt;
    const std::string record = std::string("1") + kArticleRead;
    if (!text.starts_with(record)) BadReply(body);
    const std::vector<std::string> f =
        Fields(std::string_view(text).substr(record.size()), "/\r\r\r//", body);
    PLU plu;
    plu.number = Whole(f[0], body);
    plu.name = PrinterTextToUtf8(f[1]);
    plu.shortName = PrinterTextToUtf8(f[2]);
    plu.description = PrinterTextToUtf8(f[3]);
    plu.taxRate = f[4];
    // The rate must be one capital letter from A to Z.
    if (plu.taxRate.size() != 1 || plu.taxRate[0] < 'A' || plu.taxRate[0] > 'Z') BadReply(body);
    const std::optional<Currency> price = ParseCurrency(f[5]);
    if (!price || *price < 0) BadReply(body);
    // The parsed amount is kept as a double in the record.
    plu.price = CurrencyToDouble(*price);
    return plu;
}

PLUDBInfo ParsePLUDBInfo(std::string_view body) {
    const std::string text = Checked(body);
    constexpr std::string_view kCode = kArticleDatabaseInfo;
    if (!std::string_view(text).starts_with(kCode)) BadReply(body);
    const std::vector<std::string> f =
        Fields(std::string_view(text).substr(kCode.size()), "///", body);
    // Three whole numbers, each ended by "/", in the order total, current, precision.
    return {Whole(f[0], body), Whole(f[1], body), Whole(f[2], body)};
}

}  // namespace fplib
