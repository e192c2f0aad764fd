#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framing.h"

namespace fpsim {

// The extended status request, a single raw byte like ENQ and DLE.
inline constexpr char kSub = 0x1A;

enum class EventType {
    Command,   // payload: the command body between ESC "P" and ESC "\" (checksum digits kept)
    OneByte,   // payload: ENQ, DLE, SUB or BEL
    HsAck,     // the host's ACK frame (kind 1)
    HsNak,     // the host's NAK frame: send the last data frame again
    HsBadSum,  // an HS frame whose sum does not match: answer NAK, do not run it
    Xml,       // payload: the XML packet text
    Binary,    // kind 3, power channel: the whole binary packet (intact: its sum matched)
};

struct WireEvent {
    EventType type = EventType::Command;
    fp::ProtocolKind kind = fp::ProtocolKind::Native;
    std::uint8_t channel = fp::kChannelBytes[0];  // kind 3: the channel the request came on
    std::string raw;  // the frame as it came over the wire (empty for the later items of
                      // an HS frame that carried several)
    std::string payload;
    bool intact = true;         // kind 2: the taxi checksum matched
    bool opensHsFrame = false;  // kind 1: first item of a received HS frame (gets the ACK)
};

// Turns a byte stream from the host into events. The kind of each frame follows from its
// first byte (ESC 0, SOH 1, STX 2, DC2 3); frames may arrive split or several at once, and
// bytes that start no frame are skipped.
class WireDecoder {
public:
    std::vector<WireEvent> Feed(std::string_view bytes);
    // Bytes kept while waiting for the rest of a frame.
    std::size_t Pending() const;

private:
    void Emit(std::string_view frame, std::vector<WireEvent>& events);

    std::string buffer_;
    std::size_t resume_ = 0;  // how far the frame at the front was searched for its end
    std::map<std::uint8_t, std::string> channels_;  // kind 3: reassembled text per channel
};

}  // namespace fpsim
