// Status exchanges against fpsim paced at a real line rate: what the engine adds to a raw
// client on the same printer, over the pty and over loopback TCP. A measured run that prints
// its table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/raw_client.h"
#include "bench/sim_engine.h"
#include "bench/syscall_counter.h"
#include "bench/timing.h"
#include "core/framing.h"
#include "engine/tfs115.h"

namespace {

using Clock = std::chrono::steady_clock;

// Exchanges before each measured run that only warm caches, the pty and the connection.
constexpr int kWarmUp = 3;
// The clients take turns this often, so that a slow spell of the machine hits both.
constexpr int kRounds = 4;

const std::string kStatusBody = "#s";
const std::string kReplyEnd = "\x1b\\";

// One fpsim, its pty under COM7 and its TCP port, and the engine, counted from its start.
struct Bench {
    explicit Bench(long baud)
        : sim({"--tcp", "0", "--baud", std::to_string(baud)}),
          registry(sim.Dir() + "/config", sim.Dir() + "/run"),
          settings(Settings(sim.TcpPort())),
          engine(host, settings, &registry) {
        registry.SetOverride("COM7", sim.PtyPath());
    }

    static fp::MemorySettings Settings(std::uint16_t port) {
        fp::MemorySettings settings = fpbench::NoSavedPorts();
        settings.WriteString("IP", "127.0.0.1");
        settings.WriteInteger("TCPPort", port);
        return settings;
    }

    fptest::SimProcess sim;
    fp::PortRegistry registry;
    fpbench::QuietHost host;
    fp::MemorySettings settings;
    // Opened before the engine, so that its worker threads are counted too.
    fpbench::SyscallCounter counter;
    fp::TFS115 engine;
};

struct Sample {
    std::vector<double> ms;
    fpbench::SyscallCounter::Counts calls;
    std::size_t replyBytes = 0;
};

// Runs `exchange` after a warm-up, adding the times and the calls it made to `sample`.
template <typename Exchange>
void Measure(int exchanges, const fpbench::SyscallCounter& counter, Sample& sample,
             Exchange exchange) {
    for (int i = 0; i < kWarmUp; ++i) exchange();
    const fpbench::SyscallCounter::Counts before = counter.Read();
    for (int i = 0; i < exchanges; ++i) {
        const Clock::time_point start = Clock::now();
        sample.replyBytes = exchange().size();
        sample.ms.push_back(fpbench::MsSince(start));
    }
    const fpbench::SyscallCounter::Counts after = counter.Read();
    sample.calls.all += after.all - before.all;
    sample.calls.futex += after.futex - before.futex;
}

void Print(const char* link, long baud, const char* client, const Sample& s, bool counted) {
    const double n = static_cast<double>(s.ms.size());
    const double wire =
        static_cast<double>(s.replyBytes) * 10.0 * 1000.0 / static_cast<double>(baud);
    std::printf("%-4s %7ld  %-6s %9zu %10.3f %8.3f %8.3f", link, baud, client, s.ms.size(),
                fpbench::Percentile(s.ms, 0.5), fpbench::Percentile(s.ms, 0.95), wire);
    if (counted) {
        std::printf(" %9.1f %7.1f\n", static_cast<double>(s.calls.all) / n,
                    static_cast<double>(s.calls.futex) / n);
    } else {
        std::printf(" %9s %7s\n", "-", "-");
    }
}

// What one link at one rate came to, for the goals at the end.
struct Outcome {
    std::string link;
    long baud = 0;
    double overheadMs = 0;
    double engineCalls = 0;
    double engineFutex = 0;
};

void Run(long baud, int exchanges, bool& counted, std::string& why,
         std::vector<Outcome>& outcomes) {
    Bench bench(baud);
    fp::TFS115& engine = bench.engine;
    counted = bench.counter.Available();
    why = bench.counter.Why();
    const std::string frame =
        fp::FrameForSend(kStatusBody, fp::opt::Wrap, fp::ProtocolKind::Native);
    auto viaEngine = [&] {
        engine.Send(kStatusBody, fp::opt::Wrap);
        std::string reply = engine.EndMarker();
        engine.Receive(reply, 1024);
        return reply;
    };
    const int perRound = std::max(1, exchanges / kRounds);

    struct Link {
        const char* name;
        std::string port;
    };
    for (const Link& link : {Link{"pty", "COM7"}, Link{"tcp", "TCP/IP"}}) {
        Sample raw, viaEngineSample;
        for (int round = 0; round < kRounds; ++round) {
            // Only one of them holds the pty at a time, as on a real port.
            engine.SelectPort("BRAK", fp::LinkId::Main);
            {
                fpbench::RawClient client = link.port == "COM7"
                                                ? fpbench::RawClient::OnPty(bench.sim.PtyPath())
                                                : fpbench::RawClient::OnTcp(bench.sim.TcpPort());
                Measure(perRound, bench.counter, raw,
                        [&] { return client.Exchange(frame, kReplyEnd); });
            }
            engine.SelectPort(link.port, fp::LinkId::Main);
            Measure(perRound, bench.counter, viaEngineSample, viaEngine);
        }
        Print(link.name, baud, "raw", raw, counted);
        Print(link.name, baud, "engine", viaEngineSample, counted);
        const double overhead =
            fpbench::Percentile(viaEngineSample.ms, 0.5) - fpbench::Percentile(raw.ms, 0.5);
        std::printf("%-4s %7ld  engine overhead over the raw client (median difference): %.3f ms\n",
                    link.name, baud, overhead);
        const double n = static_cast<double>(viaEngineSample.ms.size());
        outcomes.push_back({link.name, baud, overhead,
                            static_cast<double>(viaEngineSample.calls.all) / n,
                            static_cast<double>(viaEngineSample.calls.futex) / n});
    }
    engine.SelectPort("BRAK", fp::LinkId::Main);
}

const char* Met(bool met) {
    return met ? "met" : "NOT MET";
}

// The engine's goals against the raw client and against its own TCP link.
void PrintGoals(const std::vector<Outcome>& outcomes, bool counted) {
    constexpr double kOverheadGoalMs = 0.02;
    std::printf("\nGoals\n");
    for (const Outcome& o : outcomes) {
        std::printf("  %-4s %7ld  difference over the raw client %.3f ms (under %.2f ms): %s\n",
                    o.link.c_str(), o.baud, o.overheadMs, kOverheadGoalMs,
                    Met(o.overheadMs < kOverheadGoalMs));
    }
    if (!counted) return;
    for (const Outcome& pty : outcomes) {
        if (pty.link != "pty") continue;
        for (const Outcome& tcp : outcomes) {
            if (tcp.link != "tcp" || tcp.baud != pty.baud) continue;
            std::printf(
                "  %7ld  system calls per exchange, pty %.1f against TCP %.1f (at most one more): "
                "%s\n",
                pty.baud, pty.engineCalls, tcp.engineCalls,
                Met(pty.engineCalls <= tcp.engineCalls + 1.0));
        }
    }
    double futex = 0;
    for (const Outcome& o : outcomes) futex = std::max(futex, o.engineFutex);
    std::printf("  futex calls per exchange of the engine, at most %.1f (none): %s\n", futex,
                Met(futex == 0));
}

}  // namespace

int main(int argc, char** argv) {
    const int exchanges = argc > 1 ? std::max(8, std::atoi(argv[1])) : 80;
    std::printf("Status exchange (\"#s\", native frames) against one fpsim paced at 10 bits per\n");
    std::printf("byte. The engine and a raw client (write, then poll and read until ESC \"\\\")\n");
    std::printf("take turns on the same link, so their difference is what the engine adds.\n");
    std::printf("Calls: system calls (all threads of this process) per exchange, counted by the\n");
    std::printf("kernel's syscall tracepoints through perf_event_open.\n\n");
    std::printf("%-4s %7s  %-6s %9s %10s %8s %8s %9s %7s\n", "link", "rate", "client", "exchanges",
                "median ms", "p95 ms", "wire ms", "syscalls", "futex");
    std::string why;
    bool counted = true;
    std::vector<Outcome> outcomes;
    for (long baud : {9600L, 115200L}) {
        bool countedHere = false;
        Run(baud, exchanges, countedHere, why, outcomes);
        counted = counted && countedHere;
    }
    PrintGoals(outcomes, counted);
    if (!counted) std::printf("\nSystem calls not counted: %s\n", why.c_str());
    return 0;
}
