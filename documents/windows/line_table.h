#pragma once

#include <QStringList>

#include "documents/model/line_grid.h"

class QTableWidget;
class QWidget;

namespace fpdocs {

// A document's line table on screen: table row 0 is line 1 (the header row is the table's
// own header).
QTableWidget* NewLineTable(const QString& objectName, int rows, const QStringList& headers,
                           QWidget* parent);
void ShowGrid(QTableWidget* table, const fp::doc::LineGrid& grid, bool cyrillic);
void TakeGrid(const QTableWidget* table, fp::doc::LineGrid& grid, bool cyrillic);

// "Wstaw linię" and "Usun linię" at the current row; focus goes back to the table. Inserting
// into a table whose last row holds a line throws fp::Error: the last line is not dropped.
void InsertLine(QTableWidget* table, bool cyrillic);
void DeleteLine(QTableWidget* table, bool cyrillic);

// Column widths to the widest text with a blank on either side.
void FitColumns(QTableWidget* table);

}  // namespace fpdocs
