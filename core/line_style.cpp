/*
 * Turns a LineStyle into a comma-joined word list and back, and escapes text so it can stand as
 * one word of a one-line answer. The flag words share one table of member pointers, so StyleWords
 * and ParseStyleWords stay in step for the boolean attributes. Alignment and kind words are
 * handled on their own in each direction.
 */
#include "core/line_style.h"

#include <utility>

#include "core/errors.h"
#include "core/text_utils.h"

namespace fp {

namespace {

struct Word {
    const char* text;
    // Pointer to the bool member that the word sets or reads, applied with .* to any LineStyle.
    bool LineStyle::*flag;
};

constexpr Word kFlags[] = {
    {"header", &LineStyle::headerFont}, {"thin", &LineStyle::thin},
    {"small", &LineStyle::small},       {"tall", &LineStyle::doubleHeight},
    {"wide", &LineStyle::doubleWidth},  {"tall4", &LineStyle::quadHeight},
    {"wide4", &LineStyle::quadWidth},   {"inverse", &LineStyle::inverse},
};

bool Escaped(unsigned char byte) {
    return byte <= 0x20 || byte == 0x7F || byte == '%' || byte == ':' || byte == ',';
}

}  // namespace

std::string StyleWords(const LineStyle& style) {
    std::string words;
    auto add = [&](bool on, const char* word) {
        if (!on) return;
        if (!words.empty()) words += ',';
        words += word;
    };
    add(style.align == LineStyle::Align::Centre, "centre");
    add(style.align == LineStyle::Align::Right, "right");
    // Flags come out in table order, after alignment and before the kind: a centred, wide line
    // gives "centre,wide".
    for (const Word& word : kFlags) add(style.*word.flag, word.text);
    add(style.kind == LineStyle::Kind::BarCode, "barcode");
    add(style.kind == LineStyle::Kind::QrCode, "qr");
    // An all-default style yields "plain"; the code member is never written.
    return words.empty() ? "plain" : words;
}

LineStyle ParseStyleWords(std::string_view words) {
    LineStyle style;
    if (words == "plain") return style;
    for (;;) {
        const std::size_t end = words.find(',');
        const std::string_view word = words.substr(0, end);
        bool known = true;
        if (word == "centre") {
            style.align = LineStyle::Align::Centre;
        } else if (word == "right") {
            style.align = LineStyle::Align::Right;
        } else if (word == "barcode") {
            style.kind = LineStyle::Kind::BarCode;
        } else if (word == "qr") {
            style.kind = LineStyle::Kind::QrCode;
        } else {
            known = false;
            for (const Word& flag : kFlags) {
                if (word != flag.text) continue;
                style.*flag.flag = true;
                known = true;
            }
        }
        // For align and kind the last word wins, and a repeated flag is harmless. An empty word,
        // as from "" or "a,,b", throws. Only the first 20 bytes of an unknown word go into the
        // message.
        if (!known) throw Error("unknown style \"" + std::string(word.substr(0, 20)) + "\"");
        if (end == std::string_view::npos) return style;
        words.remove_prefix(end + 1);
    }
}

std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (Escaped(byte)) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // A raw byte that PercentEncoded would have escaped is rejected, so decoding accepts only
        // escaped input.
        if (byte != '%' && Escaped(byte)) throw Error("a byte that should have been escaped");
        if (byte != '%') {
            out += text[i];
            continue;
        }
        constexpr const char* kBroken = "a broken %-escape";
        // Two bytes must follow the '%': at i = size - 3 the escape is exactly the last three
        // bytes.
        if (i + 2 >= text.size()) throw Error(kBroken);
        try {
            out += HexToBytes(text.substr(i + 1, 2));
        } catch (const ConversionError&) {
            throw Error(kBroken);
        }
        i += 2;
    }
    return out;
}

}  // namespace fp
