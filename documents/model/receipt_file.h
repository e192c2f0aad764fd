#pragma once

#include <string>
#include <string_view>

#include "core/ini_file.h"
#include "documents/model/receipt.h"

// Receipt files (".par"): profile files in Windows-1250.
namespace fp::doc {

// "Pliki paragonów (*.par)|*.par|Wszystkie pliki (*.*)|*.*"
extern const char* const kReceiptFileFilter;
// The name and caption of a receipt not yet saved.
extern const char* const kNewReceiptName;

// A file's text as a receipt. A missing key takes its default; `current` is the version of a
// file that names none. The file's version decides the layout (and is the one the engine is
// to take). A file that is not a receipt's, or was cut short, throws Error naming what could not
// be read.
Receipt LoadReceipt(std::string_view bytes, PrinterVersion current);
// The file's text with the receipt in it: `existing` is what the file held before, whose other
// sections stay ("Type" is overwritten key by key, the rest written anew).
std::string StoreReceipt(const Receipt& receipt, std::string_view existing = {});

// The pieces the invoice file shares.
void ReadReceipt(const IniFile& file, Receipt& receipt, PrinterVersion current);
void WriteReceipt(IniFile& file, const Receipt& receipt);

// The value a profile file gives a key it lacks in the line sections ("¨").
inline constexpr char kLoadMarker = '\xA8';

// Key of a line cell: the row number followed by the column number ("10", "14", "2993").
std::string CellKey(int row, int column);
// Reads the footer lines of a section in file order.
std::vector<std::string> ReadLines(const IniFile& file, std::string_view section);
void WriteLines(IniFile& file, std::string_view section, const std::vector<std::string>& lines);
// Reads every cell of the grid; a missing cell or one holding the marker is empty.
void ReadGrid(const IniFile& file, std::string_view section, LineGrid& grid);
// Writes the document rows, every column.
void WriteGrid(IniFile& file, std::string_view section, const LineGrid& grid);

// Reads and writes files through the one INI class; errors carry the user's message.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace fp::doc
