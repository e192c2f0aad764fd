#include "core/notation.h"

#include <array>
#include <cstdint>
#include <span>

namespace fp {

namespace {

struct ControlName {
    std::uint8_t byte;
    std::string_view name;
};

constexpr ControlName kEngineNames[] = {
    {0x01, "<SOH>"}, {0x02, "<STX>"}, {0x03, "<ETX>"}, {0x04, "<EOT>"}, {0x05, "<ENQ>"},
    {0x06, "<ACK>"}, {0x07, "<BEL>"}, {0x08, "<BS>"},  {0x09, "<WCK>"}, {0x0A, "<LF>"},
    {0x0C, "<FF>"},  {0x0D, "<CR>"},  {0x0E, "<SO>"},  {0x10, "<DLE>"}, {0x11, "<DC1>"},
    {0x13, "<DC3>"}, {0x14, "<DC4>"}, {0x15, "<NAK>"}, {0x17, "<ETB>"}, {0x18, "<CAN>"},
    {0x1B, "<ESC>"}, {0x1C, "<FS>"},
};

constexpr ControlName kFrameNames[] = {
    {0x00, "<NUL>"}, {0x01, "<SOH>"}, {0x02, "<STX>"}, {0x03, "<ETX>"}, {0x04, "<EOT>"},
    {0x05, "<ENQ>"}, {0x06, "<ACK>"}, {0x07, "<BEL>"}, {0x08, "<BS>"},  {0x09, "<WCK>"},
    {0x0A, "<LF>"},  {0x0B, "<VT>"},  {0x0C, "<FF>"},  {0x0D, "<CR>"},  {0x0E, "<SO>"},
    {0x0F, "<SI>"},  {0x10, "<DLE>"}, {0x11, "<DC1>"}, {0x12, "<DC2>"}, {0x13, "<DC3>"},
    {0x14, "<DC4>"}, {0x15, "<NAK>"}, {0x16, "<SYN>"}, {0x17, "<ETB>"}, {0x18, "<CAN>"},
    {0x19, "<EM>"},  {0x1A, "<SUB>"}, {0x1B, "<ESC>"}, {0x1C, "<FS>"},  {0x1D, "<GS>"},
    {0x1E, "<RS>"},  {0x1F, "<US>"},  {0x40, "<RVI>"},
};

using NameTable = std::array<std::string_view, 256>;

// Byte -> its printable form; only control bytes have names, so "<RVI>" never comes out.
constexpr NameTable BuildOutputTable(std::span<const ControlName> names) {
    NameTable table{};
    for (const ControlName& n : names) {
        if (n.byte < 0x20) table[n.byte] = n.name;
    }
    return table;
}

constexpr NameTable kEngineOut = BuildOutputTable(kEngineNames);
constexpr NameTable kFrameOut = BuildOutputTable(kFrameNames);

std::string ToText(std::string_view bytes, const NameTable& names) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c <= 0x7A) {
            out += static_cast<char>(c);
        } else if (!names[c].empty()) {
            out += names[c];
        } else {
            out += "<#$";
            out += kDigits[c >> 4];
            out += kDigits[c & 0xF];
            out += '>';
        }
    }
    return out;
}

// Every name becomes its byte in one pass. Names cannot overlap ("<" opens and ">" closes
// each) and no byte they stand for is part of a name, so this equals replacing them one after
// another over the whole text.
std::string ReplaceNames(std::string_view text, std::span<const ControlName> names) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) break;
        out.append(text, at, open - at);
        const std::string_view rest = text.substr(open);
        const ControlName* match = nullptr;
        for (const ControlName& n : names) {
            if (rest.starts_with(n.name)) {
                match = &n;
                break;
            }
        }
        if (match) {
            out += static_cast<char>(match->byte);
            at = open + match->name.size();
        } else {
            out += '<';
            at = open + 1;
        }
    }
    out.append(text, at, std::string_view::npos);
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Names first, each over the whole text in table order; then "<#$hh>" groups from the left.
// A group's value keeps its low eight bits; a group that is not hex vanishes; an unterminated
// "<#$" stays as it is.
std::string FromText(std::string_view text, std::span<const ControlName> names) {
    const std::string work = ReplaceNames(text, names);

    std::string out;
    out.reserve(work.size());
    std::size_t at = 0;
    while (at < work.size()) {
        std::size_t open = work.find("<#$", at);
        if (open == std::string::npos) break;
        std::size_t close = work.find('>', open + 3);
        if (close == std::string::npos) break;
        out.append(work, at, open - at);
        bool valid = close > open + 3;
        unsigned value = 0;
        for (std::size_t i = open + 3; i < close && valid; ++i) {
            int digit = HexValue(work[i]);
            valid = digit >= 0;
            value = ((value << 4) | static_cast<unsigned>(digit)) & 0xFF;
        }
        if (valid) out += static_cast<char>(value);
        at = close + 1;
    }
    out.append(work, at, std::string::npos);
    return out;
}

}  // namespace

std::string SequenceToText(std::string_view bytes) {
    return ToText(bytes, kEngineOut);
}
std::string ControlCharsToText(std::string_view bytes) {
    return ToText(bytes, kFrameOut);
}
std::string TextToSequence(std::string_view text) {
    return FromText(text, kEngineNames);
}
std::string TextToControlChars(std::string_view text) {
    return FromText(text, kFrameNames);
}

}  // namespace fp
