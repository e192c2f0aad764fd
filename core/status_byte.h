#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The one-byte real-time statuses. Each answer has fixed high bits; a byte without them is
// line noise or a stray byte of another reply, never a status.
namespace fp {

inline constexpr std::uint8_t kEnqLastCommandAccepted = 0x04;
inline constexpr std::uint8_t kEnqInTransaction = 0x02;

// What the bits of each answer say, from the highest used bit down (DLE bit 2..0, ENQ 3..0).
inline constexpr std::array<std::string_view, 3> kDleCaptions = {"On-Line", "Brak papieru",
                                                                 "Błąd mechanizmu / sterownika"};
inline constexpr std::array<std::string_view, 4> kEnqCaptions = {
    "Urządzenie jest w trybie fiskalnym", "Ostatni rozkaz został wykonany poprawnie",
    "Urządzenie jest w trybie transakcji", "Ostatnia transakcja została sfinalizowana poprawnie"};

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

// An answer to ENQ that says a receipt or an invoice is open.
constexpr bool EnqInTransaction(std::uint8_t status) {
    return IsEnqStatus(status) && (status & kEnqInTransaction) != 0;
}

// "Drukarka odesłała <0xFF> zamiast odpowiedzi na pytanie ENQ: błąd transmisji."
std::string NotAStatusMessage(char request, const std::string& received);

}  // namespace fp
