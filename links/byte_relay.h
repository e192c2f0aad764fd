#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace fp {

// Passes bytes between two descriptors, both ways, as soon as they come: no waiting for a
// frame's end. Each way holds at most `limit` bytes; while the receiving side does not take
// them, the sending side is not read, so its writes stall in its own queue instead.
class ByteRelay {
public:
    struct Outcome {
        bool stopped = false;  // the stop descriptor became readable
        int side = -1;         // otherwise the side (0 or 1) that closed or failed; -1: poll failed
        int error = 0;         // the errno; 0 when the side closed in order
    };

    // Both descriptors non-blocking; neither is owned.
    ByteRelay(int first, int second, std::size_t limit = 64 * 1024);

    // Bytes read from side `from`, called once they were offered to the other side.
    std::function<void(int from, std::string_view bytes)> onBytes;

    // Runs until a side closes or fails, or `stopFd` becomes readable. What a closing side
    // sent before it went is delivered to the other side first, for `drainMs` at the most.
    Outcome Run(int stopFd, int drainMs = 1000);

private:
    // Reads from `side` what fits, one limit's worth at most; false when it closed or failed
    // (error_ tells).
    bool ReadFrom(int side);
    // Writes what waits for `side`; false when it closed or failed.
    bool WriteTo(int side);
    void Drain(int closed, int drainMs);

    std::array<int, 2> fds_;
    std::array<bool, 2> terminal_;
    std::array<std::string, 2> pending_;  // pending_[s]: read from side s, not yet written
    std::size_t limit_;
    int error_ = 0;
    std::size_t lastTaken_ = 0;  // what the last ReadFrom took
};

}  // namespace fp
