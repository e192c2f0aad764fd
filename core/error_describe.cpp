
/*
 * Turns numeric error codes into Polish user messages from two sources. One is the engine's keyed
 * text list, searched by the decimal code and then by its "apt" form. The other is the catalogue's
 * integer tables, with the main table searched first.
 */
#include "core/error_tables.h"
#include "core/whole_number.h"

namespace fp {

namespace {

// A linear search in which the first line with the key wins.
const std::string* FindText(const std::string& key) {
    for (const ErrorTextLine& line : EngineErrorTexts()) {
        if (line.key == key) return &line.text;
    }
    return nullptr;
}

}  // namespace

std::string DescribeError(int code) {
    if (code == 0) return {};
    std::string number = std::to_string(code);
    const std::string* text = FindText(number);
    // Example: code 41 tries key "41", then "apt41". A negative code keeps its minus sign in both
    // keys.
    if (!text) text = FindText("apt" + number);
    std::string result = text ? *text : std::string("Nieznany błąd ");
    return result + " (Kod błędu: " + number + ")";
}

std::string ErrorDescription(int code) {
    for (const auto* table : {&PrinterErrorCodes(), &PharmacyErrorCodes()}) {
        for (const ErrorCodeRow& row : *table) {
            if (row.code == code) return row.description;
        }
    }
    return "Nieznany błąd o kodzie " + std::to_string(code);
}

std::string ErrorDescription(const std::string& code) {
    if (code.empty()) return {};
    const std::optional<int> value = ParseWholeNumber<int>(code);
    if (!value) return "Nieznany błąd o kodzie " + code;
    return ErrorDescription(*value);
}

std::string CommandErrorMessage(const std::string& command, int code) {
    return "Komenda: " + command + "\r\nKod błędu: " + std::to_string(code) +
           "\r\nOpis błędu: " + ErrorDescription(code);
}

}  // namespace fp
