#include "simulator/printed_roll.h"

#include <algorithm>

namespace fpsim {

namespace {

// An answer stops growing here (the control socket lets a client fall 64 KiB behind).
constexpr std::size_t kAnswerRoom = 16 * 1024;

std::string StyleWords(const LineStyle& style) {
    std::string words;
    auto add = [&](bool on, const char* word) {
        if (!on) return;
        if (!words.empty()) words += ',';
        words += word;
    };
    add(style.align == LineStyle::Align::Centre, "centre");
    add(style.align == LineStyle::Align::Right, "right");
    add(style.headerFont, "header");
    add(style.thin, "thin");
    add(style.small, "small");
    add(style.doubleHeight, "tall");
    add(style.doubleWidth, "wide");
    add(style.quadHeight, "tall4");
    add(style.quadWidth, "wide4");
    add(style.inverse, "inverse");
    add(style.kind == LineStyle::Kind::BarCode, "barcode");
    add(style.kind == LineStyle::Kind::QrCode, "qr");
    return words.empty() ? "plain" : words;
}

}  // namespace

LineStyle WithSizeBits(LineStyle style, long bits) {
    style.headerFont = style.headerFont || (bits & 1);
    style.doubleHeight = style.doubleHeight || (bits & 2);
    style.doubleWidth = style.doubleWidth || (bits & 4);
    style.inverse = style.inverse || (bits & 8);
    style.quadHeight = style.quadHeight || (bits & 16);
    style.quadWidth = style.quadWidth || (bits & 32);
    return style;
}

LineStyle Centre(LineStyle style) {
    style.align = LineStyle::Align::Centre;
    return style;
}

void PrintedRoll::Add(std::string_view text, const LineStyle& style) {
    for (;;) {
        const std::size_t end = text.find('\n');
        lines_.push_back(PrintedLine{next_++, std::string(text.substr(0, end)), style});
        if (lines_.size() > kKept) lines_.pop_front();
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

void PrintedRoll::Restyle(long from, const LineStyle& style) {
    for (auto line = lines_.rbegin(); line != lines_.rend() && line->index >= from; ++line)
        line->style = style;
}

std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '%' || c == ':' || c == ',') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

std::string RollAnswer(const PrintedRoll& roll, long from) {
    const auto& lines = roll.Lines();
    const long start = std::clamp(from, roll.First(), roll.Next());
    std::string entries;
    long next = start;
    for (auto line = lines.begin() + (start - roll.First()); line != lines.end(); ++line) {
        if (next > start && entries.size() > kAnswerRoom) break;
        entries += ' ' + std::to_string(line->index) + ':' + StyleWords(line->style) + ':' +
                   PercentEncoded(line->text);
        if (line->style.kind != LineStyle::Kind::Text)
            entries += ':' + PercentEncoded(line->style.code);
        next = line->index + 1;
    }
    return "roll: first=" + std::to_string(roll.First()) + " next=" + std::to_string(next) +
           " end=" + std::to_string(roll.Next()) + entries;
}

}  // namespace fpsim
