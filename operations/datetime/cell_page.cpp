/*
 * Keeps the placed child widgets with their column, row and extra width, and on each Relayout asks
 * the grid function for cells at the current client size and sets each widget's rectangle. A
 * resize lays the page out again; Move only records the new cell.
 */
#include "operations/datetime/cell_page.h"

#include <algorithm>

namespace fp::ops {

CellPage::CellPage(QWidget* parent) : QWidget(parent) {}

void CellPage::SetGrid(GridOf grid) {
    grid_ = std::move(grid);
    Relayout();
}

void CellPage::Place(QWidget* widget, int column, int row, int extraWidth) {
    widget->setParent(this);
    cells_.push_back({widget, column, row, extraWidth});
    Relayout();
}

void CellPage::Move(QWidget* widget, int column, int row) {
    auto cell = std::find_if(cells_.begin(), cells_.end(),
                             [widget](const Cell& c) { return c.widget == widget; });
    if (cell == cells_.end()) return;
    cell->column = column;
    cell->row = row;
}

void CellPage::Relayout() {
    // Without a grid function, nothing is positioned yet.
    if (!grid_) return;
    const CellGrid grid = grid_(size());
    for (const Cell& c : cells_) {
        c.widget->setGeometry(
            QRect(grid.CellAt(c.column, c.row), grid.cell + QSize(c.extraWidth, 0)));
    }
}

void CellPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

}  // namespace fp::ops
