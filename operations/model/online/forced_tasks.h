#pragma once

#include <string_view>

namespace fp::ops::online {

// The tasks an online printer can be made to do at once instead of at their time: each one
// is a whole command.
struct ForcedTask {
    std::string_view body;
    const char* caption;
};
inline constexpr ForcedTask kForcedTasks[] = {
    {"1$DRep", "Wysłanie danych do repozytorium"},
    {"2$DRep", "Odczyt komunikatów z repozytorium"},
    {"3$DRep", "Sprawdzenie dostępności aktualizacji"},
    {"4$DRep", "Synchronizacja czasu z serwerem"},
    {"5$DRep", "Wysłanie e-paragonów"},
    {"0$DLOG", "Wysłanie logów modułów"},
    {"1$DLOG", "Wysłanie logów aktualizacji"},
    {"2$DLOG", "Usunięcie wysłanych logów"},
};

}  // namespace fp::ops::online
