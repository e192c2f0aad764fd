/*
 * Integer layout arithmetic for the picker: cell grids for its button pages and days page, and the
 * corner where the pop-up opens. All sizes use truncating integer division on Qt value types.
 */
#include "operations/datetime/picker_geometry.h"

#include <algorithm>

namespace fp::ops {

CellGrid YearsGrid(QSize client) {
    // For a 400 × 300 page the cells are 50 × 50, and the 7 × 5 block is centred at (25, 25).
    const QSize cell(client.width() / 8, client.height() / 6);
    return {
        QPoint((client.width() - 7 * cell.width()) / 2, (client.height() - 5 * cell.height()) / 2),
        cell};
}

CellGrid ButtonPageGrid(QSize client, QPoint margins, int rows, int columns) {
    return {margins, QSize((client.width() - 2 * margins.x()) / columns,
                           (client.height() - 2 * margins.y()) / rows)};
}

CellGrid DaysGrid(QSize client, int weeks) {
    // The height is divided into weeks + 2 rows but only weeks + 1 are centred: with 5 weeks on
    // 300 pixels each row is 42 and the top is (300 − 252) / 2 = 24.
    const QSize cell(client.width() / 8, client.height() / (weeks + 2));
    return {QPoint((client.width() - 7 * cell.width()) / 2,
                   (client.height() - (weeks + 1) * cell.height()) / 2),
            cell};
}

QPoint PlacePopup(const QRect& anchor, QSize popup, const QRect& available) {
    // QRect's bottom() is one pixel above its lower edge, hence the + 1.
    int top = anchor.bottom() + 1;
    if (top + popup.height() > available.bottom() + 1) top = anchor.top() - popup.height();
    // The far edge first, so a pop-up larger than the area keeps its top-left corner visible.
    int left = std::min(anchor.left(), available.right() + 1 - popup.width());
    top = std::min(top, available.bottom() + 1 - popup.height());
    left = std::max(left, available.left());
    top = std::max(top, available.top());
    return {left, top};
}

}  // namespace fp::ops
