#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "operations/datetime/picker_geometry.h"

namespace fp::ops {

// A picker page whose controls sit in cells computed from the page's client size; they are
// placed again whenever the page is resized.
class CellPage : public QWidget {
public:
    using GridOf = std::function<CellGrid(QSize client)>;

    explicit CellPage(QWidget* parent = nullptr);
    void SetGrid(GridOf grid);
    // Takes `widget` as a child; `extraWidth` widens it beyond its cell.
    void Place(QWidget* widget, int column, int row, int extraWidth = 0);
    // Moves a placed control; takes effect with the next Relayout.
    void Move(QWidget* widget, int column, int row);
    void Relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Cell {
        QWidget* widget;
        int column;
        int row;
        int extraWidth;
    };
    GridOf grid_;
    std::vector<Cell> cells_;
};

}  // namespace fp::ops
