// The relay between two socket pairs: the test holds the outer ends.
#include "links/byte_relay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/unique_fd.h"

namespace {

using fp::UniqueFd;

// Reads `count` bytes from `fd`, waiting up to 5 s for each piece.
std::string ReadCount(int fd, std::size_t count) {
    std::string got;
    while (got.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        char buf[4096];
        const ssize_t n = read(fd, buf, std::min(sizeof buf, count - got.size()));
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

class ByteRelayTest : public ::testing::Test {
protected:
    // `also`: called on the relay's thread after each piece is recorded.
    void Start(std::size_t limit, std::function<void(int, std::string_view)> also = {}) {
        int a[2], b[2], stop[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, a), 0);
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, b), 0);
        ASSERT_EQ(pipe2(stop, O_CLOEXEC), 0);
        sales.Reset(a[0]);
        salesSide.Reset(a[1]);
        printer.Reset(b[0]);
        printerSide.Reset(b[1]);
        stopRead.Reset(stop[0]);
        stopWrite.Reset(stop[1]);
        for (int fd : {salesSide.Get(), printerSide.Get()})
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        relay = std::make_unique<fp::ByteRelay>(salesSide.Get(), printerSide.Get(), limit);
        relay->onBytes = [this, also](int from, std::string_view bytes) {
            {
                std::lock_guard lock(mutex);
                seen[from] += bytes;
                seenCount[from] += bytes.size();
            }
            if (also) also(from, bytes);
        };
        thread = std::thread([this] { outcome = relay->Run(stopRead.Get(), 1000); });
    }
    void Join() {
        if (thread.joinable()) thread.join();
    }
    ~ByteRelayTest() override {
        if (thread.joinable()) {
            (void)!write(stopWrite.Get(), "x", 1);
            thread.join();
        }
    }

    UniqueFd sales, salesSide, printer, printerSide, stopRead, stopWrite;
    std::unique_ptr<fp::ByteRelay> relay;
    std::thread thread;
    fp::ByteRelay::Outcome outcome;
    std::mutex mutex;
    std::string seen[2];
    std::atomic<std::size_t> seenCount[2] = {0, 0};
};

TEST_F(ByteRelayTest, EveryBytePassesBothWaysAndALeavingSideIsHeardToTheEnd) {
    Start(64 * 1024);
    std::string everyByte;
    for (int i = 0; i < 256; ++i) everyByte += static_cast<char>(i);
    ASSERT_EQ(write(sales.Get(), everyByte.data(), everyByte.size()), 256);
    EXPECT_EQ(ReadCount(printer.Get(), 256), everyByte);
    // The printer's last words before it goes still reach the client.
    const std::string reply = "\x1bP1#RTRIVEL ONLINE\x1b\\";
    ASSERT_EQ(write(printer.Get(), reply.data(), reply.size()), static_cast<ssize_t>(reply.size()));
    printer.Reset();
    EXPECT_EQ(ReadCount(sales.Get(), reply.size()), reply);
    Join();
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(outcome.side, 1);
    EXPECT_EQ(outcome.error, 0);
    EXPECT_EQ(seen[0], everyByte);
    EXPECT_EQ(seen[1], reply);
}

// A client that stops reading: the relay holds at most its limit and stops reading the
// printer, whose writes then stall instead of piling up in memory.
TEST_F(ByteRelayTest, ASideThatStopsReadingHoldsTheOtherBack) {
    constexpr std::size_t kLimit = 4096;
    Start(kLimit);
    fcntl(printer.Get(), F_SETFL, fcntl(printer.Get(), F_GETFL) | O_NONBLOCK);
    const std::string block(65536, 'A');
    std::size_t written = 0;
    constexpr std::size_t kFlood = 64u << 20;
    while (written < kFlood) {
        const ssize_t n = write(printer.Get(), block.data(), block.size());
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        ASSERT_EQ(errno, EAGAIN);
        // Stalled for good once the relay takes nothing more for a while.
        pollfd p{printer.Get(), POLLOUT, 0};
        if (poll(&p, 1, 300) == 0) break;
    }
    ASSERT_LT(written, kFlood);
    int waiting = 0;
    ASSERT_EQ(ioctl(sales.Get(), FIONREAD, &waiting), 0);
    // Bytes read from the printer but not yet in the client's queue are what the relay holds.
    EXPECT_LE(static_cast<long long>(seenCount[1]) - waiting, static_cast<long long>(kLimit));
    // Once the client reads, everything arrives.
    std::string got = ReadCount(sales.Get(), written);
    EXPECT_EQ(got.size(), written);
    (void)!write(stopWrite.Get(), "x", 1);
    Join();
    EXPECT_TRUE(outcome.stopped);
}

// A printer that never stops sending: the stop is heard between two reads. Each piece relayed
// is answered with the next, so the printer's side always has bytes waiting.
TEST_F(ByteRelayTest, AnEndlessStreamDoesNotKeepTheStopUnheard) {
    constexpr std::size_t kLimit = 4096;
    constexpr int kStopAt = 20;
    constexpr int kGiveUpAt = 20000;  // a relay that never listens still ends the test
    std::atomic<int> pieces = 0, afterStop = 0;
    std::atomic<bool> draining = true;
    const std::string block(kLimit, 'x');
    Start(kLimit, [&](int from, std::string_view) {
        if (from != 1) return;
        const int n = ++pieces;
        if (n == kStopAt) (void)!write(stopWrite.Get(), "x", 1);
        if (n > kStopAt) ++afterStop;
        if (n < kGiveUpAt) (void)!write(printer.Get(), block.data(), block.size());
    });
    std::thread reader([&] {
        char buf[65536];
        while (draining) {
            pollfd p{sales.Get(), POLLIN, 0};
            if (poll(&p, 1, 50) > 0 && read(sales.Get(), buf, sizeof buf) <= 0) break;
        }
    });
    EXPECT_EQ(write(printer.Get(), block.data(), block.size()), static_cast<ssize_t>(kLimit));
    Join();
    draining = false;
    reader.join();
    EXPECT_TRUE(outcome.stopped);
    EXPECT_LT(afterStop.load(), 8);
}

}  // namespace
