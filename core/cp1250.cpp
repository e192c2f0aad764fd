/*
 * Converts between Windows-1250 bytes and UTF-8 through one 128-entry table, kHigh, which gives
 * the code point of each byte from 0x80 to 0xFF. Bytes below 0x80 pass through unchanged in both
 * directions. Decoding indexes the table directly, while encoding looks codes up in a reverse map
 * built once from the same table, so the two directions stay in step. Every table value fits in a
 * char16_t, which is why the UTF-8 writer never needs more than three bytes.
 */
#include "core/cp1250.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace fp {

namespace {

// Code points of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Writes one code point as one to three UTF-8 bytes; the only caller passes table values, so all
// of them are below 0x10000. Example: 0x0160 is below 0x800, so it becomes 0xC0|(0x160>>6)=0xC5
// and then 0x80|0x20=0xA0.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

const std::unordered_map<char32_t, char>& ReverseTable() {
    // The map is built on the first call only, as a function-local static. On a repeated code
    // point, emplace would keep the first byte.
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> t;
        for (std::size_t i = 0; i < kHigh.size(); ++i)
            t.emplace(kHigh[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

// Decodes one UTF-8 sequence at `at`; returns false (and skips one byte) when malformed.
bool DecodeUtf8(std::string_view text, std::size_t& at, char32_t& cp) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int extra = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
    }
    // Also rejects a sequence whose continuation bytes would run past the end, so byte() never
    // reads beyond text.
    if (extra == 0 || at + extra >= text.size()) {
        ++at;
        return false;
    }
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // Example: C3 A9 gives 0x03, then (0x03<<6)|0x29 = 0xE9.
    cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char c = byte(at + i);
        if ((c & 0xC0) != 0x80) {
            ++at;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    at += extra + 1;
    return true;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view text) {
    std::string out;
    // Each high byte grows to two or three bytes, so an extra quarter is only a guess at room for
    // typical text, not a bound.
    out.reserve(text.size() + text.size() / 4);
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            AppendUtf8(out, kHigh[c - 0x80]);
        }
    }
    return out;
}

std::string Utf8ToCp1250(std::string_view text) {
    const auto& reverse = ReverseTable();
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++at;
            continue;
        }
        char32_t cp = 0;
        // A failed decode moves one byte on, so each stray byte, including continuation bytes left
        // behind, becomes its own '?'.
        if (!DecodeUtf8(text, at, cp)) {
            out += '?';
            continue;
        }
        auto found = reverse.find(cp);
        // A well-formed code point that has no byte here, for example any above 0xFFFF, also
        // becomes '?'.
        out += found == reverse.end() ? '?' : found->second;
    }
    return out;
}

}  // namespace fp
