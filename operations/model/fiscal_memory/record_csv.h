#pragma once

#include <string>
#include <vector>

#include "operations/model/fiscal_memory/record_decoder.h"

namespace fp::ops::fm {

// One CSV row (UTF-8, comma separated, quoted where needed, CR LF ended): the record number,
// the kind's name, the date written, then the record's own lines ("Label: value"). A kind the
// reader does not know gives no row.
std::string CsvRow(const FiscalRecord& record);

// One CSV cell, quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const std::string& text);

}  // namespace fp::ops::fm
