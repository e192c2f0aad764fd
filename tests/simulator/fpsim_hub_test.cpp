// fpsim as a hub service: one connection per channel, a CONNECT line, then raw bytes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "core/framing.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
using simtest::TempDir;
namespace opt = fp::opt;

// Each test starts a simulator that listens only on a hub socket inside a fresh temporary
// directory.
class SimHub : public ::testing::Test {
protected:
    // Opens a new hub connection and sends the request as one newline-ended line; the hub's answer
    // line is left for the caller to read.
    Port Connect(const std::string& request) {
        Port port = Port::ConnectUnix(sim.HubPath());
        port.Write(request + "\n");
        return port;
    }

    TempDir dir;
    SimProcess sim{{"--no-tcp", "--hub", dir / "hub"}, AsGiven()};
};

TEST_F(SimHub, AChannelCarriesTheBytesOfThePrinterInEveryKind) {
    Port printer = Connect("CONNECT 1 1 PRNChannel1\tPRNLink1");
    std::string answer = printer.ReadLine();
    // The hub accepts with "OK " followed by a number.
    ASSERT_TRUE(answer.starts_with("OK ")) << answer;
    // The number after "OK " must parse as a positive integer; std::stoi throws if no digits
    // follow.
    EXPECT_GT(std::stoi(answer.substr(3)), 0);
    printer.Send("#v", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, printer.ReadFrame(ProtocolKind::Native)),
              "1#RTRIVEL ONLINE");

    // The taxi channel, with the first frame in the same write as the request.
    Port taxi = Port::ConnectUnix(sim.HubPath());
    // The request line and a whole taxi frame are in one write, so the hub must keep the bytes
    // after the newline for the channel rather than discard them.
    taxi.Write("CONNECT 3 1 OFT-OFP\tTalmor Pl\n" +
               fp::FrameForSend("#v", opt::Wrap, ProtocolKind::Taxi));
    std::string second = taxi.ReadLine();
    ASSERT_TRUE(second.starts_with("OK ")) << second;
    // A second connection gets a different OK answer from the first.
    EXPECT_NE(second, answer);
    EXPECT_EQ(ReplyBody(ProtocolKind::Taxi, taxi.ReadFrame(ProtocolKind::Taxi)),
              "1#RTRIVEL ONLINE");
}

TEST_F(SimHub, EachChannelHasItsOwnProtocolStateButOnePrinter) {
    Port first = Connect("CONNECT 1 1 PRNChannel1\tPRNLink1");
    Port pc2 = Connect("CONNECT 12 1 PC2\tPC2");
    ASSERT_TRUE(first.ReadLine().starts_with("OK "));
    ASSERT_TRUE(pc2.ReadLine().starts_with("OK "));
    // The first channel is left in the middle of a native frame; it must not block or corrupt the
    // other channel's frames.
    first.Write("\x1bP0$h");  // half a frame, left hanging
    pc2.Send("0$h", opt::Wrap | opt::Checksum, ProtocolKind::Native);
    pc2.Send("#n", opt::Wrap, ProtocolKind::Native);
    // pc2 opened a receipt with "0$h", and its own "#n" reports no error.
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, pc2.ReadFrame(ProtocolKind::Native)), "1#E0");
    // The rest of the first frame: the receipt the other channel opened is already there.
    first.Write("\x1b\\");
    first.Send("#n", opt::Wrap, ProtocolKind::Native);
    // The first channel completes its own "0$h" only now; the one printer already holds pc2's open
    // receipt, so the command fails and "#n" reports 1002.
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, first.ReadFrame(ProtocolKind::Native)), "1#E1002");
}

TEST_F(SimHub, OtherChannelsAndBadRequestsAreRefusedAndClosed) {
    // A device-less channel gets its own message; a request without the tab-separated second name,
    // or with a wrong verb, is a bad request.
    const std::pair<const char*, const char*> cases[] = {
        {"CONNECT 10 1 AUX 1\tAUX 1", "ERROR no device on channel 10"},
        {"CONNECT 1 1 PRNChannel1", nullptr},
        {"HELLO", nullptr},
    };
    for (const auto& [request, answer] : cases) {
        SCOPED_TRACE(request);
        Port port = Connect(request);
        std::string line = port.ReadLine();
        if (answer) {
            EXPECT_EQ(line, answer);
        } else {
            EXPECT_TRUE(line.starts_with("ERROR bad request")) << line;
        }
        // After any refusal the hub closes the connection.
        EXPECT_TRUE(port.WaitClosed());
    }
    // A caller that never ends its line is let go too.
    Port flood = Port::ConnectUnix(sim.HubPath());
    // 2000 bytes without a newline are more than the hub takes as one request line.
    flood.Write(std::string(2000, 'x'));
    EXPECT_EQ(flood.ReadLine(), "ERROR request too long");
    EXPECT_TRUE(flood.WaitClosed());
    // None of it disturbed the printer.
    Port printer = Connect("CONNECT 1 0 PRNChannel1\tPRNLink1");
    ASSERT_TRUE(printer.ReadLine().starts_with("OK "));
    printer.Send("#n", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(ReplyBody(ProtocolKind::Native, printer.ReadFrame(ProtocolKind::Native)), "1#E0");
}

TEST_F(SimHub, TheSocketGoesWithTheSimulator) {
    struct stat info {};
    // lstat does not follow links, so the socket file itself must exist and be a socket.
    ASSERT_EQ(lstat(sim.HubPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // SIGTERM ends the simulator with exit code 0, and the socket file is gone afterwards.
    EXPECT_EQ(sim.Stop(SIGTERM), 0);
    EXPECT_NE(lstat(sim.HubPath().c_str(), &info), 0);
}

// Whoever reaches a socket drives the printer: both are their owner's alone, whatever the
// umask, and a caller of another user who gets through a widened mode is closed unheard.
TEST(SimSockets, ControlAndHubAreTheOwnersOnly) {
    TempDir dir;
    // umask 0 while the simulator starts, so any mode narrower than 0777 on the sockets comes from
    // the simulator itself.
    const mode_t oldMask = ::umask(0);
    SimProcess sim({"--no-tcp", "--hub", dir / "hub", "--control", dir / "control"}, AsGiven());
    ::umask(oldMask);
    for (const std::string& path : {sim.HubPath(), sim.ControlPath()}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        // Only the owner's read and write bits may be set.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
    }

    // The child below changes to another uid with setuid, which needs root.
    if (::geteuid() != 0) GTEST_SKIP() << "another user's caller needs root to make";
    // Another user's answer: the first bytes it got, or "-" when it could not connect.
    auto stranger = [](const std::string& path, const std::string& request) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return std::string("pipe");
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            // Stays "-" unless setuid and connect both succeed; after that it becomes the bytes
            // read, or empty if the peer closed without sending.
            std::string got = "-";
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // The uid change comes before connect, so the socket is reached with the other user's
            // rights.
            if (::setuid(65534) == 0 &&
                ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                got.clear();
                if (::write(fd, request.data(), request.size()) < 0) got = "write";
                char buffer[64];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0) got.assign(buffer, static_cast<std::size_t>(n));
            }
            // The child hands its result to the parent through the pipe and exits with _exit, so
            // no test-framework state of the forked copy runs.
            if (::write(pipeFds[1], got.data(), got.size()) < 0) _exit(1);
            _exit(0);
        }
        ::close(pipeFds[1]);
        std::string answer;
        char buffer[64];
        // Reads until the child's end of the pipe closes, then reaps the child.
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeFds[0]);
        ::waitpid(child, nullptr, 0);
        return answer;
    };
    // With 0600 sockets the other user cannot even connect.
    EXPECT_EQ(stranger(sim.HubPath(), "CONNECT 1 1 PRNChannel1\tPRNLink1\n"), "-");
    // Opening the directory and both sockets to everyone lets the connect succeed.
    for (const std::string& path : {dir.Path(), sim.HubPath(), sim.ControlPath()})
        ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
    // Connected but closed at once: nothing was read, so the answer is empty, and the hub never
    // answers the request.
    EXPECT_EQ(stranger(sim.HubPath(), "CONNECT 1 1 PRNChannel1\tPRNLink1\n"), "");
    // The control socket closes another user's connection the same way.
    EXPECT_EQ(stranger(sim.ControlPath(), "state\n"), "");
    // The owner is still served.
    EXPECT_EQ(sim.Control("clear"), "ok");
}

}  // namespace
