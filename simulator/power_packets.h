#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "simulator/device_state.h"

// The binary packets of the power channel (kind 3, channel 0x0E): SOH, command, length, its
// complement, 00 FF, the data, and the low byte of the sum of all bytes before it.
namespace fpsim {

inline constexpr std::size_t kPowerHeaderSize = 6;

// How long the packet at the front of `text` is: nothing while its header is incomplete,
// 0 when the front is no packet header.
std::optional<std::size_t> PowerPacketLength(std::string_view text);
bool PowerPacketSumMatches(std::string_view packet);

// Runs one packet: the reply to send back, or nothing when the printer stays silent (a spoilt
// or unknown packet, and the power-off, which is not answered).
std::optional<std::string> RunPowerPacket(Power& power, std::string_view packet, bool intact);

// "power: mains=1 off=0" for the control socket.
std::string PowerSummary(const Power& power);

}  // namespace fpsim
