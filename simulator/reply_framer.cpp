/*
 * Turns a reply body or a single status byte into the bytes of the protocol kind the request came
 * in. Native, HS and channel replies all start from fp::WrapNative, while Taxi gets a bare STX ESC
 * "P" body ETX frame. The fault helpers each return a sum of the same width but a different value.
 */
#include "simulator/reply_framer.h"

#include <cstdio>

namespace fpsim {

namespace ctl = fp::ctl;
using fp::ProtocolKind;

std::string FrameReply(const ReplyRoute& route, std::string_view body) {
    switch (route.kind) {
        case ProtocolKind::Native: return fp::WrapNative(body);
        case ProtocolKind::Hs: return fp::WrapHs(fp::WrapNative(body));
        case ProtocolKind::Channel:
            return fp::JoinChannelChunks(fp::WrapNative(body), route.channel);
        // Taxi falls through to the frame built below, which has no checksum.
        case ProtocolKind::Taxi: break;
    }
    std::string out;
    out += ctl::STX;
    out += ctl::ESC;
    out += 'P';
    out += body;
    out += ctl::ETX;
    return out;
}

std::string FrameStatusByte(const ReplyRoute& route, char status) {
    switch (route.kind) {
        case ProtocolKind::Hs: return fp::WrapHs(std::string(1, status));
        case ProtocolKind::Channel:
            return fp::JoinChannelChunks(std::string(1, status), route.channel);
        // Native and Taxi send the status byte alone.
        default: return std::string(1, status);
    }
}

std::string HsHandshake(char byte) {
    return fp::WrapHs(std::string(1, byte));
}

std::string WrongChecksum(std::string_view body) {
    unsigned right = static_cast<unsigned>(std::stoul(fp::NativeChecksum(body), nullptr, 16));
    char digits[3];
    // XOR with a non-zero constant always changes the value but keeps two digits: a right sum of
    // 0x3C gives 0x66, written "66".
    std::snprintf(digits, sizeof digits, "%02X", (right ^ 0x5Au) & 0xFFu);
    return digits;
}

void SpoilHsSum(std::string& frame) {
    // Layout of the tail: ETX, four sum digits, EOT.
    if (frame.size() < 6) return;
    // Points at the first of the four sum digits; e.g. "00FF" becomes "0100", and "FFFF" wraps to
    // "0000".
    std::size_t at = frame.size() - 5;
    unsigned sum = static_cast<unsigned>(std::stoul(frame.substr(at, 4), nullptr, 16));
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", (sum + 1) & 0xFFFFu);
    frame.replace(at, 4, digits);
}

}  // namespace fpsim
