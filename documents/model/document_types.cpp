/*
 * Maps the document-type dialog's list index, and a file path's extension, to a DocumentType.
 */
#include "documents/model/document_types.h"

#include <string>

namespace fp::doc {

DocumentType DocumentTypeOfChoice(int index) {
    if (index < 0 || index > 2) return DocumentType::None;
    // Index 0..2 becomes Receipt..Invoice, so the dialog never yields Generator.
    return static_cast<DocumentType>(index + 1);
}

DocumentType DocumentTypeOfPath(std::string_view path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last '/' belongs to a folder name, so "dir.fv/file" has no extension and
    // gives None.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return DocumentType::None;
    std::string extension(path.substr(dot + 1));
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (extension == "par") return DocumentType::Receipt;
    if (extension == "apt") return DocumentType::Pharmacy;
    if (extension == "fv") return DocumentType::Invoice;
    if (extension == "pgr") return DocumentType::Generator;
    return DocumentType::None;
}

}  // namespace fp::doc
