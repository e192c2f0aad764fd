#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/framing.h"

namespace fpsim {

// Where a reply goes: the kind and channel the request came in.
struct ReplyRoute {
    fp::ProtocolKind kind = fp::ProtocolKind::Native;
    std::uint8_t channel = fp::kChannelBytes[0];
};

// The native reply text ESC "P" body ESC "\" as the kind carries it: inside an HS frame
// (kind 1), as STX ESC "P" body ETX (kind 2), cut into channel chunks (kind 3).
std::string FrameReply(const ReplyRoute& route, std::string_view body);
// One status byte: alone, or as the payload of an HS frame or of one channel chunk.
std::string FrameStatusByte(const ReplyRoute& route, char status);
// The ACK or NAK handshake frame of kind 1.
std::string HsHandshake(char byte);

// Fault helpers: a different value in the same digits.
std::string WrongChecksum(std::string_view body);
void SpoilHsSum(std::string& frame);

}  // namespace fpsim
