#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QPlainTextEdit;
class QTableWidget;
class QWidget;

namespace fpservice {

// A memo's lines as the engine takes them (Windows-1250); an empty memo has none.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo);

// A grid with a title row and no title column, `rows` empty rows and these column titles.
QTableWidget* AddGrid(QWidget* parent, const char* name, const QStringList& titles, int rows);
// A cell's text (Windows-1250), empty for a cell never filled.
std::string Cell(const QTableWidget* grid, int row, int column);
// The position of a kind typed in a cell: its name in `kinds`, or its number; 0 for none.
int KindIndex(const std::string& cell, const QStringList& kinds);

}  // namespace fpservice
