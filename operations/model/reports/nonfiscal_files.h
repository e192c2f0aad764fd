#pragma once

#include <string>

#include "core/ini_file.h"
#include "operations/model/reports/nonfiscal_printout.h"

// The files of a non-fiscal printout: its definition (".dwn", a profile text with one section
// per control) and its XML form.
namespace fp::ops {

void StoreNonFiscalPrintout(IniFile& file, const NonFiscalPrintout& v);
// What the file does not hold keeps its value from `defaults`.
NonFiscalPrintout ReadNonFiscalPrintout(const IniFile& file, const NonFiscalPrintout& defaults);

// Whole files; both throw fp::Error with the reason. A file larger than any definition is
// refused before it is parsed.
void SaveNonFiscalPrintoutFile(const std::string& path, const NonFiscalPrintout& v);
NonFiscalPrintout LoadNonFiscalPrintoutFile(const std::string& path,
                                            const NonFiscalPrintout& defaults);

// The XML form (UTF-8): "Printout" with its ids, the system number, the numbered lines with
// their filled cells, and the three additional lines.
std::string NonFiscalPrintoutXml(const NonFiscalPrintout& v);
void SaveNonFiscalPrintoutXml(const std::string& path, const NonFiscalPrintout& v);

}  // namespace fp::ops
