#include "core/frame_cutter.h"

namespace fp::traffic {

FrameCutter::FrameCutter(Direction direction, ProtocolKind kind, std::size_t limit)
    : direction_(direction), kind_(kind), limit_(limit) {}

std::vector<std::string> FrameCutter::Feed(std::string_view bytes) {
    std::vector<std::string> frames;
    const char end = ReplyEndMarker(kind_);
    for (char c : bytes) {
        if (buffer_.empty() && c != ctl::ESC && kind_ == ProtocolKind::Native) {
            frames.emplace_back(1, c);
            continue;
        }
        buffer_ += c;
        if (c == end || buffer_.size() >= limit_) frames.push_back(Flush());
    }
    return frames;
}

std::string FrameCutter::Flush() {
    std::string frame;
    frame.swap(buffer_);
    return frame;
}

}  // namespace fp::traffic
