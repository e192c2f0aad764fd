/*
 * Builds the bodies of the non-fiscal printout commands, card slips and paper commands, and picks
 * the printout and line number a free-form line goes to. Every text passes through Printer, which
 * applies FieldText and then AnsiToMazovia, and is ended by CR. NonFiscalStart, NonFiscalLine and
 * NonFiscalEnd give the start, each line and the end of one printout. FreeLines splits a caller's
 * list into flag words and texts, and FreeLineTarget and LineAttributes turn a line's flags into
 * its numbers and attribute parameters.
 */
#include "printerlib/nonfiscal_bodies.h"

#include <cstdio>

#include "core/command_names.h"
#include "printerlib/lib_error.h"
#include "printerlib/text_codec.h"

namespace fplib {

using namespace fp::names::code;

namespace {

constexpr std::size_t kMaxEndLines = 3;
// Item numbers of the fixed lines of printout 200. NonFiscalLine sends 255, 254 and 253 without
// attribute parameters.
constexpr int kEmptyItem = 255;
constexpr int kUnderlineItem = 254;
constexpr int kSeparatorItem = 253;
constexpr int kGraphicItem = 250;
constexpr int kQrItem = 249;

}  // namespace

}  // namespace fplib

namespace fplib::bodies {

namespace {

std::string Printer(const std::string& utf8) {
    return AnsiToMazovia(FieldText(utf8));
}

}  // namespace

std::string NonFiscalStart(int number, int header, int options) {
    std::string body = "0;" + std::to_string(number) + ";" + std::to_string(header);
    // The options parameter is left out when it is zero: NonFiscalStart(5, 1, 0) gives "0;5;1"
    // before the command code, and options 6 adds ";6".
    if (options != 0) body += ";" + std::to_string(options);
    return body + kNonFiscalPrintout;
}

std::string LineAttributes(unsigned flags) {
    using namespace line_flag;
    int bits = 0;
    if (flags & HeaderFont) bits += 1;
    if (flags & DoubleHeight) bits += 2;
    if (flags & DoubleWidth) bits += 4;
    if (flags & Inverse) bits += 8;
    if (flags & QuadHeight) bits += 16;
    if (flags & QuadWidth) bits += 32;
    const int font = (flags & SmallFont) ? 2 : (flags & ThinFont) ? 1 : 0;
    const int values[] = {(flags & ThirdFont) ? 1 : 0, (flags & Inverse) ? 1 : 0, font,
                          (flags & Centred) ? 1 : 0, bits};
    // Trailing zero parameters are trimmed. Centred alone gives values {0,0,0,1,0} and so
    // ";0;0;0;1". ThinFont alone gives ";0;0;1", and no flags at all give an empty string.
    int last = 4;
    while (last >= 0 && values[last] == 0) --last;
    std::string out;
    for (int i = 0; i <= last; ++i) out += ";" + std::to_string(values[i]);
    return out;
}

}  // namespace fplib::bodies

namespace fplib {

std::pair<int, int> FreeLineTarget(unsigned flags) {
    using namespace line_flag;
    // The first matching flag decides, so a line with both UnderlineLine and QrCode goes to the
    // underline item.
    if (flags & UnderlineLine) return {kFreePrintout, kUnderlineItem};
    if (flags & EmptyLine) return {kFreePrintout, kEmptyItem};
    if (flags & SeparatorLine) return {kFreePrintout, kSeparatorItem};
    if (flags & Graphic) return {kFreePrintout, kGraphicItem};
    if (flags & BarCode) return {kBarCodePrintout, 0};
    if (flags & QrCode) return {kFreePrintout, kQrItem};
    return {kFreePrintout, 0};
}

}  // namespace fplib

namespace fplib::bodies {

std::string NonFiscalLine(int number, int item, const VariantList& arguments, unsigned flags) {
    // A QR code given as a plain line of the free-form printout.
    if (number == kFreePrintout && item == 0 && (flags & line_flag::QrCode)) item = kQrItem;
    std::string body = std::to_string(number) + ";" + std::to_string(item);
    // Lines without text take no attributes.
    if (item != kEmptyItem && item != kUnderlineItem && item != kSeparatorItem)
        body += LineAttributes(flags);
    // The arguments follow the command code, each converted and ended by CR. With no arguments the
    // body ends at the code.
    body += kNonFiscalPrintout;
    for (std::size_t i = 0; i < arguments.Count(); ++i)
        body += Printer(VariantText(arguments.Item(i))) + "\r";
    return body;
}

std::string NonFiscalEnd(int number, const std::string& systemNumber,
                         const std::vector<std::string>& lines) {
    if (lines.size() > kMaxEndLines)
        throw LibraryError(kErrInvalidArgument,
                           "Invalid argument: a printout ends with at most 3 footer lines");
    // Trailing empty lines are neither counted nor sent, but an empty line before a non-empty one
    // is kept: {"a", "", ""} sends one line and {"", "b"} sends two.
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1].empty()) --count;
    // The third parameter is 1 only when a system number is given, and that number then goes
    // before the footer lines.
    std::string body = "1;" + std::to_string(number) + ";" + (systemNumber.empty() ? "0" : "1") +
                       ";" + std::to_string(count) + kNonFiscalPrintout;
    if (!systemNumber.empty()) body += Printer(systemNumber) + "\r";
    for (std::size_t i = 0; i < count; ++i) body += Printer(lines[i]) + "\r";
    return body;
}

std::vector<FreeLine> FreeLines(const VariantList& list) {
    std::vector<FreeLine> lines;
    // Starts true so that a text before any flag word throws. After a flag word it stays false
    // until that line takes its one text.
    bool hasText = true;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const Variant& item = list.Item(i);
        if (const long long* flags = std::get_if<long long>(&item)) {
            if (*flags < 0)
                throw LibraryError(kErrInvalidArgument, "Invalid argument: line flags " +
                                                            std::to_string(*flags) +
                                                            " at list index " + std::to_string(i));
            // Each flag word opens a new line with empty text, so two flag words in a row leave
            // the first line without text. For {5, "a", 256, 3, "b"} the lines are (5, "a"), (256,
            // "") and (3, "b").
            lines.push_back({static_cast<unsigned>(*flags), {}});
            hasText = false;
        } else if (const std::string* text = std::get_if<std::string>(&item);
                   text && !lines.empty() && !hasText) {
            lines.back().text = *text;
            hasText = true;
        } else {
            throw LibraryError(kErrInvalidArgument,
                               "Invalid argument: list index " + std::to_string(i) +
                                   " is neither the flags of a line nor its text");
        }
    }
    return lines;
}

std::string CardSlip(const CardTransaction& t, bool copy, int number) {
    char expiry[16];
    // The modulos bound both numbers so the text fits the buffer: month 3 and year 12345 give
    // "03/2345".
    std::snprintf(expiry, sizeof expiry, "%02d/%04d", t.expiryMonth % 100, t.expiryYear % 10000);
    // Ten texts go out in this fixed order, each ended by CR. The eighth depends on credit, and
    // the last two are always empty.
    const std::string texts[10] = {t.terminalId,
                                   t.transactionNumber,
                                   t.cardHolder,
                                   t.cardName,
                                   t.cardNumber,
                                   expiry,
                                   t.authorizationCode,
                                   t.credit != 0 ? "ZWROT" : "SPRZEDAŻ",
                                   {},
                                   {}};
    std::string body = std::string(copy ? "1" : "0") + ";" + std::to_string(number) +
                       (t.credit != 0 ? kCardCredit : kCardSale);
    for (const std::string& text : texts) body += Printer(text) + "\r";
    // The amount follows the texts with two decimals and a closing "/".
    return body + FormatCurrency(t.amount, 2) + "/";
}

std::string PaperFeed(int lines, bool cut) {
    return std::to_string(lines) + (cut ? ";1" : "") + kPaperFeed;
}

std::string PaperLengthQuery() {
    return std::string(kPaperLength) + "1/";
}

}  // namespace fplib::bodies

int fplib::NonFiscalOpenParameters::Options() const {
    // A switch adds its bit only when it differs from its default. Setting leftMargin and clearing
    // print gives 1 + 2 = 3, and all defaults give 0, which NonFiscalStart leaves out.
    return (leftMargin ? 1 : 0) + (print ? 0 : 2) + (printHeader ? 0 : 4) +
           (nonFiscalStripes ? 0 : 8);
}
