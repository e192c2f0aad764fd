/*
 * Builds the bytes sent to a printer for a command body in each protocol kind, and takes some of
 * them apart again. FrameForSend first adds the native XOR checksum and then a native or taxi
 * frame, as the options ask. It then puts the result in an HS envelope or cuts it into channel
 * chunks, depending on the kind. All checksums are rendered as upper-case hex through Hex2.
 * StripChannelChunks reverses the chunking, and UnwrapHs recovers an HS payload by its position.
 */
#include "core/framing.h"

#include <cstdio>

namespace fp {

namespace {

// Two hex digits of the low byte only, since higher bits are masked away: 0x1A5 gives "A5".
std::string Hex2(unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

}  // namespace

const char* ProtocolKindName(ProtocolKind kind) {
    switch (kind) {
        case ProtocolKind::Native: return "VORMENA / VORMENA ZGODNY";
        case ProtocolKind::Hs: return "HUGIN SVEDA";
        case ProtocolKind::Taxi: return "OPTIMUS TAXI";
        case ProtocolKind::Channel: return "VORMENA R42";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from a stored
    // number.
    return "";
}

// Native and Channel replies both end with the ESC "\" of a native frame, so only its last byte is
// waited for.
char ReplyEndMarker(ProtocolKind kind) {
    switch (kind) {
        case ProtocolKind::Hs: return ctl::EOT;
        case ProtocolKind::Taxi: return ctl::ETX;
        default: return '\\';
    }
}

std::string NativeChecksum(std::string_view body) {
    // Starting at 0xFF means an empty body yields "FF", and a body whose bytes XOR to 0xFF yields
    // "00".
    unsigned sum = 0xFF;
    for (unsigned char c : body) sum ^= c;
    return Hex2(sum);
}

std::string WrapNative(std::string_view body) {
    std::string out;
    out.reserve(body.size() + 4);
    out += ctl::ESC;
    out += 'P';
    out += body;
    out += ctl::ESC;
    out += '\\';
    return out;
}

std::string TaxiChecksum(std::string_view frameUpToBody) {
    unsigned sum = 0;
    for (unsigned char c : frameUpToBody) sum ^= c;
    return Hex2(sum);
}

std::string WrapTaxi(std::string_view body, bool withCr) {
    std::string out;
    out.reserve(body.size() + 5);
    out += ctl::STX;
    if (withCr) out += ctl::CR;
    out += body;
    // The checksum covers STX, the optional CR and the body, which is everything appended so far;
    // ETX comes after it.
    out += TaxiChecksum(out);
    out += ctl::ETX;
    return out;
}

std::string HsSum(std::string_view bytes) {
    unsigned sum = 0;
    for (unsigned char c : bytes) sum += c;
    sum &= 0xFFFF;
    return Hex2(sum >> 8) + Hex2(sum & 0xFF);
}

std::string WrapHs(std::string_view payload) {
    std::string out;
    out.reserve(payload.size() + 30);
    out += ctl::SOH;
    out += kHsIdentity;
    out += ctl::STX;
    out += ctl::FS;
    out += "00T";
    out += payload;
    out += ctl::ETX;
    // The sum skips the leading SOH but covers the identity through ETX.
    out += HsSum(std::string_view(out).substr(1));
    out += ctl::EOT;
    return out;
}

std::string UnwrapHs(std::string_view frame) {
    // A frame no longer than the header gives an empty payload; without an ETX, the payload runs
    // to the frame's end.
    if (frame.size() <= kHsHeaderSize) return {};
    std::string_view payload = frame.substr(kHsHeaderSize);
    return std::string(payload.substr(0, payload.find(ctl::ETX)));
}

std::vector<std::string> CutChannelChunks(std::string_view frame, std::uint8_t channel) {
    std::vector<std::string> chunks;
    // Each chunk is DC2, the channel byte, a length byte and up to 254 bytes, so the length fits
    // in one byte: 600 bytes give pieces of 254, 254 and 92. An empty frame yields no chunks.
    for (std::size_t at = 0; at < frame.size(); at += kMaxChunkPiece) {
        std::string_view piece = frame.substr(at, kMaxChunkPiece);
        std::string chunk;
        chunk.reserve(piece.size() + 3);
        chunk += ctl::DC2;
        chunk += static_cast<char>(channel);
        chunk += static_cast<char>(piece.size());
        chunk += piece;
        chunks.push_back(std::move(chunk));
    }
    return chunks;
}

std::string JoinChannelChunks(std::string_view frame, std::uint8_t channel) {
    std::string out;
    for (const std::string& chunk : CutChannelChunks(frame, channel)) out += chunk;
    return out;
}

std::string StripChannelChunks(std::string_view chunks) {
    // Walk the chunks by their length bytes, so a DC2 inside a piece survives. Where the
    // text stops looking like chunks, fall back to dropping every DC2 and the two bytes after it.
    std::string out;
    out.reserve(chunks.size());
    std::size_t at = 0;
    // The at + 3 test ensures the length byte exists; substr clips a piece whose announced length
    // runs past the end.
    while (at < chunks.size() && chunks[at] == ctl::DC2 && at + 3 <= chunks.size()) {
        std::size_t length = static_cast<unsigned char>(chunks[at + 2]);
        std::string_view piece = chunks.substr(at + 3, length);
        out += piece;
        at += 3 + piece.size();
    }
    while (at < chunks.size()) {
        if (chunks[at] == ctl::DC2) {
            at += 3;
        } else {
            out += chunks[at++];
        }
    }
    return out;
}

std::string FrameForSend(std::string_view body, unsigned options, ProtocolKind kind,
                         std::uint8_t channel) {
    std::string text(body);
    // Taxi gets its own checksum inside WrapTaxi, so the native one is never added for it.
    if ((options & opt::Checksum) && kind != ProtocolKind::Taxi) text += NativeChecksum(text);
    if (options & opt::Wrap) {
        text =
            kind == ProtocolKind::Taxi ? WrapTaxi(text, !(options & opt::NoCr)) : WrapNative(text);
    }
    // The HS and channel layers go over any native frame: Checksum|Wrap on Hs sends SOH, header,
    // ESC P, body, checksum, ESC "\", ETX, sum and EOT.
    if (kind == ProtocolKind::Hs) return WrapHs(text);
    if (kind == ProtocolKind::Channel) return JoinChannelChunks(text, channel);
    return text;
}

std::string FrameOneByte(char byte, ProtocolKind kind, std::uint8_t channel) {
    // With no options the byte goes out bare in Native and Taxi, and gets only the HS envelope or
    // one channel chunk otherwise.
    return FrameForSend(std::string_view(&byte, 1), opt::None, kind, channel);
}

}  // namespace fp
