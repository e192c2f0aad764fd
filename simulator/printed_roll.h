#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "core/line_style.h"

namespace fpsim {

using fp::LineStyle;
using fp::PercentEncoded;

// The style with the size bits of a line or header line added: 1 header font, 2 double
// height, 4 double width, 8 inverse, 16 quadruple height, 32 quadruple width.
LineStyle WithSizeBits(LineStyle style, long bits);
LineStyle Centre(LineStyle style = {});

struct PrintedLine {
    long index = 0;
    std::string text;  // UTF-8, as the paper file has it
    LineStyle style;
};

// The paper as it came out, line by line with its styles, for a viewer: only the last lines
// are kept, and each has a running number so that a reader can ask for what it has not seen.
class PrintedRoll {
public:
    static constexpr std::size_t kKept = 10000;

    // A text with line breaks is as many lines on paper.
    void Add(std::string_view text, const LineStyle& style);
    // Restyles the lines added since `from` (the number Next() gave before).
    void Restyle(long from, const LineStyle& style);

    long Next() const { return next_; }
    long First() const { return next_ - static_cast<long>(lines_.size()); }
    const std::deque<PrintedLine>& Lines() const { return lines_; }

private:
    std::deque<PrintedLine> lines_;
    long next_ = 0;
};

// The answer to "roll FROM": "roll: first=F next=N end=E" and, for each line from FROM on,
// " INDEX:STYLE:TEXT" or " INDEX:STYLE:TEXT:CODE" for bar and QR codes. STYLE is "plain" or
// words joined by ",": centre, right, header, thin, small, tall, wide, tall4, wide4, inverse,
// barcode, qr. TEXT and CODE are percent-encoded. `next` is where to ask from next time; it
// stays below `end` when the answer had no room for every line.
std::string RollAnswer(const PrintedRoll& roll, long from);

}  // namespace fpsim
