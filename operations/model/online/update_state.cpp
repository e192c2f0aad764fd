/*
 * Decodes the firmware update state reply into labelled UTF-8 memo lines. The status and error
 * codes pick texts from fixed tables, and codes outside a table fall back to an "unknown" line.
 * The reply's text fields are converted from Windows-1250 before they are shown.
 */
#include "operations/model/online/update_state.h"

#include <array>

#include "core/command_names.h"
#include "core/cp1250.h"
#include "operations/model/replies/reply_fields.h"

namespace fp::ops::online {

using namespace names::code;

namespace {

// Indexed by the status code; the two leading spaces on each entry indent it under its heading.
constexpr std::array<const char*, 8> kStates = {
    "  Oczekiwanie na sprawdzenie, w trakcie sprawdzania lub sprawdzono, że brak aktualizacji",
    "  Aktualizacja jest dostępna, sprawdzana jest homologacja w Ministerstwie Finansów",
    "  Aktualizacja jest gotowa do pobrania, oczekiwanie na reakcję użytkownika",
    "  Pobieranie aktualizacji",
    "  Weryfikacja pobranej aktualizacji",
    "  Sprawdzenie homologacji w Ministerstwie Finansów",
    "  Aktualizacja jest gotowa do zainstalowania, oczekiwanie na reakcję użytkownika",
    "  Aktualizacja jest instalowana",
};

// The printer's last update error by code; 0 is none.
constexpr std::array<const char*, 6> kErrors = {
    "  Brak błędu",
    "  Wystąpił błąd podczas sprawdzania aktualizacji",
    "  Wystąpił błąd podczas pobierania aktualizacji",
    "  Wystąpił błąd podczas weryfikacji pobranej aktualizacji",
    "  Wystąpił błąd podczas sprawdzania homologacji",
    "  Wystąpił błąd podczas instalowania aktualizacji",
};

std::string Utf8(const std::string& cp1250) {
    return Cp1250ToUtf8(cp1250);
}

}  // namespace

std::vector<std::string> DecodeUpdateState(std::string_view reply) {
    FieldReader fields(reply);
    fields.Skip(kUpdateState);
    const std::string statusField = fields.Next("/");
    const std::string errorField = fields.Next("/");
    const std::string date = fields.Next("\r");
    const std::string version = fields.Next("\r");
    const std::string checksum = fields.Next("\r");
    const std::string homologation = fields.Next("/");

    std::vector<std::string> lines{"Status aktualizacji:"};
    // Any value outside 0 .. 7 picks the unknown text, which shows the raw field.
    const int status = NumberOr(statusField);
    lines.push_back(status >= 0 && status < static_cast<int>(kStates.size())
                        ? kStates[static_cast<std::size_t>(status)]
                        : "  Nieznany status aktualizacji: " + Utf8(statusField));
    lines.emplace_back("Ostatni błąd:");
    const int error = NumberOr(errorField);
    const std::string errorText = error >= 0 && error < static_cast<int>(kErrors.size())
                                      ? kErrors[static_cast<std::size_t>(error)]
                                      : "  Nieznany błąd";
    // The raw code is put in front and the table text loses its first space, so error 2 gives "  2
    // Wystąpił błąd podczas pobierania aktualizacji".
    lines.push_back("  " + Utf8(errorField) + errorText.substr(1));
    lines.push_back("Data ostatniego poprawnego sprawdzenia: " + Utf8(date));
    lines.push_back("Numer nowej wersji: " + Utf8(version));
    lines.push_back("Suma kontrolna nowej wersji: " + Utf8(checksum));
    // Only an exact "0" adds the no-homologation line; any other value, an empty field included,
    // adds nothing.
    if (homologation == "0") lines.emplace_back("  Brak homologacji");
    return lines;
}

}  // namespace fp::ops::online
