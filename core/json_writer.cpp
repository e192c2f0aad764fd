/*
 * Builds JSON text by hand. Quoted turns raw bytes into a string literal and checks each non-ASCII
 * run with Utf8Length. Object appends "key":value pairs to one growing string through Member,
 * which each typed adder calls with an already encoded value. Text wraps the comma-separated
 * members in braces.
 */
#include "core/json_writer.h"

#include <cmath>
#include <cstdio>

namespace fp::json {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0 (overlong forms, surrogates
// and values past U+10FFFF are not well-formed).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The allowed range of the second byte is narrowed for E0, ED, F0 and F4 to reject overlong
    // forms, surrogates and values past U+10FFFF. For example, ED A0 80 would be U+D800, so high
    // becomes 9F and the length is 0.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is not well-formed, and this is checked before
    // any byte past `at` is read.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

Object& Object::Member(std::string_view key, const std::string& value) {
    // The comma goes before every member but the first, so none trails.
    if (!members_.empty()) members_ += ',';
    members_ += Quoted(key);
    members_ += ':';
    members_ += value;
    return *this;
}

Object& Object::String(std::string_view key, std::string_view value) {
    return Member(key, Quoted(value));
}

Object& Object::Integer(std::string_view key, long long value) {
    return Member(key, std::to_string(value));
}

Object& Object::Decimal(std::string_view key, double value, int decimals) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return Member(key, "null");
    char text[64];
    // Rounds to `decimals` places: 3.14159 with 2 gives 3.14.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return Member(key, text);
}

Object& Object::Boolean(std::string_view key, bool value) {
    return Member(key, value ? "true" : "false");
}

Object& Object::Null(std::string_view key) {
    return Member(key, "null");
}

Object& Object::Strings(std::string_view key, const std::vector<std::string>& values) {
    std::string array = "[";
    for (const std::string& value : values) {
        // A size above 1 means an element already follows the bracket.
        if (array.size() > 1) array += ',';
        array += Quoted(value);
    }
    array += ']';
    return Member(key, array);
}

}  // namespace fp::json
