/*
 * Turns Qt inputs into engine strings: memo lines and grid cells in Windows-1250, and a kind typed
 * as a name or number into its list position. AddGrid makes the grids that the frames read.
 */
#include "operations/frames/transactions/frame_inputs.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "shell/grid_cells.h"
#include "shell/qt_text.h"

namespace fpservice {

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.isEmpty()) return {};
    // One trailing newline is dropped, so "a\nb\n" gives two lines rather than an empty third.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(To1250(line));
    return lines;
}

QTableWidget* AddGrid(QWidget* parent, const char* name, const QStringList& titles, int rows) {
    auto* grid = new QTableWidget(rows, static_cast<int>(titles.size()), parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels(titles);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

std::string Cell(const QTableWidget* grid, int row, int column) {
    return To1250(CellText(grid, row, column));
}

int KindIndex(const std::string& cell, const QStringList& kinds) {
    const QString text = From1250(cell).trimmed();
    if (text.isEmpty()) return 0;
    // Names are matched from position 1, ignoring case. A number counts only from 1 to
    // kinds.size() - 1, so with eleven kinds "3" gives 3 while "0" or "11" gives 0.
    for (int i = 1; i < kinds.size(); ++i)
        if (kinds[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    bool number = false;
    const int index = text.toInt(&number);
    return number && index > 0 && index < kinds.size() ? index : 0;
}

}  // namespace fpservice
