#pragma once

#include <string_view>

namespace fp::doc {

// The kinds the main window opens; the document types dialog ("Typy dokumentów") answers
// with 1 to 3, or 0 for "Anuluj".
enum class DocumentType { None = 0, Receipt = 1, Pharmacy = 2, Invoice = 3, Generator = 4 };

// The items of the dialog's list "Otwórz jako :", in UTF-8.
inline constexpr std::string_view kDocumentTypeNames[] = {"Paragon", "Paragon apteczny", "Faktura"};

// The dialog's answer for a list index (OK or a double click), or None.
DocumentType DocumentTypeOfChoice(int index);
// The kind a file's extension names (".par", ".apt", ".fv", ".pgr", any case); None for others.
DocumentType DocumentTypeOfPath(std::string_view path);

}  // namespace fp::doc
