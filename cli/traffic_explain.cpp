#include "cli/traffic_explain.h"

#include "core/frame_cutter.h"

namespace fpcli {

std::string ExplainTraffic(std::string_view bytes, fp::traffic::Direction direction,
                           fp::ProtocolKind kind) {
    std::string text;
    for (const fp::traffic::DecodedFrame& frame :
         fp::traffic::DecodeTraffic(bytes, direction, kind)) {
        const std::string explained = fp::traffic::ExplainText(frame);
        std::size_t start = 0;
        while (start <= explained.size()) {
            const std::size_t end = explained.find('\n', start);
            text += "  " + explained.substr(start, end - start) + '\n';
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return text;
}

}  // namespace fpcli
