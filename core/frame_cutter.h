#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/traffic_decoder.h"

namespace fp::traffic {

// Cuts one direction of a byte stream into frames as the engine does: ESC "P" ... ESC "\",
// HS frames SOH ... EOT, taxi frames STX ... ETX, channel chunks up to the end of the native
// frame they carry, XML packets up to "</pakiet>", and single bytes (requests, status answers).
// A frame cut short by the start of the next one is given out as it stands (DecodeFrame then
// reports it unfinished); so is an unfinished frame that reaches `limit`, so nothing a peer
// sends grows it without end, and its rest then goes out in blocks of up to `limit` until that
// frame's end. Bytes outside any frame go out with what has arrived of them.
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
    std::size_t scanned_ = 0;  // how far the frame at the front was searched for its end
    char tail_ = 0;  // the first byte of a frame given out at the limit, while its rest comes
};

// Every frame of a finished piece of traffic (a packet as a view shows it, a reply as read),
// cut as above, an unfinished end included, each decoded.
std::vector<DecodedFrame> DecodeTraffic(std::string_view bytes, Direction direction,
                                        ProtocolKind kind = ProtocolKind::Native);

}  // namespace fp::traffic
