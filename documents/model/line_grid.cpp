/*
 * Keeps a fixed-size table of text cells as a vector of equal-length rows, with rows numbered from
 * 1 and columns from 0. Reads outside the table return a shared empty string and writes outside it
 * are ignored. Inserting and deleting rotate whole rows inside the fixed count, so the table never
 * grows or shrinks.
 */
#include "documents/model/line_grid.h"

#include <algorithm>

#include "core/errors.h"
#include "documents/model/cells.h"

namespace fp::doc {

namespace {
// Lives for the whole program, so the reference Cell returns for an outside position never
// dangles.
const std::string kEmpty;
}

LineGrid::LineGrid(int rows, int columns)
    : columns_(columns),
      cells_(static_cast<std::size_t>(rows),
             std::vector<std::string>(static_cast<std::size_t>(columns))) {}

const std::string& LineGrid::Cell(int row, int column) const {
    if (row < 1 || row > Rows() || column < 0 || column >= columns_) return kEmpty;
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

void LineGrid::SetCell(int row, int column, std::string text) {
    if (row < 1 || row > Rows() || column < 0 || column >= columns_) return;
    cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)] = std::move(text);
}

bool LineGrid::RowEmpty(int row) const {
    for (int column = 0; column < columns_; ++column) {
        if (!Cell(row, column).empty()) return false;
    }
    return true;
}

// Names made only of blanks end the document too: with names "a", "b", " ", "c" the result is 2.
int LineGrid::DocumentRows() const {
    int rows = 0;
    while (rows < Rows() && !Trim(Cell(rows + 1, 0)).empty()) ++rows;
    return rows;
}

void LineGrid::InsertRow(int row) {
    if (row < 1 || row > Rows()) return;
    // The check comes before any row moves, so a full table is left as it was.
    if (Full()) throw Error(std::string(kGridFullMessage));
    const auto at = cells_.begin() + (row - 1);
    // The last row, which Full has just shown to be empty, moves up to `at` and the rows from `at`
    // shift down one: inserting at 2 in [r1, r2, r3, empty] gives [r1, empty, r2, r3].
    std::rotate(at, cells_.end() - 1, cells_.end());
    *at = std::vector<std::string>(static_cast<std::size_t>(columns_));
}

void LineGrid::DeleteRow(int row) {
    if (row < 1 || row > Rows()) return;
    const auto at = cells_.begin() + (row - 1);
    // The deleted row goes to the end and is then overwritten, so its text is discarded.
    std::rotate(at, at + 1, cells_.end());
    cells_.back() = std::vector<std::string>(static_cast<std::size_t>(columns_));
}

void LineGrid::Clear() {
    for (auto& row : cells_) {
        for (std::string& cell : row) cell.clear();
    }
}

}  // namespace fp::doc
