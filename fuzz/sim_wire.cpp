// fpsim's wire decoder on whatever a host sends: frames may come split or several at once, and
// how the bytes were cut never changes what is decoded.
#include <tuple>

#include "fuzz/fuzz_support.h"
#include "simulator/wire_decoder.h"

namespace {

using Decoded = std::vector<std::tuple<int, int, int, std::string, std::string, bool, bool>>;

void Collect(const std::vector<fpsim::WireEvent>& events, Decoded& out) {
    for (const fpsim::WireEvent& e : events) {
        out.emplace_back(static_cast<int>(e.type), static_cast<int>(e.kind), e.channel, e.raw,
                         e.payload, e.intact, e.opensHsFrame);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fpfuzz::AsText(data, size);

    fpsim::WireDecoder whole;
    Decoded atOnce;
    Collect(whole.Feed(bytes), atOnce);
    fpfuzz::Expect(whole.Pending() <= bytes.size(), "nothing pending that never came");

    // Cut in pieces of 1 to 7 bytes, as a slow line delivers them.
    fpsim::WireDecoder cut;
    Decoded inPieces;
    for (std::size_t at = 0, step = 1; at < bytes.size(); at += step, step = step % 7 + 1) {
        Collect(cut.Feed(bytes.substr(at, step)), inPieces);
    }
    fpfuzz::Expect(inPieces == atOnce, "the same events however the bytes were cut");
    fpfuzz::Expect(cut.Pending() == whole.Pending(), "the same bytes left waiting");
    return 0;
}
