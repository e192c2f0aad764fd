#pragma once

#include <cstdint>
#include <string>

// The one-byte real-time statuses. Each answer has fixed high bits; a byte without them is
// line noise or a stray byte of another reply, never a status.
namespace fp {

inline constexpr std::uint8_t kEnqLastCommandAccepted = 0x04;

// ENQ: 0110xxxx (0x60-0x6F).
constexpr bool IsEnqStatus(std::uint8_t status) {
    return (status & 0xF0) == 0x60;
}
// DLE: 01110xxx (0x70-0x77).
constexpr bool IsDleStatus(std::uint8_t status) {
    return (status & 0xF8) == 0x70;
}
// The form the answer to `request` (ENQ or DLE) must have; other requests have no form.
bool IsStatusAnswer(char request, std::uint8_t status);
// An answer to ENQ that says the last command was accepted.
constexpr bool EnqAccepted(std::uint8_t status) {
    return IsEnqStatus(status) && (status & kEnqLastCommandAccepted) != 0;
}

// "Drukarka odesłała <0xFF> zamiast odpowiedzi na pytanie ENQ: błąd transmisji."
std::string NotAStatusMessage(char request, const std::string& received);

}  // namespace fp
