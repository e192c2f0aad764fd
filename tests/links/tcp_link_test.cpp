#include "links/tcp_link.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/errors.h"

using fp::TcpReadStatus;

namespace {

// A loopback printer: accepts one connection and runs a script on it.
class LoopbackServer {
public:
    using Script = std::function<void(LoopbackServer&)>;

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
            if (::poll(&p, 1, 2000) <= 0) return;
            client_ = ::accept(listen_, nullptr, nullptr);
            const int on = 1;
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

    // Script steps.
    void Send(const std::string& bytes, int pauseMs = 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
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
    std::thread thread_;
};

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
        LoopbackServer server([&](LoopbackServer& s) {
            for (const auto& piece : c.segments) s.Send(piece);
        });
        fp::TcpLink link;
        link.Connect("127.0.0.1", server.Port());
        int pumps = 0;
        fp::WaitHooks hooks;
        hooks.pump = [&] { ++pumps; };
        const auto r = link.ReadReply(kEnd, 2000, hooks);
        EXPECT_EQ(r.status, TcpReadStatus::Complete);
        EXPECT_EQ(r.data, "\x1bP1#X12\x1b\\");
        EXPECT_GT(pumps, 0);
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
            s.Send("\x1bPA\x1b\\", 0);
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
        for (int i = 0; i < 64; ++i) s.Send(block, 0);
    });
    {
        fp::TcpLink link;
        link.Connect("127.0.0.1", server.Port());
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
    hooks.cancelRequested = [&] { return ++polls > 3; };
    EXPECT_EQ(link.ReadReply(kEnd, 2000, hooks).status, TcpReadStatus::Cancelled);
    link.Write("x");
}

TEST(TcpLink, ClearInputDropsWhatWaits) {
    LoopbackServer server([](LoopbackServer& s) {
        s.Send("old\x1b\\ junk", 0);
        s.Receive(2);
        s.Send("new\x1b\\", 0);
    });
    fp::TcpLink link;
    link.Connect("127.0.0.1", server.Port());
    ASSERT_EQ(link.ReadReply(kEnd, 1000).data, "old\x1b\\");  // " junk" now pending
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    link.ClearInput();
    ASSERT_TRUE(link.Write("go"));
    EXPECT_EQ(link.ReadReply(kEnd, 1000).data, "new\x1b\\");
}

TEST(TcpLink, ConnectFailuresThrow) {
    // A port nobody listens on: bind one, then let it go.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(probe, reinterpret_cast<sockaddr*>(&addr), len);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(probe);

    fp::TcpLink link;
    try {
        link.Connect("127.0.0.1", ntohs(addr.sin_port), 500);
        ADD_FAILURE() << "connected";
    } catch (const fp::Error& e) {
        EXPECT_STRNE(e.what(), "");
    }
    EXPECT_FALSE(link.Connected());
    EXPECT_THROW(link.Connect("", 6001), fp::Error);
    EXPECT_EQ(link.ReadReply(kEnd, 100).status, TcpReadStatus::Closed);
}

}  // namespace
