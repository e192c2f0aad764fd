#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/traffic_decoder.h"

namespace fp::traffic {

// Cuts one direction of a byte stream into frames as the engine does. An unfinished frame
// longer than `limit` is given out as it stands, so nothing a peer sends grows it without end.
class FrameCutter {
public:
    explicit FrameCutter(Direction direction, ProtocolKind kind = ProtocolKind::Native,
                         std::size_t limit = 1 << 20);

    // The frames completed by these bytes, in order.
    std::vector<std::string> Feed(std::string_view bytes);
    // The unfinished frame, if any, and forget it.
    std::string Flush();
    bool Pending() const { return !buffer_.empty(); }

private:
    Direction direction_;
    ProtocolKind kind_;
    std::size_t limit_;
    std::string buffer_;
};

}  // namespace fp::traffic
