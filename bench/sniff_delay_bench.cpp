// What fpcli sniff adds to an exchange: a raw client's status exchange with fpsim directly,
// then through a sniff in between, over the pty and over loopback TCP. A measured run that
// prints its table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/raw_client.h"
#include "bench/timing.h"
#include "core/framing.h"
#include "tests/support/line_process.h"
#include "tests/support/sim_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUp = 3;
// Direct and relayed runs take turns, so that a slow spell of the machine hits both.
constexpr int kRounds = 4;
constexpr double kGoalMs = 1.0;

const std::string kStatusBody = "#s";
const std::string kReplyEnd = "\x1b\\";

// Times `exchanges` exchanges after a warm-up; `between` runs after each, untimed.
template <typename Between>
void Measure(fpbench::RawClient& client, int exchanges, std::vector<double>& ms, Between between) {
    const std::string frame =
        fp::FrameForSend(kStatusBody, fp::opt::Wrap, fp::ProtocolKind::Native);
    for (int i = 0; i < kWarmUp; ++i) {
        client.Exchange(frame, kReplyEnd);
        between();
    }
    for (int i = 0; i < exchanges; ++i) {
        const Clock::time_point start = Clock::now();
        client.Exchange(frame, kReplyEnd);
        ms.push_back(fpbench::MsSince(start));
        between();
    }
}

// A sniff between the client and fpsim for one round; it ends when the client goes.
struct Sniff {
    Sniff(const std::string& printer, const std::vector<std::string>& listen) {
        std::vector<std::string> args = {"sniff", "--port", printer};
        args.insert(args.end(), listen.begin(), listen.end());
        process = std::make_unique<fptest::LineProcess>(FPCLI_PATH, args);
        const std::string prefix = listen.front() == "--listen-pty" ? "pty: " : "listen: ";
        offered = process->LineStartingWith(prefix);
        if (offered.empty()) throw std::runtime_error("fpcli sniff did not get ready");
    }
    // Its lines are read as they come, as a terminal would, so printing never stalls it.
    void Drain() {
        while (!process->NextLine(0).empty()) {
        }
    }

    std::unique_ptr<fptest::LineProcess> process;
    std::string offered;
};

void Print(const char* link, const char* path, const std::vector<double>& ms) {
    std::printf("%-4s %-7s %9zu %10.3f %8.3f\n", link, path, ms.size(),
                fpbench::Percentile(ms, 0.5), fpbench::Percentile(ms, 0.95));
}

}  // namespace

int main(int argc, char** argv) {
    const int exchanges = argc > 1 ? std::max(8, std::atoi(argv[1])) : 200;
    const int perRound = std::max(1, exchanges / kRounds);
    std::printf(
        "Status exchange (\"#s\", native frames) of a raw client with fpsim, directly and\n");
    std::printf("through fpcli sniff (which also cuts, decodes and prints every frame); their\n");
    std::printf("median difference is the delay the sniff adds. Goal: under %.0f ms.\n\n", kGoalMs);
    std::printf("%-4s %-7s %9s %10s %8s\n", "link", "path", "exchanges", "median ms", "p95 ms");

    fptest::SimStart start;
    start.controlAndJournal = false;
    fptest::SimProcess sim({"--tcp", "0"}, start);
    const std::string tcpPrinter = "tcp:127.0.0.1:" + std::to_string(sim.TcpPort());
    bool met = true;
    for (const char* link : {"pty", "tcp"}) {
        const bool pty = std::string(link) == "pty";
        std::vector<double> direct, relayed;
        for (int round = 0; round < kRounds; ++round) {
            {
                fpbench::RawClient client = pty ? fpbench::RawClient::OnPty(sim.PtyPath())
                                                : fpbench::RawClient::OnTcp(sim.TcpPort());
                Measure(client, perRound, direct, [] {});
            }
            Sniff sniff(pty ? sim.PtyPath() : tcpPrinter,
                        pty ? std::vector<std::string>{"--listen-pty"}
                            : std::vector<std::string>{"--listen", "tcp:127.0.0.1:0"});
            {
                const std::string& at = sniff.offered;
                fpbench::RawClient client =
                    pty ? fpbench::RawClient::OnPty(at)
                        : fpbench::RawClient::OnTcp(static_cast<std::uint16_t>(
                              std::atoi(at.substr(at.rfind(':') + 1).c_str())));
                Measure(client, perRound, relayed, [&sniff] { sniff.Drain(); });
            }
            // The client gone, the sniff ends and lets go of the printer's port.
            sniff.process->Wait();
        }
        Print(link, "direct", direct);
        Print(link, "sniff", relayed);
        const double added = fpbench::Percentile(relayed, 0.5) - fpbench::Percentile(direct, 0.5);
        std::printf("%-4s added by the sniff (median difference): %.3f ms\n", link, added);
        met = met && added < kGoalMs;
    }
    std::printf("\n%s\n", met ? "Goal met." : "Goal NOT met.");
    return 0;
}
