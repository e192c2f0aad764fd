/*
 * Converts a monochrome bitmap to and from the printer's hexadecimal graphic text. GraphicDataText
 * writes the width, the height and the bitmap's bytes as fixed-width upper-case hex.
 * ParseGraphicData checks the eight-digit header against the size limits, creates a bitmap of that
 * size and fills its bytes pair by pair from the rest.
 */
#include "core/graphic_data.h"

#include <optional>

#include "core/whole_number.h"

namespace fp::gfx {

EInvalidBitmapHeader::EInvalidBitmapHeader()
    : Error("Nieprawidłowy nagłówek grafiki odczytanej z urządzenia.") {}

EInvalidBitmapData::EInvalidBitmapData()
    : Error("Nieprawidłowe dane grafiki odczytanej z urządzenia.") {}

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHex(std::string& out, unsigned value, int digits) {
    // Most significant digit first: value 0x120 with 4 digits gives "0120".
    for (int i = digits - 1; i >= 0; --i) out += kHex[(value >> (4 * i)) & 0xF];
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Every character must be a hex digit before the field is parsed, so a field such as "01 2" is
// refused as a bad header.
std::optional<int> SizeField(std::string_view digits) {
    for (char c : digits)
        if (HexDigit(c) < 0) return std::nullopt;
    return ParseWholeNumber<int>(digits, {.sign = WholeNumberRules::Sign::None, .base = 16});
}

}  // namespace

std::string GraphicDataText(const MonoBitmap& bitmap) {
    if (bitmap.Empty() || bitmap.Width() > 0xFFFF || bitmap.Height() > 0xFFFF)
        throw Error("Nieprawidłowy rozmiar grafiki: " + std::to_string(bitmap.Width()) + " x " +
                    std::to_string(bitmap.Height()) + ".");
    std::string text;
    text.reserve(8 + bitmap.Bytes().size() * 2);
    AppendHex(text, static_cast<unsigned>(bitmap.Width()), 4);
    AppendHex(text, static_cast<unsigned>(bitmap.Height()), 4);
    for (std::uint8_t byte : bitmap.Bytes()) AppendHex(text, byte, 2);
    return text;
}

MonoBitmap ParseGraphicData(std::string_view text) {
    // At least the two four-digit size fields must be present.
    if (text.size() < 8) throw EInvalidBitmapHeader();
    const std::optional<int> width = SizeField(text.substr(0, 4));
    const std::optional<int> height = SizeField(text.substr(4, 4));
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxGraphicWidth ||
        *height > kMaxGraphicHeight)
        throw EInvalidBitmapHeader();
    MonoBitmap bitmap(*width, *height);
    std::vector<std::uint8_t>& bytes = bitmap.Bytes();
    std::string_view data = text.substr(8);
    // Bytes beyond the supplied text stay 0. With 3 data digits, byte 0 gets the first pair, and
    // byte 1 stays 0 because its pair is incomplete.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (2 * i + 1 >= data.size()) {
            bytes[i] = 0;
            continue;
        }
        const int high = HexDigit(data[2 * i]);
        const int low = HexDigit(data[2 * i + 1]);
        // A non-hex pair within the data throws; it is not skipped.
        if (high < 0 || low < 0) throw EInvalidBitmapData();
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return bitmap;
}

}  // namespace fp::gfx
