#include "links/comm_transfer.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "links/serial_line.h"

namespace fp {

namespace {

using Clock = std::chrono::steady_clock;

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

// Poll `fd` and the wake descriptor until one is ready or the deadline passes.
WaitResult WaitFor(const TransferContext& ctx, int fd, short events) {
    for (;;) {
        if (ctx.abort->load()) return {Wait::Aborted};
        int timeoutMs = -1;
        if (ctx.deadline) {
            const auto left = *ctx.deadline - Clock::now();
            if (left <= Clock::duration::zero()) return {Wait::TimedOut};
            // Round up so that a fraction of a millisecond does not spin.
            timeoutMs =
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        pollfd fds[2] = {{fd, events, 0}, {ctx.wakeFd, POLLIN, 0}};
        const int n = ::poll(fds, 2, timeoutMs);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {Wait::Failed, 0, errno};
        }
        if (ctx.abort->load()) return {Wait::Aborted};
        // A wake-up left over from an earlier transfer.
        if (fds[1].revents != 0) DrainWakeFd(ctx.wakeFd);
        if (fds[0].revents != 0) return {Wait::Ready, fds[0].revents};
    }
}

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

}  // namespace

bool OutputDrain::Wait(int fd) {
    cut_ = false;
    waiting_ = true;
    // A descriptor without a line (not a terminal) has nothing to wait for.
    while (tcdrain(fd) != 0 && errno == EINTR && !cut_) {
    }
    waiting_ = false;
    return !cut_.exchange(false);
}

void OutputDrain::Cut(int fd) {
    if (!waiting_) return;
    cut_ = true;
    // An empty queue is what the drain waits for.
    tcflush(fd, TCOFLUSH);
}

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
    char block[4096];
    while (!TakeBuffered(rxBuffer, data, count, terminator)) {
        const WaitResult w = WaitFor(ctx, ctx.fd, POLLIN);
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

TransferOutcome WriteTransfer(const TransferContext& ctx, std::string_view data) {
    const LineErrorProbe probe(ctx.fd, ctx.lineCounters);
    auto failOut = [&](TransferOutcome outcome) {
        // What is still queued must not go out later.
        tcflush(ctx.fd, TCOFLUSH);
        return outcome;
    };
    std::size_t done = 0;
    for (;;) {
        if (const int err = WriteNow(ctx.fd, data, done); err != 0) return System(err);
        if (done == data.size()) break;
        const WaitResult w = WaitFor(ctx, ctx.fd, POLLOUT);
        if (w.status == Wait::Aborted) return failOut(Aborted());
        if (w.status == Wait::TimedOut) return failOut(ShortTransfer(probe));
        if (w.status == Wait::Failed) return System(w.error);
        if (w.revents & POLLNVAL) return System(EBADF);
        if (HangUp(w.revents) && !(w.revents & POLLOUT)) return System(EIO);
    }
    // The transfer ends when the line has sent the bytes, not when the driver took them.
    if (ctx.drain) {
        const bool drained = ctx.drain->Wait(ctx.fd);
        if (ctx.abort->load()) return failOut(Aborted());
        if (!drained) return failOut(ShortTransfer(probe));
    }
    return {};
}

}  // namespace fp
