// One fpsim connection fed a host's byte stream (pieces cut at NUL arrive as separate reads):
// decoded, run on the printer and answered without a crash, whatever comes.
#include "fuzz/fuzz_support.h"
#include "simulator/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fpsim::PrinterModel model;
    model.SetPaper([](const std::string&) {});
    fpsim::FaultSet faults;
    fpsim::Session session(model, faults, nullptr, "TCP/IP");
    for (std::string_view piece : fpfuzz::Pieces(fpfuzz::AsText(data, size))) {
        if (session.Feed(piece).disconnect) break;
    }
    // Whatever the last link left half-sent, the printer answers on a fresh one.
    fpsim::Session fresh(model, faults, nullptr, "TCP/IP");
    fpfuzz::Expect(!fresh.Feed("\x1bP#s\x1b\\").writes.empty(), "a fresh link gets its status");
    return 0;
}
