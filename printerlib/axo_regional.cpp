/*
 * Manages the printer's article (PLU) database and sends a few single-command reports and
 * settings. Article numbers must be 0 to 99999, and article texts may not contain control bytes,
 * because CR separates their fields. PLUReadFirst starts a read over a range and PLUReadNext
 * continues it. Both set pluEndOfData_ when the parser returns no record.
 */
#include <cmath>
#include <string>

#include "core/command_names.h"
#include "core/framing.h"
#include "printerlib/axo_fiscal_printer.h"
#include "printerlib/plu.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

// The printer's article numbers.
constexpr int kMaxNumber = 99999;

// Converts UTF-8 text with FieldText and then AnsiToMazovia.
std::string Printer(const std::string& utf8) {
    return AnsiToMazovia(FieldText(utf8));
}

// A text of the article: a CR or control byte would end or break its field.
std::string ArticleText(const std::string& utf8, const char* what) {
    // The cast makes UTF-8 bytes of 0x80 and above pass; only bytes below 0x20, CR included, are
    // rejected.
    for (char c : utf8) {
        if (static_cast<unsigned char>(c) < 0x20)
            throw LibraryError(kErrInvalidArgument,
                               std::string("Invalid argument: a control character in ") + what);
    }
    return Printer(utf8);
}

void CheckNumber(int number, const char* what) {
    if (number < 0 || number > kMaxNumber)
        throw LibraryError(kErrInvalidArgument, std::string("Invalid argument: ") + what + " " +
                                                    std::to_string(number) + " is not 0 to " +
                                                    std::to_string(kMaxNumber));
}

// Both ends must be valid and to may equal from, so 5 to 9 gives "5;9" and 7 to 7 gives "7;7".
std::string Range(int from, int to) {
    CheckNumber(from, "article number");
    CheckNumber(to, "article number");
    if (to < from)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: the range ends before it starts");
    return std::to_string(from) + ";" + std::to_string(to);
}

}  // namespace

bool TAXOFiscalPrinter::PLUInsert(const PLU& plu) {
    return Call([&] {
        CheckNumber(plu.number, "article number");
        // The tax rate must be exactly one letter from A to Z.
        if (plu.taxRate.size() != 1 || plu.taxRate[0] < 'A' || plu.taxRate[0] > 'Z')
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: tax rate \"" + plu.taxRate + "\"");
        // The isfinite check also rejects NaN, which would pass the comparison with 0.
        if (!std::isfinite(plu.price) || plu.price < 0)
            throw LibraryError(kErrInvalidArgument, "Invalid argument: a price below 0");
        Command(std::to_string(plu.number) + kArticles + ArticleText(plu.name, "the name") + "\r" +
                ArticleText(plu.shortName, "the short name") + "\r" +
                ArticleText(plu.description, "the description") + "\r" + plu.taxRate + "/" +
                FormatFixed2(plu.price) + "/");
    });
}

bool TAXOFiscalPrinter::PLUDelete(int from, int to) {
    return Call([&] { Command(Range(from, to) + kArticleDelete); });
}

bool TAXOFiscalPrinter::PLUReadFirst(int from, int to, PLU& plu) {
    return Call([&] {
        const std::string range = Range(from, to);
        // Cleared before the query, so a failed query leaves it false rather than stale.
        pluEndOfData_ = false;
        const std::optional<PLU> read =
            ParsePLURecord(Query("1;" + range + kArticleRead, kFramedChecked));
        // When no record comes back the flag is set and plu is left unchanged.
        pluEndOfData_ = !read;
        if (read) plu = *read;
    });
}

bool TAXOFiscalPrinter::PLUReadNext(PLU& plu) {
    return Call([&] {
        // No range is sent here, and the flag is not cleared first, so a failed query keeps its
        // previous value.
        const std::optional<PLU> read =
            ParsePLURecord(Query(std::string("2") + kArticleRead, kFramedChecked));
        pluEndOfData_ = !read;
        if (read) plu = *read;
    });
}

bool TAXOFiscalPrinter::PLUPrint(int from, int to) {
    return Call([&] { Command(Range(from, to) + kArticleReport); });
}

bool TAXOFiscalPrinter::ReadPLUDBInfo(int& total, int& current, int& precision) {
    return Call([&] {
        const PLUDBInfo info = ParsePLUDBInfo(Query(kArticleDatabaseInfo, kFramedChecked));
        total = info.total;
        current = info.current;
        precision = info.precision;
    });
}

bool TAXOFiscalPrinter::PrintLastReceiptCopy() {
    return Call([&] { Command(kReceiptCopy); });
}

bool TAXOFiscalPrinter::PrintDailyReportX() {
    return Call([&] { Command(kDailyReportNonZeroing); });
}

bool TAXOFiscalPrinter::ChangeLanguage(int language) {
    return Call([&] {
        // Only negative values are refused here; there is no upper bound.
        if (language < 0)
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: language " + std::to_string(language));
        Command(std::to_string(language) + kLanguage);
    });
}

}  // namespace fplib
