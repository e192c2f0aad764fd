/*
 * Builds the two opening requests of the event read and decodes each "40#X" record into memo
 * lines, plus a flag that says whether to send kEventsNextRequest again. Dates go out as
 * zero-padded year-month-day and record numbers in decimal. A record type indexes a fixed name
 * table whose gaps are empty strings, so those types are treated like unknown ones.
 */
#include "operations/model/replies/events_reply.h"

#include <array>
#include <cstdio>

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops {

using namespace names::code;

namespace {

std::string DateText(CalendarDate date) {
    char text[32];
    // Zero-padded, so month 3 prints as "03"; the 32-byte buffer has room even for ints outside
    // normal date ranges.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Indexed by record type; the empty entries 0, 5, 6, 8, 9 and 10 make EventTypeName return empty
// for those types.
constexpr std::array<std::string_view, 41> kTypeNames = {
    "",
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

std::string EventsByDatesRequest(CalendarDate from, CalendarDate to) {
    return std::string("10") + kEventReport + DateText(from) + "\r" + DateText(to) + "\r";
}

std::string EventsByNumbersRequest(std::int64_t from, std::int64_t to) {
    // Both numbers are written by std::to_string with no range check, so a negative bound keeps
    // its minus sign.
    return std::string("11") + kEventReport + std::to_string(from) + "/" + std::to_string(to) + "/";
}

std::string_view EventTypeName(int type) {
    // Negative and too-large types both give an empty view, the same result as a gap in the table.
    if (type < 0 || static_cast<std::size_t>(type) >= kTypeNames.size()) return {};
    return kTypeNames[static_cast<std::size_t>(type)];
}

EventsStep DecodeEventRecord(std::string_view reply) {
    EventsStep step;
    FieldReader fields(reply);
    // Without the "40#X" prefix the step comes back with no lines and more left false, which ends
    // the loop silently.
    if (!fields.Skip(std::string("40") + kStatusReply)) return step;
    // Fields come in reply order: number, type and size each end with "/", and the data ends with
    // CR.
    const int number = NumberOr(fields.Next("/"));
    const int type = NumberOr(fields.Next("/"));
    const int size = NumberOr(fields.Next("/"));
    const std::string data = fields.Next("\r");
    // Type 0 marks the end of the log, and its number, size and data are not shown.
    if (type == 0) {
        step.lines.push_back("KONIEC ODCZYTU");
        return step;
    }
    const std::string_view name = EventTypeName(type);
    if (!name.empty())
        step.lines.push_back("Rekord nr " + std::to_string(number) + ". " + std::string(name));
    step.lines.push_back("  Rozmiar danych: " + std::to_string(size));
    step.lines.push_back("  Dane: " + Cp1250ToUtf8(data));
    // The loop goes on only for a named type whose record the reader reports as complete. For
    // example, type 7 ("Reset") read in full gives more true, while type 5 gives false even when
    // complete.
    step.more = !name.empty() && fields.Complete();
    return step;
}

}  // namespace fp::ops
