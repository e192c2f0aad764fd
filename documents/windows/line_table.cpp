/*
 * Free functions that show a document's LineGrid in a QTableWidget and copy it back, where table
 * row r holds grid line r + 1. NewLineTable creates and sizes the table. ShowGrid and TakeGrid
 * copy cells in each direction. InsertLine and DeleteLine go through a temporary grid, so LineGrid
 * does all row shifting and the table is then redrawn. FitColumns later sizes every column to its
 * text.
 */
#include "documents/windows/line_table.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "documents/windows/doc_text.h"
#include "shell/grid_cells.h"

namespace fpdocs {

namespace {

// Characters of the longest goods name a line shows whole.
constexpr int kShownNameLength = 40;

}  // namespace

QTableWidget* NewLineTable(const QString& objectName, int rows, const QStringList& headers,
                           QWidget* parent) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()), parent);
    table->setObjectName(objectName);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(false);
    // Only column 0, the goods name, stretches, so it takes any width the fixed columns leave
    // over.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Each row is the font's line height plus 6 pixels.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The other columns hold short numbers and marks: they take what those need, and the
    // table is never so narrow that the name column cuts a name of the printer's length,
    // however many columns the document has.
    const QFontMetrics metrics(table->font());
    // Two blanks plus 8 pixels, the same margin that FitColumns adds to each column.
    const int padding = 2 * metrics.horizontalAdvance(QLatin1Char(' ')) + 8;
    // The running total starts with the name column's minimum, 40 'n' characters, and then adds
    // every fixed column.
    int width = metrics.horizontalAdvance(QString(kShownNameLength, QLatin1Char('n'))) + padding;
    for (int column = 1; column < table->columnCount(); ++column) {
        // Each other column is as wide as its header or the sample amount "99999,999", whichever
        // is wider, so a short header still leaves room for an amount.
        const int needed = std::max(metrics.horizontalAdvance(headers.value(column)),
                                    metrics.horizontalAdvance(QStringLiteral("99999,999")));
        table->setColumnWidth(column, needed + padding);
        width += needed + padding;
    }
    // The row-number header, the scroll bar and both frame edges are added to the columns' sum, so
    // the name column never shrinks below its 40 characters.
    table->setMinimumWidth(width + table->verticalHeader()->sizeHint().width() +
                           table->verticalScrollBar()->sizeHint().width() +
                           2 * table->frameWidth());
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setCurrentCell(0, 0);
    fpservice::ClearCellOnDelete(table);
    return table;
}

void ShowGrid(QTableWidget* table, const fp::doc::LineGrid& grid, bool cyrillic) {
    const bool blocked = table->blockSignals(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString text = FromDoc(grid.Cell(row + 1, column), cyrillic);
            // Cells never filled stay without an item.
            if (text.isEmpty() && !table->item(row, column)) continue;
            fpservice::SetCellText(table, row, column, text);
        }
    }
    table->blockSignals(blocked);
}

void TakeGrid(const QTableWidget* table, fp::doc::LineGrid& grid, bool cyrillic) {
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            // Every cell is written, empty ones included, so the grid needs at least as many lines
            // and columns as the table.
            grid.SetCell(row + 1, column, ToDoc(fpservice::CellText(table, row, column), cyrillic));
        }
    }
}

namespace {

void EditRows(QTableWidget* table, bool cyrillic, bool insert) {
    // The grid is sized like the table, which is the precondition TakeGrid needs.
    fp::doc::LineGrid grid(table->rowCount(), table->columnCount());
    TakeGrid(table, grid, cyrillic);
    const int row = std::max(table->currentRow(), 0) + 1;
    if (insert) {
        grid.InsertRow(row);
    } else {
        grid.DeleteRow(row);
    }
    ShowGrid(table, grid, cyrillic);
    table->setFocus();
}

}  // namespace

void InsertLine(QTableWidget* table, bool cyrillic) {
    EditRows(table, cyrillic, true);
}

void DeleteLine(QTableWidget* table, bool cyrillic) {
    EditRows(table, cyrillic, false);
}

void FitColumns(QTableWidget* table) {
    const QFontMetrics metrics(table->font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    for (int column = 0; column < table->columnCount(); ++column) {
        int width = 0;
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
            width = metrics.horizontalAdvance(header->text());
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QTableWidgetItem* item = table->item(row, column))
                width = std::max(width, metrics.horizontalAdvance(item->text()));
        }
        // The widest of the header and the cell texts, plus a blank on each side and 8 pixels.
        // With texts 30 and 50 pixels wide and a 4-pixel blank, the column gets 66.
        table->setColumnWidth(column, width + 2 * blank + 8);
    }
}

}  // namespace fpdocs
