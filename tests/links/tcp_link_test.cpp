/*
 * Tests the TCP printer link against a loopback server that runs on its own thread. The cases
 * cover replies read up to an end marker, exact-length reads, size limits, timeouts, peer close,
 * cancellation, clearing input, writes and failed connects. Each LoopbackServer accepts one
 * connection and plays a script on it while the test drives the link on the main thread. The
 * destructor joins that thread, so a script that never ends hangs the test. Several scripts hold
 * the line with Receive until the client writes, so the client's read is settled before the peer
 * can close.
 */
#include "links/tcp_link.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/errors.h"
#include "core/scope_guard.h"

using fp::TcpReadStatus;

namespace {

// A loopback printer: accepts one connection and runs a script on it.
class LoopbackServer {
public:
    using Script = std::function<void(LoopbackServer&)>;

    // The address is zeroed, so binding asks for port 0 and the system picks a free loopback port,
    // which getsockname then reads back for the client.
    explicit LoopbackServer(Script script) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listen_, 1) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("no loopback listener");
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this, script = std::move(script)] {
            pollfd p{listen_, POLLIN, 0};
            // If no client connects within two seconds the script is skipped and the thread ends,
            // so the destructor's join cannot hang waiting in accept.
            if (::poll(&p, 1, 2000) <= 0) return;
            client_ = ::accept(listen_, nullptr, nullptr);
            const int on = 1;
            // Nagle's delay is off so each Send leaves promptly as its own segment instead of
            // being held back and merged with the next.
            setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            script(*this);
        });
    }
    ~LoopbackServer() {
        thread_.join();
        if (client_ >= 0) ::close(client_);
        ::close(listen_);
    }

    std::uint16_t Port() const { return port_; }

    // The client's wait hook: each call is one more turn of its read loop.
    std::function<void()> CountTurns() {
        // This runs on the client's thread inside its read loop; the lock and the notify wake a
        // script that is waiting in SendAndAwaitRead.
        return [this] {
            std::lock_guard lock(mutex_);
            ++turns_;
            turned_.notify_all();
        };
    }

    // Script steps.
    void Send(const std::string& bytes) {
        ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    // Sends and waits until the client has taken the bytes in: three turns of its loop later it
    // has read them, whichever step of the loop they arrived in. False when it stopped turning.
    bool SendAndAwaitRead(const std::string& bytes) {
        std::unique_lock lock(mutex_);
        // The count is taken under the lock before sending, so no turn caused by the new bytes can
        // be missed.
        const int sent = turns_;
        Send(bytes);
        return turned_.wait_for(lock, std::chrono::seconds(2), [&] { return turns_ >= sent + 3; });
    }
    std::string Receive(std::size_t count) {
        std::string got;
        char block[256];
        while (got.size() < count) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0) break;
            ssize_t n = ::recv(client_, block, std::min(sizeof block, count - got.size()), 0);
            if (n <= 0) break;
            got.append(block, static_cast<std::size_t>(n));
        }
        return got;
    }
    void Close() {
        ::close(client_);
        client_ = -1;
    }

private:
    int listen_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    std::condition_variable turned_;
    int turns_ = 0;
    std::thread thread_;
};

// The end marker that every ReadReply here waits for; the returned data includes it.
const std::string kEnd = "\x1b\\";

TEST(TcpLink, ReplyInSeveralSegmentsIsAssembled) {
    struct {
        const char* name;
        std::vector<std::string> segments;
    } cases[] = {
        {"body split", {"\x1bP1#", "X12", "\x1b\\"}},
        {"end split", {"\x1bP1#X12\x1b", "\\"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each piece is read before the next one goes, so the link sees them apart.
        LoopbackServer server([&](LoopbackServer& s) {
            for (std::size_t i = 0; i + 1 < c.segments.size(); ++i)
                EXPECT_TRUE(s.SendAndAwaitRead(c.segments[i])) << "the client stopped waiting";
            s.Send(c.segments.back());
        });
        fp::TcpLink link;
        link.Connect("127.0.0.1", server.Port());
        fp::WaitHooks hooks;
        hooks.pump = server.CountTurns();
        // The pump hook counts the link's turns, so the server knows that each segment was read
        // before it sends the next.
        const auto r = link.ReadReply(kEnd, 2000, hooks);
        EXPECT_EQ(r.status, TcpReadStatus::Complete);
        EXPECT_EQ(r.data, "\x1bP1#X12\x1b\\");
    }
}

TEST(TcpLink, BytesAfterTheEndWaitForTheNextRead) {
    LoopbackServer server([](LoopbackServer& s) {
        s.Send(
            "\x1bPA\x1b\\\x1bPB\x1b\\"
            "12345");
    });
    fp::TcpLink link;
    link.Connect("localhost", server.Port());
    // Two replies and a tail arrive together. Each ReadReply stops at its first marker and leaves
    // the rest buffered for the next read, whether that read is ReadReply or ReadExact.
    EXPECT_EQ(link.ReadReply(kEnd, 1000).data, "\x1bPA\x1b\\");
    EXPECT_EQ(link.ReadReply(kEnd, 1000).data, "\x1bPB\x1b\\");
    auto r = link.ReadExact(3, 1000);
    EXPECT_EQ(r.status, TcpReadStatus::Complete);
    EXPECT_EQ(r.data, "123");
    EXPECT_EQ(link.ReadExact(2, 1000).data, "45");
}

TEST(TcpLink, ReplyLongerThanItsLimitIsAnOverflow) {
    struct {
        std::size_t limit;
        TcpReadStatus status;
    } cases[] = {{5, TcpReadStatus::Complete}, {4, TcpReadStatus::Overflow}};
    for (const auto& c : cases) {
        LoopbackServer server([](LoopbackServer& s) {
            s.Send("\x1bPA\x1b\\");
            // Holds the connection until the client's final Write, so the peer closing cannot end
            // the read first.
            s.Receive(1);
        });
        fp::TcpLink link;
        link.Connect("127.0.0.1", server.Port());
        const auto r = link.ReadReply(kEnd, 2000, {}, c.limit);
        EXPECT_EQ(r.status, c.status) << c.limit;
        EXPECT_LE(r.data.size(), c.limit);
        link.Write("x");
    }
}

TEST(TcpLink, PeerSendingWithoutAnEndCannotGrowTheBuffer) {
    LoopbackServer server([](LoopbackServer& s) {
        // Until the client goes away: far more than any reply may hold.
        const std::string block(64 * 1024, 'x');
        for (int i = 0; i < 64; ++i) s.Send(block);
    });
    {
        fp::TcpLink link;
        link.Connect("127.0.0.1", server.Port());
        // About 4 MiB arrive with no marker; the read stops with Overflow at the 4096-byte limit
        // and leaves the connection open.
        const auto r = link.ReadReply(kEnd, 5000, {}, 4096);
        EXPECT_EQ(r.status, TcpReadStatus::Overflow);
        EXPECT_LE(r.data.size(), 4096u);
        EXPECT_TRUE(link.Connected());
    }
}

TEST(TcpLink, WriteReachesThePeer) {
    const std::string frame = "\x1bP0#s\x1b\\\x05";
    std::string seen;
    {
        LoopbackServer server([&](LoopbackServer& s) {
            seen = s.Receive(frame.size());
            s.Send("\x06");
        });
        fp::TcpLink link;
        link.Connect("127.0.0.1", server.Port());
        EXPECT_TRUE(link.Connected());
        EXPECT_TRUE(link.Write(frame));
        EXPECT_EQ(link.ReadExact(1, 1000).data, "\x06");
    }
    EXPECT_EQ(seen, frame);
}

TEST(TcpLink, ReplyThatStopsHalfWayTimesOut) {
    LoopbackServer server([](LoopbackServer& s) {
        s.Send("\x1bP1#X");
        s.Receive(1);  // hold the line until the client has given up
    });
    fp::TcpLink link;
    link.Connect("127.0.0.1", server.Port());
    // Only part of a reply arrives, so after 200 ms the read returns Timeout with the bytes
    // received so far and the link stays connected.
    const auto r = link.ReadReply(kEnd, 200);
    EXPECT_EQ(r.status, TcpReadStatus::Timeout);
    EXPECT_EQ(r.data, "\x1bP1#X");
    EXPECT_TRUE(link.Connected());
    link.Write("x");
}

TEST(TcpLink, PeerCloseEndsTheRead) {
    LoopbackServer server([](LoopbackServer& s) {
        s.Send("xy");
        s.Close();
    });
    fp::TcpLink link;
    link.Connect("127.0.0.1", server.Port());
    const auto r = link.ReadReply(kEnd, 2000);
    // The peer's close ends the read as Closed and hands back the partial bytes. The link is left
    // disconnected, so later writes fail.
    EXPECT_EQ(r.status, TcpReadStatus::Closed);
    EXPECT_EQ(r.data, "xy");
    EXPECT_FALSE(link.Connected());
    EXPECT_FALSE(link.Write("more"));
}

TEST(TcpLink, CancelKeyEndsTheRead) {
    LoopbackServer server([](LoopbackServer& s) { s.Receive(1); });
    fp::TcpLink link;
    link.Connect("127.0.0.1", server.Port());
    int polls = 0;
    fp::WaitHooks hooks;
    // The hook answers true from its fourth call on, so the read ends as Cancelled although no
    // data ever arrives.
    hooks.cancelRequested = [&] { return ++polls > 3; };
    EXPECT_EQ(link.ReadReply(kEnd, 2000, hooks).status, TcpReadStatus::Cancelled);
    link.Write("x");
}

TEST(TcpLink, ClearInputDropsWhatWaits) {
    LoopbackServer server([](LoopbackServer& s) {
        // One segment: the junk has come in with the reply.
        s.Send("old\x1b\\ junk");
        // The new reply is sent only after the client's "go", so it cannot arrive before
        // ClearInput has run.
        s.Receive(2);
        s.Send("new\x1b\\");
    });
    fp::TcpLink link;
    link.Connect("127.0.0.1", server.Port());
    ASSERT_EQ(link.ReadReply(kEnd, 1000).data, "old\x1b\\");  // " junk" now pending
    link.ClearInput();
    ASSERT_TRUE(link.Write("go"));
    EXPECT_EQ(link.ReadReply(kEnd, 1000).data, "new\x1b\\");
}

TEST(TcpLink, ConnectFailuresThrow) {
    // A port bound but not listening refuses connections, and nobody else can take it while
    // the probe holds it.
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    // Closing the probe on every exit path keeps the port bound, and so refusing connections, for
    // the whole test.
    const fp::ScopeGuard closeProbe([probe] { ::close(probe); });

    fp::TcpLink link;
    try {
        // A refused connect throws an error that carries a message and leaves the link
        // disconnected.
        link.Connect("127.0.0.1", ntohs(addr.sin_port), 500);
        ADD_FAILURE() << "connected";
    } catch (const fp::Error& e) {
        EXPECT_STRNE(e.what(), "");
    }
    EXPECT_FALSE(link.Connected());
    // An empty host is rejected with an error too, and a link that never connected reads as
    // Closed.
    EXPECT_THROW(link.Connect("", 6001), fp::Error);
    EXPECT_EQ(link.ReadReply(kEnd, 100).status, TcpReadStatus::Closed);
}

}  // namespace
