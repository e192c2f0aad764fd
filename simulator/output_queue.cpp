#include "simulator/output_queue.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>

namespace fpsim {

namespace {

// A host that stopped reading must not make the simulator grow without bound.
constexpr std::size_t kMaxQueued = 1 << 20;

}  // namespace

void OutputQueue::Push(std::string bytes, Clock::time_point notBefore) {
    if (bytes.empty()) return;
    if (queued_ + bytes.size() > kMaxQueued) {
        std::cerr << "fpsim: nobody reads the replies; " << queued_ << " bytes dropped\n";
        items_.clear();
        queued_ = 0;
    }
    queued_ += bytes.size();
    items_.push_back({std::move(bytes), notBefore});
}

std::optional<Clock::time_point> OutputQueue::NextWrite() const {
    if (items_.empty()) return std::nullopt;
    const Item& item = items_.front();
    if (baud_ <= 0) return item.notBefore;
    // A chunk reaches the host once its last byte has crossed the line.
    const std::size_t size = std::min(item.bytes.size(), ChunkSize());
    return std::max(item.notBefore, lineFree_) +
           std::chrono::microseconds(size * 10'000'000 / static_cast<std::size_t>(baud_));
}

std::size_t OutputQueue::ChunkSize() const {
    // About 10 ms of wire time per write.
    return baud_ > 0 ? std::clamp<std::size_t>(static_cast<std::size_t>(baud_) / 1000, 1, 256)
                     : std::size_t{1} << 16;
}

OutputQueue::Result OutputQueue::Flush(int fd, Clock::time_point now) {
    while (!items_.empty()) {
        const Clock::time_point due = *NextWrite();
        if (due > now) return Result::Ok;
        Item& item = items_.front();
        std::size_t size = std::min(item.bytes.size(), ChunkSize());
        const ssize_t n = sink_ == Sink::Socket ? ::send(fd, item.bytes.data(), size, MSG_NOSIGNAL)
                                                : ::write(fd, item.bytes.data(), size);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return Result::Ok;
            return Result::Closed;
        }
        auto written = static_cast<std::size_t>(n);
        item.bytes.erase(0, written);
        queued_ -= written;
        if (item.bytes.empty()) items_.pop_front();
        // Scheduled, not measured: a late wake-up must not push the rest of the reply back.
        if (baud_ > 0) lineFree_ = due;
    }
    return Result::Ok;
}

}  // namespace fpsim
