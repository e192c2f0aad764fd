/*
 * Byte-level text helpers: a tokenizer that consumes a string field by field, hex conversion in
 * both directions, trimming, ASCII upper-casing, padding and XML escaping. Bytes from 0x80 up pass
 * through every function unchanged, so code-page letters survive.
 */
#include "core/text_utils.h"

#include "core/errors.h"

namespace fp {

namespace {

// Returns -1 for any non-hex byte, so callers only test the sign. Both letter cases map to 10-15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string Tokenizer::Next(std::string_view delimiter) {
    // An empty delimiter would match at position 0 and return an empty token forever, so it is
    // treated as absent and the whole remainder comes back.
    std::size_t at = delimiter.empty() ? std::string::npos : rest_.find(delimiter);
    std::string token;
    if (at == std::string::npos) {
        token = std::move(rest_);
        // A moved-from string is valid but unspecified, so it is cleared to make Empty() true.
        rest_.clear();
    } else {
        token = rest_.substr(0, at);
        // The delimiter is dropped along with the token: for the rest "a;b" and ";", the token is
        // "a" and "b" remains.
        rest_.erase(0, at + delimiter.size());
    }
    return token;
}

std::string Tokenizer::Next(std::string source, std::string_view delimiter) {
    rest_ = std::move(source);
    return Next(delimiter);
}

std::int64_t HexToInt(std::string_view text) {
    std::string_view digits = text;
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    // At most eight digits keep the value within 0xFFFFFFFF, so the accumulation below cannot
    // overflow the 64-bit result.
    if (digits.empty() || digits.size() > 8)
        throw ConversionError("Invalid hex string (" + std::string(text) + ")");
    std::int64_t value = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0) throw ConversionError("Invalid hex string (" + std::string(text) + ")");
        value = value * 16 + d;
    }
    return negative ? -value : value;
}

std::size_t CountChar(char c, std::string_view text) {
    std::size_t n = 0;
    for (char t : text) n += t == c;
    return n;
}

std::string_view Trim(std::string_view text, std::string_view chars) {
    const std::size_t first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(chars) - first + 1);
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string TrimNuls(std::string_view text) {
    // The explicit length 1 is needed, because a bare "\0" literal would read as an empty set and
    // trim nothing.
    return std::string(Trim(text, std::string_view("\0", 1)));
}

std::string BytesToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

std::string HexToBytes(std::string_view hex) {
    if (hex.size() % 2 != 0)
        throw ConversionError("Invalid hex string (" + std::string(hex) +
                              "): odd number of digits");
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            throw ConversionError("Invalid hex string (" + std::string(hex) + ")");
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

std::string PadText(std::string_view text, std::size_t width, int alignment, bool truncate,
                    char fill) {
    std::string out(text);
    if (out.size() < width) {
        std::size_t missing = width - out.size();
        switch (alignment) {
            case static_cast<int>(PadAlign::Left): out.insert(0, missing, fill); break;
            case static_cast<int>(PadAlign::Center):
                // One fill each side per step; an overshoot loses its first character.
                out.insert(0, missing / 2 + missing % 2, fill);
                out.append(missing / 2 + missing % 2, fill);
                if (missing % 2) out.erase(0, 1);
                break;
            // Right (0) and any alignment value not listed pad behind the text.
            default: out.append(missing, fill); break;
        }
    }
    if (truncate && out.size() > width) out.resize(width);
    return out;
}

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // The unsigned cast stops bytes from 0x80 up, which are negative as plain char,
                // from being taken for controls.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    out += ' ';
                else
                    out += c;
        }
    }
    return out;
}

}  // namespace fp
