#include "simview/model/roll_book.h"

#include <algorithm>

#include "core/errors.h"

namespace fpview {

RollBook::Change RollBook::Take(const RollChunk& chunk) {
    Change change;
    // Fewer lines than were seen: another run of fpsim on the same socket.
    if (chunk.end < next_) {
        Clear();
        change.restarted = true;
        change.more = true;
        return change;
    }
    // The lines must begin where asked from, or at fpsim's oldest line once it has let go of
    // those. That gap counts as missed: next_ 10 and first 15 add 5.
    if (!chunk.lines.empty() && chunk.lines.front().index != std::max(next_, chunk.first))
        throw fp::Error("fpsim skipped lines of the paper roll");
    if (chunk.first > next_) missed_ += chunk.first - next_;
    for (const RollLine& line : chunk.lines) {
        lines_.push_back(line);
        ++change.added;
        if (lines_.size() > kKept) {
            lines_.pop_front();
            ++change.dropped;
        }
    }
    next_ = std::max(next_, chunk.next);
    change.more = next_ < chunk.end;
    return change;
}

void RollBook::Clear() {
    lines_.clear();
    next_ = 0;
    missed_ = 0;
}

}  // namespace fpview
