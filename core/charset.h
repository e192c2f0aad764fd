#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fp {

// The printer character sets the engine can convert to (setting "CharacterSet").
enum class PrinterCharset : std::uint8_t {
    Windows = 0,    // "WINDOWS"
    IbmLatin2 = 1,  // "IBM LATIN 2"
    IsoLatin2 = 2,  // "ISO 8859-2 (ISO LATIN2)"
    Mazovia = 3,    // "MAZOVIA"
};

const char* PrinterCharsetName(PrinterCharset set);

// Rows of the Polish-letter table; only these code pages take part in any conversion.
enum class CodePageRow : std::uint8_t {
    Windows1250 = 0,
    Mazovia = 1,
    Cp852 = 2,
    Iso8859_2 = 7,
};

// Replaces each of the 18 Polish letters of row `from` by the same letter of row `to`;
// every other byte passes unchanged.
std::string ConvertLetters(std::string_view text, CodePageRow from, CodePageRow to);

// Windows-1250 text -> the printer's character set.
std::string ToPrinterCharset(std::string_view text, PrinterCharset set);
// The printer's character set -> Windows-1250 (its replies, for showing).
std::string FromPrinterCharset(std::string_view text, PrinterCharset set);

}  // namespace fp
