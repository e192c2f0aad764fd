// How far a replayed sequence drifts from its recorded pauses: a 100-step operations file
// played against fpsim over a pty paced at a real line rate, with the player and the engine
// the program uses and the windows' clock (its event pump does nothing here), and the same
// schedule played by a raw client on the same fpsim: what the raw client drifts is the
// machine's (fpsim and the pty waking after each pause), the difference is the player's.
// A measured run that prints its table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "bench/raw_client.h"
#include "bench/sim_engine.h"
#include "bench/timing.h"
#include "core/framing.h"
#include "engine/tfs115.h"
#include "sequences/model/player.h"
#include "sequences/model/replay_clocks.h"
#include "sequences/model/tfs115_replay.h"

namespace {

// The program's replay engine, also timing each pause as played: from the answer ending one
// step to the next step's send.
class TimedReplay : public fp::Tfs115ReplayEngine {
public:
    using Tfs115ReplayEngine::Tfs115ReplayEngine;
    void SendStoredText(const std::string& frame) override {
        if (answered_) {
            played_ += fp::SteadyUs() - *answered_;
            ++pauses_;
        }
        Tfs115ReplayEngine::SendStoredText(frame);
    }
    std::uint8_t QueryEnq() override {
        const std::uint8_t status = Tfs115ReplayEngine::QueryEnq();
        answered_ = fp::SteadyUs();
        return status;
    }
    // Mean microseconds of a pause as played.
    double PlayedPauseUs() const { return pauses_ ? static_cast<double>(played_) / pauses_ : 0; }

private:
    std::optional<std::int64_t> answered_;
    std::int64_t played_ = 0;
    int pauses_ = 0;
};

struct Row {
    long baud;
    int steps;
    int pause;
    double elapsed, pauses, wire, drift, lateUs, rawDrift;
};

// The player's schedule with nothing around it: the replay clock's wait before each step,
// the frame and an ENQ written, the status byte read; one more ENQ at the end.
double RawReplayMs(fpbench::SimEngine& bench, const std::string& frame, int steps, int pause) {
    fpbench::RawClient client = fpbench::RawClient::OnPty(bench.sim.PtyPath());
    fp::SteadyReplayClock clock;
    const std::string enq(1, fp::ctl::ENQ);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        const std::int64_t due = clock.NowUs() + std::int64_t{pause} * 1000;
        for (std::int64_t left = due - clock.NowUs(); left > 0; left = due - clock.NowUs())
            clock.Wait(left);
        client.Write(frame);
        client.Write(enq);
        client.Read(1);
    }
    client.Write(enq);
    client.Read(1);
    return fpbench::MsSince(start);
}

Row Measure(long baud, int steps, int pause) {
    fpbench::SimEngine bench(baud);
    fp::TFS115& engine = bench.engine;

    // The drawer command: a frame the printer takes without a reply, as most recorded
    // commands are; the ENQ after it brings one status byte back.
    const std::string frame =
        fp::FrameForSend("1$d", fp::opt::ChecksumAndWrap, fp::ProtocolKind::Native);
    fp::Sequence sequence(static_cast<std::size_t>(steps),
                          fp::Step{.name = "Szuflada", .pause = pause, .packets = frame + "\r\n"});
    TimedReplay replay(engine);
    fp::PumpingReplayClock clock([] {}, [] { return false; });
    fp::ReplayOptions options;
    options.readStatusOnRefusal = false;
    options.errorMode = std::nullopt;
    options.finalEnq = true;
    const auto start = std::chrono::steady_clock::now();
    fp::PlaySequence(sequence, replay, clock, options);
    const double elapsed = fpbench::MsSince(start);

    // Only one of them holds the pty at a time, as on a real port.
    engine.SelectPort("BRAK", fp::LinkId::Main);
    const double rawElapsed = RawReplayMs(bench, frame, steps, pause);

    // fpsim paces what it sends at 10 bits per byte; the pty carries requests at once. The
    // wire time is the status byte of every ENQ, the last one included.
    const double wire = static_cast<double>(steps + 1) * 10.0 * 1000.0 / static_cast<double>(baud);
    const double pauses = static_cast<double>(steps) * pause;
    auto drift = [&](double ms) { return 100.0 * (ms - pauses - wire) / (pauses + wire); };
    return {baud,
            steps,
            pause,
            elapsed,
            pauses,
            wire,
            drift(elapsed),
            replay.PlayedPauseUs() - pause * 1000.0,
            drift(rawElapsed)};
}

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int pause = argc > 2 ? std::max(0, std::atoi(argv[2])) : 100;
    std::printf("Replay of %d recorded steps (%d ms pause each) against fpsim over a pty.\n", steps,
                pause);
    std::printf(
        "drift = (elapsed - pauses - wire) / (pauses + wire); late = how much longer a\n"
        "pause lasted, as played, than recorded (the rest of the drift is the exchange);\n"
        "raw = the drift of a raw client playing the same schedule on the same fpsim;\n"
        "player = drift - raw, what the player and the engine add\n\n");
    std::printf("%8s %7s %10s %12s %11s %10s %9s %9s %8s %9s\n", "rate", "steps", "pause ms",
                "elapsed ms", "pauses ms", "wire ms", "drift %", "late us", "raw %", "player %");
    for (long baud : {9600L, 115200L}) {
        const Row r = Measure(baud, steps, pause);
        std::printf("%8ld %7d %10d %12.1f %11.1f %10.1f %9.2f %9.1f %8.2f %9.2f\n", r.baud, r.steps,
                    r.pause, r.elapsed, r.pauses, r.wire, r.drift, r.lateUs, r.rawDrift,
                    r.drift - r.rawDrift);
    }
    return 0;
}
