/*
 * Converts Polish letters byte for byte between Windows-1250 and the printer's code pages. Each
 * code page is a row of eighteen bytes in a shared column order. For every pair of rows, a
 * 256-byte table is built at compile time. It maps each byte of one row to the byte in the same
 * column of the other row and leaves every other byte unchanged.
 */
#include "core/charset.h"

#include <array>

namespace fp {

namespace {

using Row = std::array<std::uint8_t, 18>;
using ByteMap = std::array<std::uint8_t, 256>;

// Columns: ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż
constexpr Row kWindows1250 = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                              0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
constexpr Row kMazovia = {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7,
                          0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1};
constexpr Row kCp852 = {0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE,
                        0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD};
constexpr Row kIso8859_2 = {0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF,
                            0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF};

// Any value other than the three named rows falls back to the Windows-1250 row, just as RowSlot
// falls back to slot 0, so the two always agree.
constexpr const Row& RowOf(CodePageRow row) {
    switch (row) {
        case CodePageRow::Mazovia: return kMazovia;
        case CodePageRow::Cp852: return kCp852;
        case CodePageRow::Iso8859_2: return kIso8859_2;
        default: return kWindows1250;
    }
}

constexpr int RowSlot(CodePageRow row) {
    switch (row) {
        case CodePageRow::Mazovia: return 1;
        case CodePageRow::Cp852: return 2;
        case CodePageRow::Iso8859_2: return 3;
        default: return 0;
    }
}

constexpr ByteMap BuildMap(const Row& from, const Row& to) {
    ByteMap map{};
    for (int b = 0; b < 256; ++b) map[b] = static_cast<std::uint8_t>(b);
    // The first matching column wins, so fill from the last column backwards.
    for (int col = 17; col >= 0; --col) map[from[col]] = to[col];
    return map;
}

constexpr CodePageRow kRows[] = {CodePageRow::Windows1250, CodePageRow::Mazovia, CodePageRow::Cp852,
                                 CodePageRow::Iso8859_2};

constexpr std::array<std::array<ByteMap, 4>, 4> BuildAll() {
    std::array<std::array<ByteMap, 4>, 4> all{};
    for (CodePageRow from : kRows)
        for (CodePageRow to : kRows)
            all[RowSlot(from)][RowSlot(to)] = BuildMap(RowOf(from), RowOf(to));
    return all;
}

// Sixteen tables of 256 bytes, indexed by the RowSlot of the source and the target. A pair made of
// the same row comes out as the identity.
constexpr auto kMaps = BuildAll();

}  // namespace

const char* PrinterCharsetName(PrinterCharset set) {
    switch (set) {
        case PrinterCharset::Windows: return "WINDOWS";
        case PrinterCharset::IbmLatin2: return "IBM LATIN 2";
        case PrinterCharset::IsoLatin2: return "ISO 8859-2 (ISO LATIN2)";
        case PrinterCharset::Mazovia: return "MAZOVIA";
    }
    // An out-of-range value gets an empty name.
    return "";
}

std::string ConvertLetters(std::string_view text, CodePageRow from, CodePageRow to) {
    const ByteMap& map = kMaps[RowSlot(from)][RowSlot(to)];
    std::string out(text);
    // Length is kept: each byte is looked up on its own, and a byte absent from the source row
    // comes out as it went in.
    for (char& c : out) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
    return out;
}

namespace {

CodePageRow RowOfCharset(PrinterCharset set) {
    switch (set) {
        case PrinterCharset::IbmLatin2: return CodePageRow::Cp852;
        case PrinterCharset::IsoLatin2: return CodePageRow::Iso8859_2;
        case PrinterCharset::Mazovia: return CodePageRow::Mazovia;
        // Windows and any unnamed charset use Windows-1250, so converting to or from them leaves
        // the text as it is.
        default: return CodePageRow::Windows1250;
    }
}

}  // namespace

std::string ToPrinterCharset(std::string_view text, PrinterCharset set) {
    return ConvertLetters(text, CodePageRow::Windows1250, RowOfCharset(set));
}

std::string FromPrinterCharset(std::string_view text, PrinterCharset set) {
    return ConvertLetters(text, RowOfCharset(set), CodePageRow::Windows1250);
}

}  // namespace fp
