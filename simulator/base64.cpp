/*
 * Decodes base64 four characters at a time, rejecting the whole text on any bad character or
 * misplaced padding.
 */
#include "simulator/base64.h"

namespace fpsim {

namespace {

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c != '\r' && c != '\n') clean += c;
    }
    // After CR and LF are dropped, the length must be a multiple of 4: "QQ" gives nothing, while
    // empty text gives an empty string.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (std::size_t at = 0; at < clean.size(); at += 4) {
        bool last = at + 4 == clean.size();
        int padding = 0;
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            char c = clean[at + i];
            // Padding counts only in the last group's third or fourth place; a data character
            // after a pad fails, so "QQ=A" is refused.
            if (c == '=' && last && i >= 2) {
                ++padding;
                // A pad shifts in a zero sextet, so the bytes keep their bit positions.
                value <<= 6;
                continue;
            }
            int sextet = Sextet(c);
            if (sextet < 0 || padding > 0) return std::nullopt;
            value = (value << 6) | static_cast<unsigned>(sextet);
        }
        // Each pad drops one trailing byte: "QQ==" yields "A".
        out += static_cast<char>((value >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((value >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(value & 0xFF);
    }
    return out;
}

}  // namespace fpsim
