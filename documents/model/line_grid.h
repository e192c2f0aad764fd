#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fp::doc {

// The cells of a document's line table: data rows numbered from 1, column 0 the name. The
// document is the rows from 1 up to the first row with an empty name; rows below it keep
// what was typed there.
class LineGrid {
public:
    LineGrid(int rows, int columns);

    int Rows() const { return static_cast<int>(cells_.size()); }
    int Columns() const { return columns_; }
    // Rows and columns outside the table read as empty and are not written.
    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, std::string text);
    bool RowEmpty(int row) const;

    // The number of document rows: 1 until the first empty name.
    int DocumentRows() const;

    // The last row takes no more text: inserting would push it out of the table.
    bool Full() const { return !RowEmpty(Rows()); }
    // Moves the rows from `row` down by one and empties `row`. Throws fp::Error when the
    // table is full, instead of dropping the last row.
    void InsertRow(int row);
    // Moves the rows below `row` up by one and empties the last row.
    void DeleteRow(int row);
    void Clear();

private:
    int columns_;
    std::vector<std::vector<std::string>> cells_;
};

// "Wstaw linię" on a table whose last row holds a line.
inline constexpr std::string_view kGridFullMessage =
    "Nie można wstawić linii: ostatni wiersz tabeli jest zajęty.";

}  // namespace fp::doc
