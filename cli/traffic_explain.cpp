/*
 * Turns raw traffic in one direction into the terminal's explanation text. The bytes are decoded
 * into frames, and each frame's indented explanation is appended in order.
 */
#include "cli/traffic_explain.h"

#include "core/frame_cutter.h"

namespace fpcli {

std::string ExplainTraffic(std::string_view bytes, fp::traffic::Direction direction,
                           fp::ProtocolKind kind) {
    std::string text;
    for (const fp::traffic::DecodedFrame& frame :
         fp::traffic::DecodeTraffic(bytes, direction, kind))
        text += fp::traffic::ExplainIndented(frame, "  ");
    return text;
}

}  // namespace fpcli
