/*
 * Turns the demo receipt's non-fiscal lines into printer commands. ReceiptNonFiscalLines holds the
 * flag word and UTF-8 text of each line. NonFiscalLineCommand takes one flag word plus the text
 * already in the printer's code page, and builds the semicolon-separated command that ends in CR.
 * The text follows "$w" unchanged; every other field comes from the flags alone.
 */
#include "demo/nonfiscal_part.h"

namespace fpdemo {

namespace {

// Flag bits of a free-form line.
constexpr unsigned kHeaderFont = 0x1, kInverse = 0x2, kCentred = 0x4, kUnderlineLine = 0x10,
                   kDoubleHeight = 0x20, kDoubleWidth = 0x40, kThinFont = 0x80, kEmptyLine = 0x100,
                   kGraphic = 0x400, kBarCode = 0x800, kQrCode = 0x1000, kQuadHeight = 0x4000,
                   kQuadWidth = 0x8000;
// The title lines use header font and centring together.
constexpr unsigned kCentredHeader = kHeaderFont | kCentred;

// Each single-bit field of the command is written as "1" or "0".
const char* Bit(unsigned flags, unsigned bit) {
    return (flags & bit) ? "1" : "0";
}

}  // namespace

std::string NonFiscalLineCommand(unsigned flags, const std::string& printerText) {
    // The first field depends only on the bar code bit.
    const char* a = (flags & kBarCode) ? "254" : "200";
    const char* b = "0";
    // The second field takes the first match in this order: empty line, underline, bit 0x200,
    // graphic, QR. With none of them set it stays "0". For example, kEmptyLine | kInverse gives
    // "255", and kBarCode alone leaves "0".
    if (flags & kEmptyLine) {
        b = "255";
    } else if (flags & kUnderlineLine) {
        b = "254";
    } else if (flags & 0x200) {
        b = "253";
    } else if (flags & kGraphic) {
        b = "250";
    } else if (flags & kQrCode) {
        b = "249";
    }
    // N adds a weight for each size or style bit: header font 1, double height 2, double width 4,
    // inverse 8, quad height 16, quad width 32. For example, kHeaderFont | kQuadHeight |
    // kQuadWidth gives 1 + 16 + 32 = 49.
    unsigned n = 0;
    if (flags & kHeaderFont) n += 1;
    if (flags & kDoubleHeight) n += 2;
    if (flags & kDoubleWidth) n += 4;
    if (flags & kInverse) n += 8;
    if (flags & kQuadHeight) n += 16;
    if (flags & kQuadWidth) n += 32;
    // The flag fields follow the header's order C0, C1, C7, C2: header font, inverse, thin,
    // centred. Inverse is counted both here and in N. Trace: kCentredHeader with text "X" gives
    // "200;0;1;0;0;1;1$wX\r".
    return std::string(a) + ";" + b + ";" + Bit(flags, kHeaderFont) + ";" + Bit(flags, kInverse) +
           ";" + Bit(flags, kThinFont) + ";" + Bit(flags, kCentred) + ";" + std::to_string(n) +
           "$w" + printerText + "\r";
}

const std::vector<NonFiscalLine>& ReceiptNonFiscalLines() {
    // The table is a function-local static, built once on the first call and returned by reference
    // for the rest of the run. Lines that only feed paper or draw a rule carry "".
    static const std::vector<NonFiscalLine> lines = {
        {kCentredHeader, "PRZYKŁAD DRUKOWANIA"},
        {kCentredHeader, "CZĘŚCI NIEFISKALNEJ PARAGONU"},
        {kEmptyLine, ""},
        {0, "W takim trybie drukarka udostępnia pełną funkcjonalność wyd-"},
        {0, "wydruku niefikalnego 200 (dowolnego). Pozwala to na drukowa-"},
        {0, "nie dowolnych tekstów z uzyciem atrybutów formatowania tego "},
        {0, "wydruku:"},
        {kEmptyLine, ""},
        {0, "Czcionka zwykła"},
        {kThinFont, "Czcionka cienka"},
        {kEmptyLine, ""},
        {kHeaderFont, "Czcionki nagłówkowa"},
        {kHeaderFont | kThinFont, "Czcionki nagłówkowa cienka"},
        {kEmptyLine, ""},
        {kDoubleHeight, "Dwukrotnie większa wysokość czcionki"},
        {kQuadHeight, "Czterokrotnie większa wysokość czcionki"},
        {kEmptyLine, ""},
        {kDoubleWidth, "Dwukrotne poszerzenie czcionki"},
        {kQuadWidth, "Czterokrotne"},
        {kEmptyLine, ""},
        {kHeaderFont, "Te same atrybuty mogą też być"},
        {kHeaderFont, "stosowane w przypadku czcion-"},
        {kHeaderFont, "ki nagłówkowej:"},
        {kEmptyLine, ""},
        {kHeaderFont | kDoubleHeight, "Dwa razy większa wysokość"},
        {kHeaderFont | kQuadHeight, "Cztery razy większa wysokość"},
        {kEmptyLine, ""},
        {kHeaderFont | kDoubleWidth, "Dwa x szersza"},
        {kHeaderFont | kQuadWidth, "Cztery"},
        {kEmptyLine, ""},
        {0, "W praktyce bardziej użyteczne jest łączenie atrybutów."},
        {0, "Na przykład czcionka nagłówkowa powiększona i poszerzona"},
        {0, "cztery razy pozwala drukować bardzo duże kody (np. w myjni):"},
        {kEmptyLine, ""},
        {kHeaderFont | kQuadHeight | kQuadWidth, "M 1234"},
        {kEmptyLine | kInverse, ""},
        {kCentred | kInverse, "Każda linia tekstu może zostać wydrukowana w negatywie:"},
        {kEmptyLine | kInverse, ""},
        {kHeaderFont | kInverse | kQuadHeight | kQuadWidth, "M 1234"},
        {kEmptyLine | kInverse, ""},
        {kEmptyLine, ""},
        {kCentred, "Oprócz tego drukowane teksty"},
        {kCentred, "mogą być wyrównane do środka"},
        {kEmptyLine, ""},
        {0, "Można stosować wysuw papieru:"},
        {kEmptyLine, ""},
        {kEmptyLine, ""},
        {kEmptyLine, ""},
        {kEmptyLine, ""},
        {kEmptyLine, ""},
        {0, "Można drukować linie podkreśleń:"},
        {kUnderlineLine, ""},
        {kEmptyLine, ""},
        {kUnderlineLine, ""},
        {kEmptyLine, ""},
        {kUnderlineLine, ""},
        {kEmptyLine, ""},
        {0, "Można drukować kody kreskowe:"},
        {kEmptyLine, ""},
        {kBarCode, "123456789012345678"},
        {kEmptyLine, ""},
        {0, "Mozna drukować kody QR:"},
        {kEmptyLine, ""},
        {kQrCode, "https://www.vormena.example/drukarki-fiskalne"},
        {kEmptyLine, ""},
        {kUnderlineLine, ""},
    };
    return lines;
}

}  // namespace fpdemo
