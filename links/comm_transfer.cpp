#include "links/comm_transfer.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "links/serial_line.h"

namespace fp {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait lets the window paint and looks at the cancel key.
constexpr auto kIdleSlice = std::chrono::milliseconds(15);

enum class Wait { Ready, TimedOut, Aborted, Failed };

struct WaitResult {
    Wait status = Wait::Ready;
    short revents = 0;
    int error = 0;
};

// Empties an eventfd without blocking.
void DrainWakeFd(int wakeFd) {
    std::uint64_t value = 0;
    while (::read(wakeFd, &value, sizeof value) > 0) {
    }
}

int CeilMs(Clock::duration d) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(d).count();
    return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, INT_MAX));
}

// The waits of one transfer, sharing when the window was last let in.
class Waiter {
public:
    explicit Waiter(const TransferContext& ctx) : ctx_(ctx), lastIdle_(Clock::now()) {}

    // Polls `fd` for `events` (and the wake descriptor) until it is ready. With `fd` -1 it
    // only pauses, `paceMs` at most, and is then Ready.
    WaitResult Wait(int fd, short events, int paceMs = -1) {
        const Clock::time_point paceEnd = paceMs >= 0
                                              ? Clock::now() + std::chrono::milliseconds(paceMs)
                                              : Clock::time_point::max();
        for (;;) {
            if (ctx_.abort->load()) return {Wait::Aborted};
            const Clock::time_point now = Clock::now();
            if (ctx_.deadline && now >= *ctx_.deadline) return {Wait::TimedOut};
            if (now >= paceEnd) return {Wait::Ready};
            // Also once what arrived has been read, as on TCP: a reply trickling in then needs
            // no wake-ups of its own for the window's turn.
            if (ctx_.idle && (arrived_ || now >= lastIdle_ + kIdleSlice)) {
                arrived_ = false;
                ctx_.idle();
                lastIdle_ = Clock::now();
                continue;
            }
            Clock::time_point until =
                std::min(paceEnd, ctx_.deadline.value_or(Clock::time_point::max()));
            if (ctx_.idle) until = std::min(until, lastIdle_ + kIdleSlice);
            const int timeoutMs = until == Clock::time_point::max() ? -1 : CeilMs(until - now);
            pollfd fds[2] = {{fd, events, 0}, {ctx_.wakeFd, POLLIN, 0}};
            const int n = ::poll(fds, 2, timeoutMs);
            if (n < 0) {
                if (errno == EINTR) continue;
                return {Wait::Failed, 0, errno};
            }
            if (ctx_.abort->load()) return {Wait::Aborted};
            // A wake-up left over from an earlier transfer.
            if (fds[1].revents != 0) DrainWakeFd(ctx_.wakeFd);
            if (fd >= 0 && fds[0].revents != 0) {
                arrived_ = true;
                return {Wait::Ready, fds[0].revents};
            }
        }
    }

private:
    const TransferContext& ctx_;
    Clock::time_point lastIdle_;
    bool arrived_ = false;  // since the window's last turn
};

TransferOutcome System(int err) {
    return {CommResult::System, err};
}

// A short transfer: line errors when the driver saw any, else a time-out.
TransferOutcome ShortTransfer(const LineErrorProbe& probe) {
    if (std::uint32_t mask = probe.NewErrors(); mask != 0) {
        return {CommResult::Device, static_cast<int>(mask)};
    }
    return {CommResult::Timeout, -1};
}

TransferOutcome Aborted() {
    return {CommResult::UserBreak, -1, true};
}

bool HangUp(short revents) {
    return (revents & (POLLHUP | POLLERR)) != 0;
}

// How long `queued` bytes take on the line: at least a millisecond, at most one idle slice.
int PaceMs(int queued, std::uint32_t baud) {
    const long long ms =
        static_cast<long long>(queued) * 10 * 1000 / std::max<std::uint32_t>(baud, 1);
    return static_cast<int>(std::clamp<long long>(ms, 1, kIdleSlice.count()));
}

}  // namespace

bool TakeBuffered(std::string& rxBuffer, std::string& data, std::size_t count,
                  std::string_view terminator) {
    auto complete = [&] {
        return data.size() >= count || (!terminator.empty() && data.ends_with(terminator));
    };
    // Byte by byte so that nothing past the terminator is taken.
    std::size_t used = 0;
    while (used < rxBuffer.size() && !complete()) data += rxBuffer[used++];
    rxBuffer.erase(0, used);
    return complete();
}

int WriteNow(int fd, std::string_view data, std::size_t& done) {
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0 || errno == EAGAIN) {
            return 0;  // the driver is full: the rest waits for room
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

TransferOutcome ReadTransfer(const TransferContext& ctx, std::string& rxBuffer, std::string& data,
                             std::size_t count, std::string_view terminator) {
    const LineErrorProbe probe(ctx.fd, ctx.lineCounters);
    Waiter waiter(ctx);
    char block[4096];
    while (!TakeBuffered(rxBuffer, data, count, terminator)) {
        const WaitResult w = waiter.Wait(ctx.fd, POLLIN);
        if (w.status == Wait::Aborted) return Aborted();
        if (w.status == Wait::TimedOut) return ShortTransfer(probe);
        if (w.status == Wait::Failed) return System(w.error);
        if (w.revents & POLLNVAL) return System(EBADF);
        const ssize_t n = ::read(ctx.fd, block, sizeof block);
        if (n > 0) {
            rxBuffer.append(block, static_cast<std::size_t>(n));
        } else if (n == 0) {
            // Readable but nothing there: the other end is gone.
            return System(EIO);
        } else if (errno == EAGAIN || errno == EINTR) {
            if (HangUp(w.revents)) return System(EIO);
        } else {
            return System(errno);
        }
    }
    return {};
}

TransferOutcome WriteTransfer(const TransferContext& ctx, std::string_view data, std::size_t done) {
    const LineErrorProbe probe(ctx.fd, ctx.lineCounters);
    Waiter waiter(ctx);
    auto failOut = [&](TransferOutcome outcome) {
        // What is still queued must not go out later.
        tcflush(ctx.fd, TCOFLUSH);
        return outcome;
    };
    for (;;) {
        if (const int err = WriteNow(ctx.fd, data, done); err != 0) return System(err);
        if (done == data.size()) break;
        const WaitResult w = waiter.Wait(ctx.fd, POLLOUT);
        if (w.status == Wait::Aborted) return failOut(Aborted());
        if (w.status == Wait::TimedOut) return failOut(ShortTransfer(probe));
        if (w.status == Wait::Failed) return System(w.error);
        if (w.revents & POLLNVAL) return System(EBADF);
        if (HangUp(w.revents) && !(w.revents & POLLOUT)) return System(EIO);
    }
    if (!ctx.hasLine) return {};
    // The transfer ends when the line has sent the bytes, not when the driver took them. The
    // driver's count is watched in short pauses, so that Esc and the time-out still end the
    // wait; a byte the UART holds goes out on its own.
    for (;;) {
        int queued = 0;
        if (ioctl(ctx.fd, TIOCOUTQ, &queued) != 0) {
            // A driver that cannot tell: its own wait, which nothing interrupts.
            while (tcdrain(ctx.fd) != 0 && errno == EINTR) {
            }
            return {};
        }
        if (queued <= 0) return {};
        const WaitResult w = waiter.Wait(-1, 0, PaceMs(queued, ctx.baud));
        if (w.status == Wait::Aborted) return failOut(Aborted());
        if (w.status == Wait::TimedOut) return failOut(ShortTransfer(probe));
        if (w.status == Wait::Failed) return System(w.error);
    }
}

}  // namespace fp
