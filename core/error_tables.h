#pragma once

#include <string>
#include <vector>

namespace fp {

// One line of the engine's own list: key ("41", "apt41") and its text.
struct ErrorTextLine {
    std::string key;
    std::string text;
};

// One row of the operations catalogue's code table.
struct ErrorCodeRow {
    int code;
    std::string description;
};

// The engine's list, 198 lines in order.
const std::vector<ErrorTextLine>& EngineErrorTexts();
// The catalogue's main table (223 rows) and the pharmacy printers' table (37 rows).
const std::vector<ErrorCodeRow>& PrinterErrorCodes();
const std::vector<ErrorCodeRow>& PharmacyErrorCodes();

// Engine wording: "" for 0; the text of the key, else of "apt" + key, else "Nieznany błąd ";
// then " (Kod błędu: N)".
std::string DescribeError(int code);

// Catalogue wording: "" for an empty code; the first row of the main table, then of the
// pharmacy table; else "Nieznany błąd o kodzie N".
std::string ErrorDescription(const std::string& code);
std::string ErrorDescription(int code);

// "Komenda: %s\r\nKod błędu: %d\r\nOpis błędu: %s"
std::string CommandErrorMessage(const std::string& command, int code);

}  // namespace fp
