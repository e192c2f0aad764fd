#include "links/byte_relay.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace fp {

namespace {

using Clock = std::chrono::steady_clock;

bool Transient(int err) {
    return err == EAGAIN || err == EWOULDBLOCK || err == EINTR;
}

}  // namespace

ByteRelay::ByteRelay(int first, int second, std::size_t limit)
    : fds_{first, second},
      terminal_{isatty(first) == 1, isatty(second) == 1},
      limit_(limit > 0 ? limit : 1) {}

bool ByteRelay::ReadFrom(int side) {
    char block[16384];
    std::string& pending = pending_[side];
    // A side that never stops sending must not keep the stop unheard: at most one limit's
    // worth per call, then back to the poll.
    std::size_t& taken = lastTaken_;
    taken = 0;
    while (pending.size() < limit_ && taken < limit_) {
        const std::size_t room = std::min({sizeof block, limit_ - pending.size(), limit_ - taken});
        const ssize_t n = ::read(fds_[side], block, room);
        if (n == 0) {
            // A terminal in raw mode reads nothing when nothing waits; its end is a hang-up.
            if (terminal_[side]) return true;
            error_ = 0;
            return false;
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            if (Transient(errno)) return true;
            // A pseudo-terminal whose other side has closed reads as EIO: an orderly end.
            error_ = errno == EIO ? 0 : errno;
            return false;
        }
        const std::string_view bytes(block, static_cast<std::size_t>(n));
        taken += bytes.size();
        pending.append(bytes);
        const bool delivered = WriteTo(1 - side);
        if (onBytes) onBytes(side, bytes);
        if (!delivered) return true;  // the other side's end is found by its own poll
    }
    return true;
}

bool ByteRelay::WriteTo(int side) {
    std::string& pending = pending_[1 - side];
    std::size_t done = 0;
    bool ok = true;
    while (done < pending.size()) {
        const ssize_t n = ::write(fds_[side], pending.data() + done, pending.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && Transient(errno)) break;
        error_ = n < 0 && errno != EPIPE && errno != EIO ? errno : 0;
        ok = false;
        break;
    }
    pending.erase(0, done);
    return ok;
}

ByteRelay::Outcome ByteRelay::Run(int stopFd, int drainMs) {
    for (;;) {
        std::array<pollfd, 3> polls{};
        polls[0] = {stopFd, POLLIN, 0};
        for (int s = 0; s < 2; ++s) {
            short events = 0;
            if (pending_[s].size() < limit_) events |= POLLIN;
            if (!pending_[1 - s].empty()) events |= POLLOUT;
            polls[1 + s] = {fds_[s], events, 0};
        }
        const int n = ::poll(polls.data(), polls.size(), -1);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {false, -1, errno};
        }
        if (polls[0].revents) return {true, -1, 0};
        for (int s = 0; s < 2; ++s) {
            const short got = polls[1 + s].revents;
            bool alive = true;
            if (got & POLLOUT) alive = WriteTo(s);
            // A hang-up is read to its end: what the side sent before it went still counts.
            if (alive && (got & (POLLIN | POLLHUP | POLLERR))) {
                if (pending_[s].size() < limit_) {
                    alive = ReadFrom(s);
                    if (alive && (got & (POLLHUP | POLLERR)) && pending_[s].size() < limit_)
                        alive = false;
                } else {
                    // Full, and hung up: finish with what is held.
                    alive = false;
                }
            }
            if (!alive) {
                const int error = error_;
                Drain(s, drainMs);
                return {false, s, error};
            }
        }
    }
}

void ByteRelay::Drain(int closed, int drainMs) {
    const int other = 1 - closed;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(drainMs);
    // A side that has gone gives what it still holds at once, or nothing more.
    bool holding = true;
    for (;;) {
        if (holding)
            holding =
                ReadFrom(closed) && (pending_[closed].size() >= limit_ || lastTaken_ >= limit_);
        if (!WriteTo(other)) return;
        if (pending_[closed].empty()) {
            if (!holding) return;
            continue;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return;
        pollfd p{fds_[other], POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return;
    }
}

}  // namespace fp
