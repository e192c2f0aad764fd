/*
 * Maps a grid of cell texts to and from the "Lines" section of an IniFile. StoreLineGrid and
 * ReadLineGrid do the mapping, and the whole-file functions wrap them with saving and with a
 * size-limited read and parse.
 */
#include "operations/model/transactions/line_grid_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/errors.h"
#include "core/file_bytes.h"

namespace fp::ops {

namespace {

// Gives the row from 1 followed by the column. Row 0, column 3 gives "13" and row 11, column 0
// gives "120". The column is always one digit, so keys do not collide.
std::string Key(std::size_t row, std::size_t column) {
    return std::to_string(row + 1) + std::to_string(column);
}

}  // namespace

void StoreLineGrid(IniFile& file, const GridRows& rows) {
    file.EraseSection(kLinesSection);
    // `used` is one past the last row with a non-empty name. For names "A", "", "B", "" it is 3,
    // so the empty row between them is still written.
    std::size_t used = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].empty() && !rows[r][0].empty()) used = r + 1;
    for (std::size_t r = 0; r < used; ++r) {
        // Cells past kMaxGridColumns are dropped, which keeps the column part of the key to one
        // digit.
        const std::size_t columns = std::min<std::size_t>(rows[r].size(), kMaxGridColumns);
        for (std::size_t c = 0; c < columns; ++c)
            file.WriteString(kLinesSection, Key(r, c), rows[r][c]);
    }
}

GridRows ReadLineGrid(const IniFile& file, int rowCount, int columnCount) {
    // A negative row count yields an empty grid, and the column count is held to 0..10.
    const auto rowsWanted = static_cast<std::size_t>(std::max(rowCount, 0));
    const auto columns = static_cast<std::size_t>(std::clamp(columnCount, 0, kMaxGridColumns));
    GridRows rows(rowsWanted, std::vector<std::string>(columns));
    for (std::size_t r = 0; r < rowsWanted; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            rows[r][c] = file.ReadString(kLinesSection, Key(r, c), "");
    return rows;
}

void SaveLineGridFile(const std::string& path, const GridRows& rows) {
    IniFile file;
    StoreLineGrid(file, rows);
    file.SaveAs(path);
}

GridRows LoadLineGridFile(const std::string& path, int rowCount, int columnCount) {
    // When the read fails, errno, read right after the attempt, supplies the reason for the
    // message.
    const std::optional<std::string> text = ReadWholeFile(path, kMaxListFileBytes);
    if (!text)
        throw Error("Nie można odczytać pliku \"" + path +
                    "\": " + ReadFailureReason(errno, kMaxListFileBytes));
    IniFile file;
    file.Parse(*text);
    return ReadLineGrid(file, rowCount, columnCount);
}

}  // namespace fp::ops
