#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "tests/hostile/hostile_peer.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

using fptest::SimProcess;
using fptest::SimStart;
using fptest::TempDir;

// How much more memory than at the start fpsim may hold at its peak after an attack. Its
// own bounds (a frame taken for noise at 256 KiB, 1 MiB of replies nobody reads) sit well
// below it.
constexpr long kGrowthLimitKb = 64 * 1024;

const std::string kHsHeader =
    "\x01TalmorHS v.4.30   \x02\x1c"
    "00T";

// fpsim with a control socket of its own and no journal: floods would only fill the disk.
class FpsimUnderAttack : public ::testing::Test {
protected:
    void SetUp() override {
        SimStart start;
        start.controlAndJournal = false;
        start.env.emplace_back("ASAN_OPTIONS", hostile::SmallQuarantine());
        sim_ = std::make_unique<SimProcess>(
            std::vector<std::string>{"--tcp", "0", "--control", dir_ / "control"}, start);
        baselineKb_ = hostile::StatusKb(sim_->Pid(), "VmRSS");
        ASSERT_GT(baselineKb_, 0);
        ASSERT_TRUE(hostile::StatusAnswered(sim_->TcpPort()));
    }

    std::uint16_t Port() const { return sim_->TcpPort(); }

    // Answering, on a fresh connection, and never above the limit since it started.
    void ExpectUnharmed() {
        EXPECT_TRUE(hostile::StatusAnswered(Port())) << "\"#s\" not answered";
        const long peakKb = hostile::StatusKb(sim_->Pid(), "VmHWM");
        EXPECT_LT(peakKb - baselineKb_, kGrowthLimitKb)
            << "peak " << peakKb << " kB, at the start " << baselineKb_ << " kB";
    }

    // Sends the bytes and closes; fpsim closing its side shows it has read them all.
    void FloodAndLeave(const std::string& bytes) {
        hostile::Client client(Port());
        EXPECT_EQ(client.Send(bytes), bytes.size());
        client.ShutdownWrite();
        EXPECT_TRUE(client.WaitClosed()) << "fpsim did not get through the bytes in time";
    }

    // A bell at the end of what one connection sent: once fpsim has rung it, it has run
    // everything before it.
    void AwaitBell(int bells) {
        const std::string wanted = "beeps=" + std::to_string(bells) + " ";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string state;
        while (std::chrono::steady_clock::now() < deadline) {
            state = sim_->Control("state");
            // No pause needed: fpsim answers the control socket between reads of the link.
            if ((state + " ").find(wanted) != std::string::npos) return;
        }
        ADD_FAILURE() << "fpsim did not get to the bell in time: " << state;
    }

    TempDir dir_;
    std::unique_ptr<SimProcess> sim_;
    long baselineKb_ = 0;
};

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// DC2 chunks on channel 0x0B that open a native frame and never close it.
std::string EndlessChannelFrame(std::size_t size) {
    std::string text = "\x1bP" + std::string(size, 'x');
    std::string chunks;
    for (std::size_t at = 0; at < text.size(); at += 254) {
        std::string piece = text.substr(at, 254);
        chunks += '\x12';
        chunks += '\x0b';
        chunks += static_cast<char>(piece.size());
        chunks += piece;
    }
    return chunks;
}

constexpr std::size_t kMiB = 1u << 20;

struct Flood {
    const char* name;
    std::function<std::string()> bytes;
};

const Flood kFloods[] = {
    {"random bytes", [] { return RandomBytes(4 * kMiB); }},
    {"native frame without end", [] { return "\x1bP" + std::string(kMiB, 'x'); }},
    {"HS frame without end", [] { return kHsHeader + std::string(kMiB, 'x'); }},
    {"taxi frame without end", [] { return "\x02" + std::string(kMiB, 'x'); }},
    {"channel frame without end", [] { return EndlessChannelFrame(kMiB); }},
    {"XML packet without end", [] { return "<pakiet>" + std::string(kMiB, 'a'); }},
    {"flood of less-than signs", [] { return std::string(kMiB, '<'); }},
};

void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

class FpsimFlood : public FpsimUnderAttack, public ::testing::WithParamInterface<Flood> {};

TEST_P(FpsimFlood, LeavesItAnsweringWithinItsMemory) {
    FloodAndLeave(GetParam().bytes());
    ExpectUnharmed();
}

INSTANTIATE_TEST_SUITE_P(Floods, FpsimFlood, ::testing::ValuesIn(kFloods),
                         [](const ::testing::TestParamInfo<Flood>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST_F(FpsimUnderAttack, HalfFramesThenCloseLeaveNothingBehind) {
    const int fdsBefore = hostile::OpenFds(sim_->Pid());
    const std::string halves[] = {
        "\x1bP1$lChleb\r1\rA/3.5",
        kHsHeader + "\x1bP#s\x1b\\\x03" + "07",
        "\x02\r$lChleb\r",
        std::string("\x12\x0b\x40\x1bP#s", 7),
        "<pakiet><konfiguracja akcja=\"ustaw\"><ustaw identyfikator=\"5\">1",
        "\x1bP#s\x1b",
    };
    for (int round = 0; round < 50; ++round) {
        for (const std::string& half : halves) FloodAndLeave(half);
    }
    ExpectUnharmed();
    // Every closed connection gave its descriptor back.
    EXPECT_EQ(hostile::OpenFds(sim_->Pid()), fdsBefore);
}

TEST_F(FpsimUnderAttack, AClientThatNeverReadsCostsABoundedQueue) {
    // Each SUB asks for the extended status: a quarter megabyte of them asks for several
    // megabytes of replies, and this client reads none. The bell marks the end.
    hostile::Client greedy(Port());
    const std::string requests = std::string(kMiB / 4, '\x1a') + "\x07";
    EXPECT_EQ(greedy.Send(requests), requests.size());
    AwaitBell(1);
    ExpectUnharmed();
}

TEST_F(FpsimUnderAttack, SettingsWithEverNewNumbersCostABoundedMap) {
    const std::string value(400, 'v');
    hostile::Client client(Port());
    std::string commands;
    for (int id = 1000; id < 201000; ++id) {
        commands += "\x1bP1^c" + std::to_string(id) + "\r" + value + "\r\x1b\\";
        if (commands.size() > kMiB) {
            ASSERT_EQ(client.Send(commands), commands.size());
            commands.clear();
        }
    }
    // The same through XML packets, each under the size of a frame.
    for (int packet = 0; packet < 200; ++packet) {
        commands += "<pakiet><konfiguracja akcja=\"ustaw\">";
        for (int item = 0; item < 400; ++item) {
            commands += "<ustaw identyfikator=\"" + std::to_string(300000 + packet * 400 + item) +
                        "\">" + value + "</ustaw>";
        }
        commands += "</konfiguracja></pakiet>";
        ASSERT_EQ(client.Send(commands), commands.size());
        commands.clear();
    }
    ASSERT_EQ(client.Send("\x07"), 1u);
    AwaitBell(1);
    ExpectUnharmed();
}

}  // namespace
