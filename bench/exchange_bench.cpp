// Status exchanges against fpsim paced at a real line rate: how much the engine adds to the
// time the bytes spend on the wire. A measured run that prints its table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/sim_engine.h"
#include "engine/tfs115.h"

namespace {

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

struct Row {
    long baud;
    int exchanges;
    double median, p95, replyWire, requestWire;
};

Row Measure(long baud, int exchanges) {
    fpbench::SimEngine bench(baud);
    fp::TFS115& engine = bench.engine;

    std::vector<double> times;
    std::size_t requestBytes = 0, replyBytes = 0;
    for (int i = 0; i < exchanges + 3; ++i) {
        auto start = std::chrono::steady_clock::now();
        engine.Send("#s", fp::opt::Wrap);
        std::string reply = engine.EndMarker();
        engine.Receive(reply, 1024);
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (i >= 3) times.push_back(ms);  // the first ones warm up caches and the pty
        requestBytes = engine.PendingPacket.size();
        replyBytes = reply.size();
    }
    auto wire = [&](std::size_t bytes) {
        return static_cast<double>(bytes) * 10.0 * 1000.0 / static_cast<double>(baud);
    };
    return {baud,
            exchanges,
            Percentile(times, 0.5),
            Percentile(times, 0.95),
            wire(replyBytes),
            wire(requestBytes)};
}

}  // namespace

int main(int argc, char** argv) {
    int exchanges = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;
    std::printf("Status exchange (\"#s\", native frames) against fpsim over a pty.\n");
    std::printf("fpsim paces its reply at 10 bits per byte; a pty carries the request at once,\n");
    std::printf("so the overhead is the median less the reply's wire time.\n\n");
    std::printf("%8s %10s %11s %9s %15s %17s %12s\n", "rate", "exchanges", "median ms", "p95 ms",
                "reply wire ms", "request wire ms", "overhead ms");
    for (long baud : {9600L, 115200L}) {
        Row r = Measure(baud, exchanges);
        std::printf("%8ld %10d %11.3f %9.3f %15.3f %17.3f %12.3f\n", r.baud, r.exchanges, r.median,
                    r.p95, r.replyWire, r.requestWire, r.median - r.replyWire);
    }
    return 0;
}
