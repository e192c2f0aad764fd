#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

namespace fpsim {

using Clock = std::chrono::steady_clock;

// Bytes waiting to go to one link, in order. A delayed reply holds back everything behind
// it; with a baud rate the bytes leave in small chunks paced at 10 bits per byte.
class OutputQueue {
public:
    // What the descriptor is: a socket is written with send() (no SIGPIPE), a terminal with
    // write().
    enum class Sink { Socket, Terminal };

    OutputQueue(int baud, Sink sink) : baud_(baud), sink_(sink) {}

    void Push(std::string bytes, Clock::time_point notBefore);
    bool Empty() const { return items_.empty(); }
    void Clear() { items_.clear(); }
    // When the next byte may be written; nothing when the queue is empty.
    std::optional<Clock::time_point> NextWrite() const;

    enum class Result { Ok, Closed };
    // Writes what is due to the non-blocking descriptor.
    Result Flush(int fd, Clock::time_point now);

private:
    struct Item {
        std::string bytes;
        Clock::time_point notBefore;
    };
    std::size_t ChunkSize() const;

    int baud_;
    Sink sink_;
    std::deque<Item> items_;
    std::size_t queued_ = 0;
    Clock::time_point lineFree_{};
};

}  // namespace fpsim
