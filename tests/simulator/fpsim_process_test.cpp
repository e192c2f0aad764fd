// fpsim as a process: its links come and go, it starts and stops cleanly.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <list>
#include <regex>
#include <stdexcept>

#include "core/framing.h"
#include "links/port_registry.h"
#include "tests/simulator/sim_harness.h"
#include "tests/support/process.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::SimProcess;
using simtest::SimStart;
using simtest::TempDir;
namespace opt = fp::opt;

const std::string kDeviceReply = simtest::Native("1#RTRIVEL ONLINE");

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string AskDevice(Port& port) {
    port.Send("#v", opt::Wrap, ProtocolKind::Native);
    return port.ReadFrame(ProtocolKind::Native);
}

class SimStopping : public ::testing::TestWithParam<int> {};

TEST_P(SimStopping, ExitsWithZeroAndLeavesNothingBehind) {
    TempDir dir;
    std::string link = dir / "port";
    ASSERT_EQ(symlink("/nonexistent", link.c_str()), 0);  // stale, from an earlier run
    SimProcess sim({"--tcp", "0", "--link", link, "--control", dir / "ctl"}, AsGiven());
    EXPECT_EQ(std::filesystem::read_symlink(link), sim.PtyPath());
    Port port = Port::OpenPty(link);
    EXPECT_EQ(AskDevice(port), kDeviceReply);
    EXPECT_EQ(sim.Stop(GetParam()), 0);
    EXPECT_FALSE(Exists(link));
    EXPECT_FALSE(Exists(dir / "ctl"));
}

INSTANTIATE_TEST_SUITE_P(Signals, SimStopping, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "TERM" : "INT"; });

TEST(SimLinks, PtyServesHostsThatOpenAndCloseItAgainAndAgain) {
    SimProcess sim({"--no-tcp"}, AsGiven());
    for (int round = 0; round < 3; ++round) {
        Port port = Port::OpenPty(sim.PtyPath());
        EXPECT_EQ(AskDevice(port), kDeviceReply) << "round " << round;
    }
    // A host that leaves in the middle of a frame does not spoil the next one.
    Port(Port::OpenPty(sim.PtyPath())).Write("\x1bP23#");
    Port port = Port::OpenPty(sim.PtyPath());
    EXPECT_EQ(AskDevice(port), kDeviceReply);
}

TEST(SimLinks, TheLastHostToCloseThePtyTakesItsExclusiveUseAndUnreadRepliesAlong) {
    SimProcess sim({"--no-tcp"}, AsGiven());
    {
        Port first = Port::OpenPty(sim.PtyPath());
        ASSERT_EQ(ioctl(first.Fd(), TIOCEXCL), 0);
        first.Send("#v", opt::Wrap, ProtocolKind::Native);
        ASSERT_TRUE(first.WaitReadable());  // the reply waits unread as the host goes
    }
    // The pty keeps the flag after the last close; only fpsim can take it away. Another user
    // than root could not even open the device before that.
    Port second = Port::OpenPty(sim.PtyPath());
    int exclusive = 1;
    for (int i = 0; i < 5000 && exclusive != 0; ++i) {
        ASSERT_EQ(ioctl(second.Fd(), TIOCGEXCL, &exclusive), 0);
        if (exclusive != 0) usleep(1000);
    }
    EXPECT_EQ(exclusive, 0);
    second.Send("#n", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(second.ReadFrame(ProtocolKind::Native), simtest::Native("1#E0"));
}

TEST(SimLinks, TcpServesSuccessiveAndSimultaneousConnections) {
    SimProcess sim({"--tcp", "0"}, AsGiven());
    for (int round = 0; round < 3; ++round) {
        Port port = Port::ConnectTcp(sim.TcpPort());
        if (round == 1)
            port.Write("\x1bP23#");  // gone half-way through a frame
        else
            EXPECT_EQ(AskDevice(port), kDeviceReply) << "round " << round;
    }
    Port a = Port::ConnectTcp(sim.TcpPort());
    Port b = Port::ConnectTcp(sim.TcpPort());
    b.Send("#n", opt::Wrap, ProtocolKind::Native);
    EXPECT_EQ(AskDevice(a), kDeviceReply);
    EXPECT_EQ(b.ReadFrame(ProtocolKind::Native), simtest::Native("1#E0"));
    // The pty is the same printer.
    Port pty = Port::OpenPty(sim.PtyPath());
    EXPECT_EQ(AskDevice(pty), kDeviceReply);
}

TEST(SimLinks, RegisterAnnouncesThePtyWhileRunning) {
    TempDir dir;
    SimProcess sim({"--no-tcp", "--register", "COM7"},
                   AsGiven({{"XDG_RUNTIME_DIR", dir.Path()}, {"XDG_CONFIG_HOME", dir / "config"}}));
    fp::PortRegistry registry(dir / "config/Vormena/Talmor", dir.Path());
    EXPECT_EQ(registry.Resolve("COM7"), sim.PtyPath());
    EXPECT_EQ(sim.Stop(SIGTERM), 0);
    EXPECT_EQ(registry.Resolve("COM7"), std::nullopt);
}

TEST(SimLinks, BaudRatePacesTheReply) {
    SimProcess sim({"--no-tcp", "--baud", "9600"}, AsGiven());
    Port port = Port::OpenPty(sim.PtyPath());
    auto start = std::chrono::steady_clock::now();
    port.Send("23#s", opt::Wrap, ProtocolKind::Native);
    std::string reply = port.ReadFrame(ProtocolKind::Native);
    auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_GT(reply.size(), 100u);
    // 10 bits per byte: at least the time of the bytes after the first small chunk.
    EXPECT_GE(elapsed, std::chrono::milliseconds((reply.size() - 10) * 10 * 1000 / 9600));
}

SimStart Unwaited() {
    SimStart start = AsGiven();
    start.awaitReady = false;
    return start;
}

TEST(SimStarting, PrintsOneReadyLinePerLinkInOrder) {
    TempDir dir;
    SimProcess sim({"--tcp", "0", "--control", dir / "ctl", "--hub", dir / "hub"}, Unwaited());
    std::string pty = sim.NextLine();
    EXPECT_TRUE(pty.starts_with("pty: /dev/")) << pty;
    std::string tcp = sim.NextLine();
    EXPECT_TRUE(std::regex_match(tcp, std::regex("tcp: 127\\.0\\.0\\.1:[1-9][0-9]*"))) << tcp;
    EXPECT_EQ(sim.NextLine(), "control: " + dir / "ctl");
    EXPECT_EQ(sim.NextLine(), "hub: " + dir / "hub");
    Port port = Port::ConnectTcp(sim.TcpPort());
    EXPECT_EQ(AskDevice(port), kDeviceReply);
}

TEST(SimStarting, ASocketItCannotMakeEndsItWithCode1) {
    TempDir dir;
    const std::vector<std::string> args = {"--no-tcp", "--control", dir / "missing/ctl"};
    SimProcess sim(args, Unwaited());
    EXPECT_EQ(sim.Wait(), 1);
    EXPECT_THROW(SimProcess(args, AsGiven()), std::runtime_error);
}

TEST(SimCommandLine, MistakesEndWithCode2AndAMessage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--tcp", "x"},
        {"--tcp", "70000"},
        {"--fault", "bogus=1"},
        {"--fault", "drop"},
        {"--baud"},
        {"--frobnicate"},
        {"--charset", "4"},
        {"--cash", "12,345.00"},
        {"--hub"},
        {"--state"},
        {"--memory-records", "0"},
        {"--daily-reports", "1000001"},
        {"--paper-lines", "x"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        fptest::ProcessResult result = fptest::RunProcess(FPSIM_PATH, args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.starts_with("fpsim: ")) << result.err;
    }
}

// fpsim takes 32 TCP and hub clients at once; the next waits in the backlog until one goes.
TEST(SimClients, OneTooManyWaitsForARoom) {
    SimProcess sim({"--tcp", "0"}, AsGiven());
    std::list<Port> clients;
    for (int i = 0; i < 32; ++i) {
        Port& port = clients.emplace_back(Port::ConnectTcp(sim.TcpPort()));
        ASSERT_EQ(AskDevice(port), kDeviceReply) << i;
    }
    Port waiting = Port::ConnectTcp(sim.TcpPort());
    waiting.Send("#v", opt::Wrap, ProtocolKind::Native);
    // fpsim serves one poll round at a time, links before listeners: by the third answer to
    // another client a connection taken in the first round has had its answer too.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(AskDevice(clients.back()), kDeviceReply);
    EXPECT_FALSE(waiting.WaitReadable(0));
    clients.pop_front();
    EXPECT_EQ(waiting.ReadFrame(ProtocolKind::Native), kDeviceReply);
}

// Out of descriptors, accept fails while the listener stays readable: fpsim rests the
// listener instead of spinning, goes on serving its clients and takes the waiting one when a
// descriptor is free again.
TEST(SimClients, OutOfDescriptorsItServesTheOthersAndTakesTheNextLater) {
    SimProcess sim({"--tcp", "0"}, AsGiven());
    const std::string fds = "/proc/" + std::to_string(sim.Pid()) + "/fd";
    rlim_t open = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(fds)) ++open;
    rlimit limit{};
    ASSERT_EQ(prlimit(sim.Pid(), RLIMIT_NOFILE, nullptr, &limit), 0);
    limit.rlim_cur = open + 1;
    ASSERT_EQ(prlimit(sim.Pid(), RLIMIT_NOFILE, &limit, nullptr), 0);

    std::list<Port> clients;
    clients.push_back(Port::ConnectTcp(sim.TcpPort()));
    ASSERT_EQ(AskDevice(clients.back()), kDeviceReply);
    Port waiting = Port::ConnectTcp(sim.TcpPort());
    waiting.Send("#v", opt::Wrap, ProtocolKind::Native);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(AskDevice(clients.back()), kDeviceReply);
    clients.clear();
    EXPECT_EQ(waiting.ReadFrame(ProtocolKind::Native), kDeviceReply);
}

}  // namespace
