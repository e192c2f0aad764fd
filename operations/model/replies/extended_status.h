#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The extended status: SUB (0x1A) answered by "@s".
namespace fp::ops {

inline constexpr char kExtendedStatusRequest = 0x1A;

struct StatusFlag {
    std::string_view caption;
    std::uint32_t mask;
};

inline constexpr std::array<StatusFlag, 13> kExtendedStatusFlags = {{
    {"Brak możliwości przetwarzania rozkazów", 0x80},
    {"Wykonywanie raportu dobowego", 0x40},
    {"Synchroniczna weryfikacja kopii elektronicznej", 0x20},
    {"Oczekiwanie na reakcję użytkownika", 0x10},
    {"Otwarte menu drukarki", 0x08},
    {"Brak papieru", 0x04},
    {"Błąd mechanizmu drukującego", 0x02},
    {"Ostatni rozkaz spowodował błąd", 0x8000},
    {"Otwarty tryb transakcji", 0x800000},
    {"Otwarty tryb dodatkowych linii na paragonie", 0x400000},
    {"Drukowanie", 0x80000000},
    {"Kończący się papier", 0x40000000},
    {"Otwarta pokrywa drukarki", 0x01},
}};

// Texts in UTF-8; `status` is the hexadecimal `statusText`.
struct ExtendedStatus {
    std::string lastError;
    std::string printout;
    std::string receipt;
    std::string statusText;
    std::uint32_t status = 0;
};

// Throws fp::ConversionError "Invalid hex string (...)" for a status that is not hexadecimal;
// a missing status (short reply) reads as 0.
ExtendedStatus ParseExtendedStatus(std::string_view reply);

// Ticks in the order of kExtendedStatusFlags.
std::array<bool, kExtendedStatusFlags.size()> ExtendedStatusTicks(std::uint32_t status);

}  // namespace fp::ops
