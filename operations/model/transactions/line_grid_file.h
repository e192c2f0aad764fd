#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ini_file.h"

// The receipt-line files of the line frames (".lpr", pharmacy ".lpa", taxi ".tpr"): an INI text
// with one section "Lines" and one key per cell, the grid row (from 1) followed by the column (one
// digit), the value the cell's text (Windows-1250).
namespace fp::ops {

inline constexpr std::string_view kLinesSection = "Lines";
inline constexpr int kMaxGridColumns = 10;

using GridRows = std::vector<std::vector<std::string>>;

// Erases the section and writes every cell of the rows up to the last whose first cell (the
// name) is not empty.
void StoreLineGrid(IniFile& file, const GridRows& rows);
// `rowCount` rows of `columnCount` cells; missing keys read as empty.
GridRows ReadLineGrid(const IniFile& file, int rowCount, int columnCount);

// Whole files. Save writes a temporary file and renames it; both throw fp::Error with the
// reason.
void SaveLineGridFile(const std::string& path, const GridRows& rows);
GridRows LoadLineGridFile(const std::string& path, int rowCount, int columnCount);

}  // namespace fp::ops
