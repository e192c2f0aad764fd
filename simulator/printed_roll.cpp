/*
 * Keeps the printed lines, each with a running index, in a bounded deque and serves them to a
 * viewer in pages. Add splits text at line breaks and numbers each line from next_, dropping the
 * oldest once more than kKept are held. Restyle recolours the newest lines from a given index on.
 * RollAnswer pages through the lines from a requested index.
 */
#include "simulator/printed_roll.h"

#include <algorithm>

namespace fpsim {

namespace {

// An answer stops growing here (the control socket lets a client fall 64 KiB behind).
constexpr std::size_t kAnswerRoom = 16 * 1024;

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
        // Text with no break gives one line. "a\nb\n" gives three lines, "a", "b" and an empty
        // one, because a trailing break still opens a new line.
        lines_.push_back(PrintedLine{next_++, std::string(text.substr(0, end)), style});
        if (lines_.size() > kKept) lines_.pop_front();
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

void PrintedRoll::Restyle(long from, const LineStyle& style) {
    // The walk runs from the newest line back and stops at the first line older than `from`, so
    // only the tail is touched.
    for (auto line = lines_.rbegin(); line != lines_.rend() && line->index >= from; ++line)
        line->style = style;
}

std::string RollAnswer(const PrintedRoll& roll, long from) {
    const auto& lines = roll.Lines();
    // A `from` older than the first kept line starts at First(). One at or beyond Next() yields no
    // entries and next=end. This also keeps the iterator offset below in range.
    const long start = std::clamp(from, roll.First(), roll.Next());
    std::string entries;
    long next = start;
    for (auto line = lines.begin() + (start - roll.First()); line != lines.end(); ++line) {
        // The first entry is always added, even if it alone exceeds the room. A page can overrun
        // kAnswerRoom by one entry before it stops.
        if (next > start && entries.size() > kAnswerRoom) break;
        entries += ' ' + std::to_string(line->index) + ':' + fp::StyleWords(line->style) + ':' +
                   PercentEncoded(line->text);
        if (line->style.kind != LineStyle::Kind::Text)
            entries += ':' + PercentEncoded(line->style.code);
        next = line->index + 1;
    }
    return "roll: first=" + std::to_string(roll.First()) + " next=" + std::to_string(next) +
           " end=" + std::to_string(roll.Next()) + entries;
}

}  // namespace fpsim
