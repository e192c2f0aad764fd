// Traffic from either peer: cut into frames in every kind and direction, and each frame decoded.
// Nothing is lost or made up by the cutting, and however the bytes arrive the limit holds.
#include "core/traffic_decoder.h"
#include "core/frame_cutter.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kLimit = 512;

// Decoding every frame of every pass would only repeat the work: `decode` picks one.
void Cut(std::string_view input, fp::traffic::Direction direction, fp::ProtocolKind kind,
         std::size_t step, bool decode) {
    fp::traffic::FrameCutter cutter(direction, kind, kLimit);
    std::string joined;
    for (std::size_t at = 0; at < input.size(); at += step) {
        for (const std::string& frame : cutter.Feed(input.substr(at, step))) {
            fpfuzz::Expect(!frame.empty(), "no empty frame");
            fpfuzz::Expect(frame.size() <= kLimit + step, "a frame stays within the limit");
            if (decode) fp::traffic::ExplainText(fp::traffic::DecodeFrame(frame, direction, kind));
            joined += frame;
        }
    }
    const std::string rest = cutter.Flush();
    fpfuzz::Expect(rest.size() < kLimit, "what is held stays below the limit");
    fpfuzz::Expect(!cutter.Pending(), "flush forgets");
    fp::traffic::ExplainText(fp::traffic::DecodeFrame(rest, direction, kind));
    fpfuzz::Expect(joined + rest == input, "the frames are the stream");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fpfuzz::AsText(data, size);
    for (int k = 0; k < 4; ++k) {
        const auto kind = static_cast<fp::ProtocolKind>(k);
        for (auto direction :
             {fp::traffic::Direction::ToPrinter, fp::traffic::Direction::FromPrinter}) {
            fp::traffic::ExplainText(fp::traffic::DecodeFrame(input, direction, kind));
            if (direction == fp::traffic::Direction::FromPrinter)
                fp::traffic::ReplyFault(input, kind);
            Cut(input, direction, kind, input.size() + 1, true);
            // Byte by byte costs a call per byte: short inputs tell as much.
            if (input.size() <= kLimit) Cut(input, direction, kind, 1, false);
            Cut(input, direction, kind, 7, false);
        }
    }
    return 0;
}
