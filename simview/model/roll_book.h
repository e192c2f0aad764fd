#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "simview/model/answers.h"

namespace fpview {

// The printed lines a viewer has seen, the last kKept of them, and what to ask fpsim next.
class RollBook {
public:
    static constexpr std::size_t kKept = 10000;

    struct Change {
        bool restarted = false;   // fpsim began again: what was seen is gone
        std::size_t added = 0;    // new lines at the end
        std::size_t dropped = 0;  // old lines let go at the front
        bool more = false;        // fpsim has further lines to ask for at once
    };

    std::string Request() const { return "roll " + std::to_string(next_); }
    // Takes the answer to Request(); throws fp::Error when it cannot follow from what was
    // seen.
    Change Take(const RollChunk& chunk);
    void Clear();

    const std::deque<RollLine>& Lines() const { return lines_; }
    // Lines printed while no one asked, gone from fpsim before they were seen.
    long Missed() const { return missed_; }

private:
    std::deque<RollLine> lines_;
    long next_ = 0;
    long missed_ = 0;
};

}  // namespace fpview
