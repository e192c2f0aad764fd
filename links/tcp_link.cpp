/*
 * A TCP client that behaves as if it blocks but runs on a non-blocking socket. Connect resolves
 * the host and tries each address under one shared deadline. Write and the reads poll in 10 ms
 * slices so the WaitHooks pump keeps running. ReadUntil drives both ReadReply and ReadExact
 * through a completion callback. Bytes received past a finished reply stay in pending_ and start
 * the next read; Disconnect, Release and ClearInput drop them.
 */
#include "links/tcp_link.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <utility>

#include "core/errors.h"
#include "core/unique_fd.h"
#include "links/sys_error.h"

namespace fp {

namespace {

using Clock = std::chrono::steady_clock;

// Poll slice: how often the pump runs and cancel is checked while a transfer waits.
constexpr int kSliceMs = 10;
constexpr int kDefaultReadTimeoutMs = 5000;
// A peer that stops taking data must not hang the program.
constexpr int kWriteTimeoutMs = 5000;

// Rounds up, so a deadline 0.3 ms away still gives a 1 ms poll; 0 only once the deadline has
// passed.
int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until `fd` is ready for `events` or the deadline passes; 0, or the errno (ETIMEDOUT).
int WaitReady(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const int left = MsLeft(deadline);
        if (left == 0) return ETIMEDOUT;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, left);
        if (n > 0) return 0;
        // EINTR restarts the wait with the time that is left; a poll that timed out loops back and
        // ends on ETIMEDOUT through MsLeft.
        if (n < 0 && errno != EINTR) return errno;
    }
}

// Connects one address; 0 or the errno.
int ConnectOne(const addrinfo& ai, Clock::time_point deadline, UniqueFd& out) {
    UniqueFd s(
        ::socket(ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol));
    if (!s.Valid()) return errno;
    // A non-blocking connect normally reports EINPROGRESS; the socket turning writable ends the
    // attempt, and SO_ERROR then holds its outcome.
    if (::connect(s.Get(), ai.ai_addr, ai.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) return errno;
        if (int err = WaitReady(s.Get(), POLLOUT, deadline); err != 0) return err;
        int soError = 0;
        socklen_t len = sizeof soError;
        if (getsockopt(s.Get(), SOL_SOCKET, SO_ERROR, &soError, &len) != 0) return errno;
        if (soError != 0) return soError;
    }
    // Only a connected socket reaches `out`.
    out = std::move(s);
    return 0;
}

}  // namespace

TcpLink::~TcpLink() {
    Disconnect();
}

void TcpLink::Connect(const std::string& host, std::uint16_t port, int timeoutMs) {
    Disconnect();
    if (host.empty()) throw Error("No host name given");
    // A timeout of zero or less falls back to 3000 ms, and one deadline covers every address
    // tried.
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 3000);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (rc != 0) throw Error(rc == EAI_SYSTEM ? SystemMessage(errno) : gai_strerror(rc));
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);

    // This is the error reported if the loop tries no address at all.
    int err = ECONNREFUSED;
    UniqueFd socket;
    for (const addrinfo* ai = addresses.get(); ai; ai = ai->ai_next) {
        err = ConnectOne(*ai, deadline, socket);
        // A timeout stops the search because the shared deadline has passed and later addresses
        // would get no time; any other error moves on to the next address.
        if (err == 0 || err == ETIMEDOUT) break;
    }
    if (err != 0) throw Error(SystemMessage(err));
    const int on = 1;
    // Nagle off, so short commands go out at once; the call's result is not checked.
    setsockopt(socket.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fd_ = socket.Release();
    // Leftover bytes would belong to the previous connection.
    pending_.clear();
}

void TcpLink::Disconnect() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    pending_.clear();
}

void TcpLink::DisconnectGracefully(int timeoutMs) {
    // Draining makes sense only after the write side is shut; if shutdown fails, the socket is
    // simply closed.
    if (fd_ >= 0 && ::shutdown(fd_, SHUT_WR) == 0) {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        char block[4096];
        // Stops at the peer's close (recv returns 0), at an error, or at the deadline.
        while (WaitReady(fd_, POLLIN, deadline) == 0) {
            if (::recv(fd_, block, sizeof block, 0) <= 0) break;  // closed, or failed
        }
    }
    Disconnect();
}

bool TcpLink::Connected() const {
    return fd_ >= 0;
}

int TcpLink::Release() {
    pending_.clear();
    // The caller now owns the descriptor, and this link will not close it.
    return std::exchange(fd_, -1);
}

bool TcpLink::Write(std::string_view data, const WaitHooks& hooks) {
    if (fd_ < 0) return false;
    if (hooks.pump) hooks.pump();
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    std::size_t done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; a partial send
        // advances `done`, and the rest is sent next.
        const ssize_t n = ::send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Only a full buffer (EAGAIN) or a zero send waits; the 5000 ms deadline covers the whole
        // write, not each chunk.
        if (n < 0 && errno != EAGAIN) return false;
        if (MsLeft(deadline) == 0) return false;
        pollfd p{fd_, POLLOUT, 0};
        // After the poll, whether or not it timed out, the loop retries the send.
        if (::poll(&p, 1, kSliceMs) < 0 && errno != EINTR) return false;
        if (hooks.pump) hooks.pump();
    }
    if (hooks.pump) hooks.pump();
    return true;
}

TcpReadResult TcpLink::ReadUntil(
    const std::function<std::size_t(const std::string&, std::size_t)>& complete, int timeoutMs,
    std::size_t limit, const WaitHooks& hooks) {
    TcpReadResult result;
    // A negative timeout sets the deadline to now, so the call looks only at bytes already pending
    // and then returns Timeout.
    if (timeoutMs == 0) timeoutMs = kDefaultReadTimeoutMs;
    // Bytes left over from the previous reply are examined before anything new is read.
    result.data = std::move(pending_);
    pending_.clear();
    if (fd_ < 0) {
        result.status = TcpReadStatus::Closed;
        return result;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    std::size_t checked = 0;
    char block[4096];
    for (;;) {
        // `checked` lets the callback skip bytes it has already searched.
        const std::size_t end = complete(result.data, checked);
        if (end != std::string::npos && end <= limit) {
            pending_ = result.data.substr(end);
            result.data.resize(end);
            result.status = TcpReadStatus::Complete;
            return result;
        }
        // Either an end that lies past `limit`, or `limit` bytes with no end, is an overflow; for
        // example, limit 10 with 11 bytes and no end.
        if (end != std::string::npos || result.data.size() >= limit) {
            // Nothing of a reply that long is kept: a peer sending without an end must not
            // grow the buffer.
            result.data.resize(std::min(result.data.size(), limit));
            ClearInput();
            result.status = TcpReadStatus::Overflow;
            return result;
        }
        checked = result.data.size();
        // Cancel is checked only after the data is, so a reply already complete in the buffer is
        // still returned.
        if (hooks.cancelRequested && hooks.cancelRequested()) {
            result.status = TcpReadStatus::Cancelled;
            return result;
        }
        const int left = MsLeft(deadline);
        if (left == 0) {
            result.status = TcpReadStatus::Timeout;
            return result;
        }
        pollfd p{fd_, POLLIN, 0};
        // Waits at most one slice; the pump runs after every poll, even one that timed out.
        const int n = ::poll(&p, 1, std::min(left, kSliceMs));
        if (hooks.pump) hooks.pump();
        if (n <= 0) continue;
        // Never more than the reply may still hold (plus one byte to tell an overflow).
        const std::size_t room = std::min(sizeof block, limit + 1 - result.data.size());
        // Data is below `limit` at this point, so room is at least 1. With limit 10 and 7 bytes
        // held, room is 4: data can reach 11, and the next pass reports Overflow.
        const ssize_t got = ::recv(fd_, block, room, MSG_DONTWAIT);
        if (got > 0) {
            result.data.append(block, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            // The printer (or the network) closed the connection.
            Disconnect();
            // What was read before the close stays in result.data.
            result.status = TcpReadStatus::Closed;
            return result;
        }
    }
}

TcpReadResult TcpLink::ReadReply(std::string_view end, int timeoutMs, const WaitHooks& hooks,
                                 std::size_t limit) {
    const std::string marker(end);
    return ReadUntil(
        [&marker](const std::string& data, std::size_t checked) {
            // Only the new bytes (and the end's tail before them) can complete the marker.
            const std::size_t from = checked >= marker.size() ? checked - marker.size() + 1 : 0;
            const std::size_t at = data.find(marker, from);
            // The length of the reply up to and including the marker.
            return at == std::string::npos ? at : at + marker.size();
        },
        timeoutMs, limit, hooks);
}

TcpReadResult TcpLink::ReadExact(std::size_t count, int timeoutMs, const WaitHooks& hooks) {
    // Since limit equals count, any `count` bytes complete the reply, so this read never
    // overflows; extra bytes go to pending_, and a count of 0 completes at once.
    return ReadUntil(
        [count](const std::string& data, std::size_t) {
            return data.size() >= count ? count : std::string::npos;
        },
        timeoutMs, count, hooks);
}

void TcpLink::ClearInput() {
    pending_.clear();
    if (fd_ < 0) return;
    int waiting = 0;
    // FIONREAD gives what the kernel holds at this moment; only that much is dropped, so a peer
    // that keeps sending cannot keep the loop going.
    if (ioctl(fd_, FIONREAD, &waiting) != 0) return;
    char block[4096];
    for (std::size_t left = static_cast<std::size_t>(std::max(waiting, 0)); left > 0;) {
        const ssize_t n = ::recv(fd_, block, std::min(left, sizeof block), MSG_DONTWAIT);
        if (n <= 0) break;
        // The min keeps `left` from wrapping if more arrived than was counted.
        left -= std::min(left, static_cast<std::size_t>(n));
    }
}

}  // namespace fp
