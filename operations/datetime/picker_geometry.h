#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace fp::ops {

// Where the cells of a picker page lie: cell (column c, row r) starts at
// origin + (c × cell width, r × cell height). All divisions truncate.
struct CellGrid {
    QPoint origin;
    QSize cell;

    QPoint CellAt(int column, int row) const {
        return origin + QPoint(column * cell.width(), row * cell.height());
    }
};

// The years page: 5 × 7 cells of an eighth by a sixth of the page, centred; its margins are
// reused by the other button pages.
CellGrid YearsGrid(QSize client);
// A button page of `rows` × `columns` inside the years page's margins.
CellGrid ButtonPageGrid(QSize client, QPoint margins, int rows, int columns);
// The days page of a month with `weeks` rows: the header row, then the weeks.
CellGrid DaysGrid(QSize client, int weeks);

// The picker's top-left corner: below the anchor (the selector, in screen coordinates), or
// above it when it would reach past the bottom of the available area; then moved fully
// inside that area.
QPoint PlacePopup(const QRect& anchor, QSize popup, const QRect& available);

}  // namespace fp::ops
