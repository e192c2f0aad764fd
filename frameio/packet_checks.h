#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"

namespace fp::ops {

// The command bodies of one operation, sent in order.
using TPackets = std::vector<std::string>;

inline void AddPacket(TPackets& packets, std::string text) {
    packets.push_back(std::move(text));
}

class ECommunicationObjectNotAssigned : public Error {
public:
    ECommunicationObjectNotAssigned();
};

class EInvalidPacketFrame : public Error {
public:
    // `received`: the bytes as they came; the message shows them in printable form.
    explicit EInvalidPacketFrame(std::string_view received);
};

class EInvalidPacketCRC : public Error {
public:
    explicit EInvalidPacketCRC(std::string_view received);
};

// A byte-wise reply that never reached its end marker.
class EReplyTooLong : public Error {
public:
    explicit EReplyTooLong(std::size_t limit);
};

// ESC "P" at the start and the first ESC "\" ending exactly at the last byte.
bool IsFramed(std::string_view text);
// Drops the two bytes at each end of a framed text; anything else comes back unchanged.
std::string Unframe(std::string_view text);
// Two upper-case hex digits: the XOR of all bytes, starting from 0xFF.
std::string ChecksumText(std::string_view body);
// The checksum sits before the closing ESC "\" of a framed text, else at its end. Case does
// not matter.
bool VerifyChecksum(std::string_view text);
std::string StripChecksum(std::string_view text);
// The check every reading frame runs before parsing: frame first, then checksum.
void CheckReply(std::string_view reply);

}  // namespace fp::ops

namespace fp::ops {

// ESC "P" + body + a fresh checksum + ESC "\": the frame marks and the last two bytes of the
// body (its old checksum) are dropped first.
std::string RebuildChecksum(std::string_view bytes);

}  // namespace fp::ops
