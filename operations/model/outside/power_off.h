#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The automatic power-off of a battery-run printer: a binary power query and a power-off
// packet, both on the third channel of protocol kind 3.
namespace fp::ops {

inline constexpr std::uint8_t kPowerChannelIndex = 2;
inline constexpr std::string_view kPowerQuery{"\x01\x11\x00\xFF\x00\xFF\x10", 7};
inline constexpr std::string_view kPowerOffPacket{
    "\x01\x32\x09\xF6\x00\xFF\x04\x00\x00\x00\x04\x00\x00\x00\x00\x39", 16};
inline constexpr std::size_t kPowerReplyLength = 27;
// A printer that keeps answering something else is not asked for ever.
inline constexpr int kMostPowerQueries = 3;
inline constexpr int kPowerCheckIntervalMs = 5000;
inline constexpr int kDefaultPowerOffSeconds = 60;

// The reply answers the power query.
bool IsPowerReply(std::string_view reply);
// The printer runs on its power supply, not on the accumulator.
bool OnPowerSupply(std::string_view reply);
// The seconds of the countdown typed; a text that is no number counts as the default.
int PowerOffSeconds(const std::string& text);
inline constexpr std::string_view kNoPowerReplyMessage =
    "Drukarka nie podała stanu zasilania: kolejne odpowiedzi na pytanie o zasilanie nie mają "
    "oczekiwanej postaci.";

}  // namespace fp::ops
