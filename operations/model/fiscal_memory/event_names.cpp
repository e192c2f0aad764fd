#include "operations/model/fiscal_memory/event_names.h"

#include <array>
#include <string_view>

namespace fp::ops::fm {

namespace {

constexpr std::array<std::string_view, 41> kNames = {
    "Koniec odczytu",
    "Raport dobowy",
    "Zerowanie RAM",
    "Zerowanie bazy towarów",
    "Stawki VAT",
    "",
    "",
    "Reset",
    "",
    "",
    "",
    "Ustawienie zmiany waluty",
    "Zmiana waluty",
    "Otwarcie nośnika kopii elektronicznej",
    "Zamknięcie nośnika kopii elektronicznej",
    "Inne zdarzenie dotyczące nośnika kopii elektronicznej",
    "Dane producenta",
    "Fiskalizacja",
    "Zakończenie trybu fiskalnego",
    "Dane aplikacji",
    "Paragon",
    "Anulowanie paragonu",
    "Faktura",
    "Anulowanie faktury",
    "Tablica stawek zniżek",
    "Tablica grup zniżek",
    "Rozliczenie zniżek",
    "Zmiana daty/czasu",
    "Adres serwera repozytorium",
    "Interwencja serwisowa",
    "Zmiana pamięci chronionej",
    "Adres serwera aktualizacji aplikacji",
    "Klucz",
    "Błąd pamięci chronionej",
    "Awaria zasilania",
    "Blokada sprzedaży",
    "Błąd aktualizacji aplikacji",
    "Błąd licznika wydruków",
    "Dane aplikacji pamięci fiskalnej",
    "Zmiana aplikacji",
    "Przegląd serwisowy",
};

}  // namespace

std::string EventKindName(int kind) {
    if (kind >= 0 && static_cast<std::size_t>(kind) < kNames.size() &&
        !kNames[static_cast<std::size_t>(kind)].empty())
        return std::string(kNames[static_cast<std::size_t>(kind)]);
    return "Nieznany typ rekordu (Id = " + std::to_string(kind) + ")";
}

}  // namespace fp::ops::fm
