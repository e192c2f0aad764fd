#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/line_style.h"

// What fpsim's control socket answers to a viewer, read without trusting it: every reader
// throws fp::Error with a message for the user on an answer it cannot take.
namespace fpview {

using fp::LineStyle;
using fp::PercentDecoded;

struct RollLine {
    long index = 0;
    std::string text;  // UTF-8
    LineStyle style;

    bool operator==(const RollLine&) const = default;
};

// "roll: first=F next=N end=E INDEX:STYLE:TEXT[:CODE]..."
struct RollChunk {
    long first = 0;  // the oldest line fpsim still keeps
    long next = 0;   // where to ask from next
    long end = 0;    // the number of the next line it prints
    std::vector<RollLine> lines;
};
RollChunk ParseRoll(std::string_view answer);

// "display: mode=MODE negative=MASK operator=TEXT lines=TEXT,...,TEXT picture=HEX|-"
struct CustomerDisplay {
    std::string mode;
    unsigned negative = 0;  // bit per line shown in negative
    std::string operatorText;
    std::vector<std::string> lines;
    std::vector<std::uint8_t> picture;  // 4 bytes a column, a set bit a point not lit
};
inline constexpr int kDisplayWidth = 126;
inline constexpr int kDisplayHeight = 32;
CustomerDisplay ParseDisplay(std::string_view answer);

// "TITLE: KEY=VALUE ..." as its pairs in order, such as the answer to "state".
std::vector<std::pair<std::string, std::string>> ParseFields(std::string_view answer,
                                                             std::string_view title);

}  // namespace fpview
