/*
 * Turns host text in one of the four printer character sets into UTF-8 by mapping its letters onto
 * Windows-1250, blanking control bytes and decoding that. It also counts UTF-8 characters so that
 * layout code can measure text widths.
 */
#include "simulator/printer_text.h"

#include "core/charset.h"
#include "core/cp1250.h"

namespace fpsim {

namespace {

// Any other value, an out-of-range one included, is read as Windows-1250.
fp::CodePageRow RowOf(int charset) {
    switch (charset) {
        case 1: return fp::CodePageRow::Cp852;
        case 2: return fp::CodePageRow::Iso8859_2;
        case 3: return fp::CodePageRow::Mazovia;
        default: return fp::CodePageRow::Windows1250;
    }
}

}  // namespace

std::string PrinterTextToUtf8(std::string_view text, int charset) {
    std::string windows = fp::ConvertLetters(text, RowOf(charset), fp::CodePageRow::Windows1250);
    for (char& c : windows) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return fp::Cp1250ToUtf8(windows);
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // Every byte except a continuation byte (10xxxxxx) starts a character, so "ą" adds two
        // bytes but one count.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace fpsim
