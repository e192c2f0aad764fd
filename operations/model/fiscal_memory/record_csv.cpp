/*
 * Writes a decoded fiscal memory record as one CSV row, quoting a cell only when it needs it.
 */
#include "operations/model/fiscal_memory/record_csv.h"

namespace fp::ops::fm {

std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // Each quote is doubled inside a quoted cell: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string CsvRow(const FiscalRecord& record) {
    // A record of an unknown kind has an empty kindName and gives no row.
    if (record.kindName.empty()) return {};
    std::string row = std::to_string(record.number) + ',' + CsvCell(record.kindName) + ',' +
                      CsvCell(record.writtenAt);
    // Header lines are skipped, since number, kind and date are already the first three cells.
    for (std::size_t i = record.headerLines; i < record.lines.size(); ++i)
        row += ',' + CsvCell(record.lines[i]);
    return row + "\r\n";
}

}  // namespace fp::ops::fm
