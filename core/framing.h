#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

// Wire protocol families the engine can speak.
enum class ProtocolKind : std::uint8_t {
    Native = 0,   // "VORMENA / VORMENA ZGODNY"
    Hs = 1,       // "HUGIN SVEDA"
    Taxi = 2,     // "OPTIMUS TAXI"
    Channel = 3,  // "VORMENA R42"
};

const char* ProtocolKindName(ProtocolKind kind);

namespace ctl {
inline constexpr char SOH = 0x01;
inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char EOT = 0x04;
inline constexpr char ENQ = 0x05;
inline constexpr char ACK = 0x06;
inline constexpr char BEL = 0x07;
inline constexpr char CR = 0x0D;
inline constexpr char LF = 0x0A;
inline constexpr char DLE = 0x10;
inline constexpr char DC2 = 0x12;
inline constexpr char NAK = 0x15;
inline constexpr char ESC = 0x1B;
inline constexpr char FS = 0x1C;
}  // namespace ctl

// Bits of the options argument of Send and FrameForSend, combined with "|". Stored steps
// and the command line carry them as plain numbers, which is why the enum is unscoped.
namespace opt {
enum Bits : unsigned {
    None = 0,                           // the body as it is
    Checksum = 1,                       // append the native checksum (kinds 0, 1, 3)
    Wrap = 2,                           // native frame, or taxi frame in kind 2
    ChecksumAndWrap = Checksum | Wrap,  // a checked command in its frame: the usual send
    NoCr = 4,                           // kind 2: no CR after STX
};
}  // namespace opt

// Channel bytes of kind 3, chosen by the engine's ChannelIndex.
inline constexpr std::array<std::uint8_t, 4> kChannelBytes = {0x0B, 0x0C, 0x0E, 0x90};
inline constexpr std::size_t kMaxChunkPiece = 254;

inline constexpr std::string_view kHsIdentity = "TalmorHS v.4.30   ";
inline constexpr std::size_t kHsHeaderSize = 24;  // SOH, identity, STX, FS, "00T"

// The byte a caller waits for at the end of a reply in this kind.
char ReplyEndMarker(ProtocolKind kind);

// 0xFF XOR every body byte, as two upper-case hex digits.
std::string NativeChecksum(std::string_view body);
// ESC "P" body ESC "\".
std::string WrapNative(std::string_view body);

// 0x00 XOR every byte from STX through the last body byte.
std::string TaxiChecksum(std::string_view frameUpToBody);
// STX [CR] body checksum ETX.
std::string WrapTaxi(std::string_view body, bool withCr);

// Low 16 bits of the arithmetic sum of the bytes, as four upper-case hex digits.
std::string HsSum(std::string_view bytes);
std::string WrapHs(std::string_view payload);
// The bytes between the 24-byte header and the first ETX after it.
std::string UnwrapHs(std::string_view frame);

std::vector<std::string> CutChannelChunks(std::string_view frame, std::uint8_t channel);
std::string JoinChannelChunks(std::string_view frame, std::uint8_t channel);
std::string StripChannelChunks(std::string_view chunks);

// Everything Send puts on the wire for one command body.
std::string FrameForSend(std::string_view body, unsigned options, ProtocolKind kind,
                         std::uint8_t channel = kChannelBytes[0]);
// ENQ, DLE, BEL, ACK, NAK as the kind carries a single control byte.
std::string FrameOneByte(char byte, ProtocolKind kind, std::uint8_t channel = kChannelBytes[0]);

}  // namespace fp
