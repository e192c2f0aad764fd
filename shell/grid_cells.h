#pragma once

#include <QString>

class QTableWidget;

namespace fpservice {

// A grid cell's text; empty for a cell never filled.
QString CellText(const QTableWidget* grid, int row, int column);
// Sets a grid cell's text, making the cell where there is none yet.
void SetCellText(QTableWidget* grid, int row, int column, const QString& text);
// Delete, pressed on an editable cell that is not being edited, empties it.
void ClearCellOnDelete(QTableWidget* grid);

}  // namespace fpservice
