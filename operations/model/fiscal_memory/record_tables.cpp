/*
 * Holds the field tables for each counted fiscal memory record kind, and the names of service
 * reasons and reset kinds. Each Row gives how many fields to read, the character that ends each
 * field, a display pattern and form, and flags deciding whether the row is present and whether it
 * is shown. The decoder walks a kind's rows in order, so the rows' order, counts and terminators
 * must follow the field order of the reply. Daily3 and Card build the variants of two shared
 * layouts by kind. FindKind builds the list once and searches it linearly.
 */
#include "operations/model/fiscal_memory/record_tables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fp::ops::fm {

namespace {

using Rows = std::vector<Row>;

// A hidden row's fields are read and dropped because its pattern is empty: Hidden(3, ';') skips
// three ';'-ended fields.
Row Hidden(int count, char terminator) {
    return {count, terminator, {}};
}

// Used for kind 10. Its last row reads seven '/'-ended values and writes them as lines lettered A
// to G.
const Rows kDaily10 = {
    {1, ';', "Ilość paragonów: %s"},
    {1, ';', "Ilość anulowanych paragonów: %s"},
    {1, ';', "Ilość zmian w bazie towarowej: %s"},
    {1, '/', "Wartość anulowanych paragonów: %s"},
    {7, '/', "Wartość sprzedaży w stawce %s: %s", Form::Letters},
};

// Shared by kinds 11 and 21: four leading fields are skipped before the seven rate values.
const Rows kRates = {
    Hidden(3, ';'),
    Hidden(1, '/'),
    {7, '/', "Wartość stawki %s: %s", Form::Letters},
};

// Shared by kinds 12 and 22.
const Rows kReset = {
    {1, ';', "Przyczyna zerowania: %s"},
    {1, ';', "Numer zerowania: %s"},
};

// The service date has five parts and no seconds, all joined into one line.
const Rows kService = {
    {5, '/', "Data i czas: %s-%s-%s %s:%s", Form::Joined},
    {1, ';', "Przyczyna: %s", Form::Reason},
    {1, ';', "Atrybuty: %s"},
};

// Here "Ilość wycen" is present only with flag a: without a, its field is not read at all, unlike
// the Daily3 rows that are always read.
const Rows kDaily20 = {
    {1, ';', "Ilość paragonów: %s"},
    {1, ';', "Ilość anulowanych paragonów: %s"},
    {1, ';', "Ilość zmian w bazie towarowej: %s"},
    {1, ';', "Numer raportu dobowego: %s"},
    {1, '/', "Wartość sprzedaży: %s"},
    {1, '/', "Wartość podatku: %s"},
    {1, ';', "Ilość wydruków: %s"},
    {1, ';', "Flaga zerowania: %s"},
    {1, ';', "Numer ostatniego paragonu: %s"},
    {1, ';', "Numer ostatniego wydruku: %s"},
    {1, ';', "Ilość wycen: %s", Form::Plain, Flag::A},
    {1, '/', "Wartość anulowanych paragonów: %s"},
    {7, '/', "Wartość sprzedaży na paragony w stawce %s: %s", Form::Letters},
    {7, '/', "Wartość sprzedaży na faktury w stawce %s: %s", Form::Letters},
    {1, '/', "Ilość faktur: %s"},
};

// Shared by kinds 30 and 31. The currency name ends with CR, not '/'.
const Rows kCurrency = {
    Hidden(3, ';'),
    {1, '\r', "Nazwa waluty: %s"},
    {5, '/', "Data i czas: %s-%s-%s %s:%s", Form::Joined},
    {1, '/', "Kurs wymiany: %s"},
};

// Kinds 32, 34, 37 and 39 share one table; each leaves out or flags some rows.
Rows Daily3(int kind) {
    // Every kind but 32, which in the kind list means 34, 37 and 39.
    const bool later = kind != 32;  // 34, 37, 39
    const bool withSaleTimes = kind == 37 || kind == 39;
    const bool tickets = kind == 39;
    // `a` is used only as shownWith on rows that exist only when `later` is true, so in practice
    // it is always Flag::A.
    const Flag a = later ? Flag::A : Flag::None;
    Rows rows = {
        {1, ';', "Ilość paragonów: %s"},
        {1, ';', "Ilość anulowanych paragonów: %s"},
        {1, ';', "Ilość zmian w bazie towarowej: %s"},
        {1, ';', "Numer raportu dobowego: %s"},
        {1, '/', "Sumaryczna wartość sprzedaży: %s"},
        {1, '/', "Sumaryczna wartość podatku: %s"},
        {1, ';', "Ilość wydruków: %s"},
        {1, ';', "Ilość zerowań pamięci RAM: %s"},
        {1, ';', "Numer ostatniego paragonu: %s"},
        {1, ';', "Numer ostatniego wydruku: %s"},
    };
    // For kinds 34, 37 and 39 this field is always read but shown only with flag a. Kind 32 has no
    // such field.
    if (later) rows.push_back({1, ';', "Ilość wycen: %s", Form::Plain, Flag::None, a});
    rows.push_back({1, '/', "Wartość anulowanych paragonów: %s"});
    if (later) rows.push_back({1, '/', "Opłata: %s", Form::Plain, Flag::None, a});
    rows.push_back({7, '/', "Wartość sprzedaży na paragony w stawce %s: %s", Form::Letters});
    // Kind 39 uses shorter labels without "na paragony", and this choice is repeated in the next
    // two rows.
    rows.push_back({7, '/',
                    tickets
                        ? "Wartość podatku ze sprzedaży narastająco w stawce %s: %s"
                        : "Wartość podatku ze sprzedaży na paragony narastająco w stawce %s: %s",
                    Form::Letters});
    rows.push_back({1, '/',
                    tickets
                        ? "Sumaryczna wartość podatku ze sprzedaży narastająco: %s"
                        : "Sumaryczna wartość podatku ze sprzedaży na paragony narastająco: %s"});
    rows.push_back({1, '/',
                    tickets ? "Sumaryczna wartość sprzedaży narastająco: %s"
                            : "Sumaryczna wartość sprzedaży na paragony narastająco: %s"});
    const Rows tail = {
        {7, '/', "Wartość sprzedaży na faktury w stawce %s: %s", Form::Letters},
        {7, '/', "Wartość podatku ze sprzedaży na faktury narastająco w stawce %s: %s",
         Form::Letters},
        {1, '/', "Sumaryczna wartość podatku ze sprzedaży na faktury narastająco: %s"},
        {1, '/', "Sumaryczna wartość sprzedaży na faktury narastająco: %s"},
        {1, ';', "Ilość faktur: %s"},
        {1, ';', "Numer ostatniej faktury: %s"},
        {1, '/', "Sumaryczna wartość sprzedaży na faktury: %s"},
        {1, '/', "Sumaryczna wartość podatku ze sprzedaży na faktury: %s"},
        {7, '/', "Wartość stawki %s: %s", Form::Letters},
        {1, '\r', "Nazwa waluty: %s"},
    };
    // The tail is the same for all four kinds.
    rows.insert(rows.end(), tail.begin(), tail.end());
    if (later) {
        rows.push_back({1, ';', "Ilość anulowanych wycen: %s", Form::Plain, Flag::None, a});
        rows.push_back({1, '\r', "Skrót kryptograficzny: %s"});
    }
    // Kinds 37 and 39 add start and end date-times of six parts each.
    if (withSaleTimes) {
        rows.push_back(
            {6, ';', "Data i czas rozpoczęcia sprzedaży: %s-%s-%s %s:%s:%s", Form::Joined});
        rows.push_back(
            {6, ';', "Data i czas zakończenia sprzedaży: %s-%s-%s %s:%s:%s", Form::Joined});
    }
    // The five ticket rows of kind 39 are always read and shown only with flag b.
    if (tickets) {
        for (std::string_view line :
             {"Ilość biletów normalnych: %s", "Ilość biletów ulgowych z dopłatami: %s",
              "Ilość biletów ulgowych bez dopłat: %s", "Ilość biletów zagranicznych: %s",
              "Sprzedaż niepodlegająca PTU: %s"})
            rows.push_back({1, '/', line, Form::Plain, Flag::None, Flag::B});
    }
    return rows;
}

// Kind 33 stops after the card number and date. Kind 35 adds the label and the hash. Any other
// kind, 38 in the kind list, also adds the first and last print and daily report dates and
// numbers.
Rows Card(int kind) {
    Rows rows = {
        Hidden(3, ';'),
        {1, '/', "Numer karty: %s"},
        {5, '/', "Data i czas: %s-%s-%s %s:%s", Form::Joined},
    };
    if (kind == 33) return rows;
    rows.push_back({1, '\r', "Etykieta karty: %s"});
    rows.push_back({1, '\r', "Skrót kryptograficzny: %s"});
    if (kind == 35) return rows;
    const Rows more = {
        {6, '/', "Data i czas pierwszego wydruku: %s-%s-%s %s:%s:%s", Form::Joined},
        {6, '/', "Data i czas ostatniego wydruku: %s-%s-%s %s:%s:%s", Form::Joined},
        {1, '/', "Numer pierwszego wydruku: %s"},
        {1, '/', "Numer ostatniego wydruku: %s"},
        {6, '/', "Data i czas pierwszego raportu dobowego: %s-%s-%s %s:%s:%s", Form::Joined},
        {6, '/', "Data i czas ostatniego raportu dobowego: %s-%s-%s %s:%s:%s", Form::Joined},
        {1, '/', "Numer pierwszego raportu dobowego: %s"},
        {1, '/', "Numer ostatniego raportu dobowego: %s"},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Kind 36 adds a reset kind shown by name through ResetKindName, and a sale-after-reset field
// shown as Nie or Tak.
const Rows kReset36 = {
    {1, ';', "Przyczyna zerowania: %s"},
    {1, ';', "Numer zerowania: %s"},
    {1, ';', "Rodzaj zerowania: %s", Form::ResetKind},
    {1, ';', "Sprzedaż po zerowaniu: %s", Form::SaleAfterReset},
};

// Kinds 13 and 25 have no rows, and only kind 25 sets endsRead.
std::vector<KindTable> MakeKinds() {
    return {
        {10, "Dane raportu dobowego", kDaily10},
        {11, "Dane zmiany stawek VAT", kRates},
        {12, "Dane zerowania pamięci RAM", kReset},
        {13, "Dane rozpoczęcia sprzedaży po zerowaniu pamięci RAM", {}},
        {15, "Dane interwencji serwisowej", kService},
        {20, "Dane rekordu raportu dobowego z dodatkowymi danymi dla faktur VAT", kDaily20},
        {21, "Dane rekordu zmiany stawek VAT dla faktur VAT", kRates},
        {22, "Dane rekordu zerowania pamięci RAM dla urządzeń drukujących faktury VAT", kReset},
        {25, "Koniec rekordów w pamięci fiskalnej", {}, true},
        {30, "Dane rekordu ustawienia zmiany waluty", kCurrency},
        {31, "Dane rekordu zmiany waluty", kCurrency},
        {32,
         "Dane rozszerzonego rekordu raportu dobowego (format dla kopii elektronicznej i faktur "
         "VAT)",
         Daily3(32)},
        {33, "Dane rekordu zamknięcia karty kopii elektronicznej", Card(33)},
        {34,
         "Dane uniwersalnego rekordu raportu dobowego (format dla kopii elektronicznej i faktur "
         "VAT)",
         Daily3(34)},
        {35, "Dane rekordu zamknięcia karty kopii elektronicznej (VORMENA)", Card(35)},
        {36, "Dane rekordu zerowania pamięci RAM (wersja rozszerzona)", kReset36},
        {37,
         "Dane uniwersalnego rekordu raportu dobowego (format dla kopii elektronicznej i faktur "
         "VAT - wersja rozszerzona)",
         Daily3(37)},
        {38, "Dane rekordu zamknięcia karty kopii elektronicznej (VORMENA Trivele WW)", Card(38)},
        {39,
         "Dane rekordu raportu dobowego (kopia elektroniczna, faktura VAT, funkcje apteczne, "
         "funkcje bileterki)",
         Daily3(39)},
    };
}

}  // namespace

const KindTable* FindKind(int kind) {
    // The list is built on the first call and lives for the rest of the program, so the returned
    // pointers stay valid.
    static const std::vector<KindTable> kinds = MakeKinds();
    auto found = std::find_if(kinds.begin(), kinds.end(),
                              [kind](const KindTable& table) { return table.kind == kind; });
    // An unknown kind gives nullptr.
    return found == kinds.end() ? nullptr : &*found;
}

std::string_view ReasonName(int reason) {
    static constexpr std::array<std::pair<int, std::string_view>, 7> kReasons = {{
        {1, "Blokada serwisowa"},
        {2, "Blokada stawek PTU"},
        {3, "Zmiana precyzji kwot"},
        {4, "Zmiana czasu"},
        {5, "Zamknięcie trybu fiskalnego"},
        {6, "Zmiana pamięci fiskalnej"},
        {255, "Zerowanie"},
    }};
    // An unknown reason gives an empty name, and the decoder then shows the raw field.
    for (const auto& [number, name] : kReasons)
        if (number == reason) return name;
    return {};
}

std::string_view ResetKindName(int kind) {
    switch (kind) {
        case 135: return "Zerowanie pamięci RAM";
        case 152: return "Zerowanie bazy danych";
        case 0x66FF: return "Zerowanie pamięci podręcznej";
        case 0xFFFF: return "Zerowanie wszystkich danych";
        // Any other value gives an empty name, and the decoder then writes no reset-kind line.
        default: return {};
    }
}

}  // namespace fp::ops::fm
