/*
 * Cuts, checks and answers the binary packets of the power channel. PowerPacketLength finds where
 * a packet ends from its header, and PowerPacketSumMatches tests its last byte. RunPowerPacket
 * reads or changes the Power state it is given and frames any reply the same way. It answers
 * nothing unless it is told the packet is intact.
 */
#include "simulator/power_packets.h"

#include <algorithm>
#include <cstdint>

namespace fpsim {

namespace {

constexpr char kSoh = 0x01;
constexpr std::uint8_t kPowerQuery = 0x11;
constexpr std::uint8_t kPowerOff = 0x32;
constexpr std::size_t kPowerReplyData = 20;
constexpr std::size_t kChargeAt = 4;  // in the reply's data
constexpr std::size_t kMainsAt = 16;
constexpr std::string_view kPowerOffData{"\x04\x00\x00\x00\x04\x00\x00\x00\x00", 9};

std::uint8_t Byte(std::string_view text, std::size_t at) {
    return static_cast<std::uint8_t>(text[at]);
}

char Sum(std::string_view bytes) {
    unsigned sum = 0;
    for (char c : bytes) sum += static_cast<std::uint8_t>(c);
    return static_cast<char>(sum & 0xFF);
}

// The header carries the data length and its complement. For example, 20 bytes of data give 0x14
// and 0xEB, and the packet is 6 + 20 + 1 = 27 bytes long.
std::string Packet(std::uint8_t command, const std::string& data) {
    std::string packet{kSoh,
                       static_cast<char>(command),
                       static_cast<char>(data.size()),
                       static_cast<char>(~data.size() & 0xFF),
                       '\x00',
                       '\xFF'};
    packet += data;
    packet += Sum(packet);
    return packet;
}

}  // namespace

std::optional<std::size_t> PowerPacketLength(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != kSoh) return 0;
    if (text.size() < kPowerHeaderSize) return std::nullopt;
    // A length byte and its complement always XOR to 0xFF, as 0x14 and 0xEB do. Returning 0 here
    // tells the caller the front byte is SOH but not a packet.
    if ((Byte(text, 2) ^ Byte(text, 3)) != 0xFF || Byte(text, 4) != 0x00 || Byte(text, 5) != 0xFF)
        return 0;
    // The length is the header, plus the data length, plus one sum byte; a packet with no data is
    // 7 bytes.
    return kPowerHeaderSize + Byte(text, 2) + 1;
}

bool PowerPacketSumMatches(std::string_view packet) {
    return !packet.empty() && Sum(packet.substr(0, packet.size() - 1)) == packet.back();
}

std::optional<std::string> RunPowerPacket(Power& power, std::string_view packet, bool intact) {
    if (!intact || packet.size() < kPowerHeaderSize + 1) return std::nullopt;
    // Subtracting 7 removes the 6-byte header and the trailing sum, so a 7-byte packet has empty
    // data.
    const std::string_view data = packet.substr(kPowerHeaderSize, packet.size() - 7);
    switch (Byte(packet, 1)) {
        case kPowerQuery: {
            if (!data.empty()) return std::nullopt;
            std::string reply(kPowerReplyData, '\x00');
            // The charge is clamped, so a stored 130 is reported as 100 and -5 as 0.
            reply[kChargeAt] = static_cast<char>(std::clamp(power.chargePercent, 0, 100));
            reply[kMainsAt] = power.mains ? 1 : 0;
            return Packet(kPowerQuery, reply);
        }
        case kPowerOff:
            // A printer on its power supply has no reason to switch off.
            if (data == kPowerOffData && !power.mains) power.off = true;
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::string PowerSummary(const Power& power) {
    return std::string("power: mains=") + (power.mains ? "1" : "0") +
           " off=" + (power.off ? "1" : "0");
}

}  // namespace fpsim
