/*
 * Formats the date-times the protected memory expects and builds the body that prints its
 * documents, chosen by range kind and by a bit mask of document types.
 */
#include "operations/model/online/protected_printout.h"
#include "core/command_names.h"

#include <cstdio>

namespace fp::ops::online {

using namespace names::code;

std::string ProtectedMemoryDateTime(int year, int month, int day, int hour, int minute) {
    char text[48];
    // The day comes first even though the year is the first parameter; each part is zero-padded,
    // so month 3 becomes "03" and year 5 becomes "0005".
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d", day, month, year, hour, minute);
    return text;
}

std::string ProtectedMemoryPrintBody(PrintoutRange range, unsigned mask, std::string_view from,
                                     std::string_view to) {
    // The mask is sent in decimal; for example Paragon (bit 1) with Faktura (bit 3) is 10.
    return kProtectedDocumentPrint + std::to_string(static_cast<int>(range)) + '/' +
           std::to_string(mask) + '/' + std::string(from) + '\r' + std::string(to) + '\r';
}

}  // namespace fp::ops::online
