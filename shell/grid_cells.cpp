/*
 * Helpers for QTableWidget cells that may have no item yet, and an event filter that lets Delete
 * empty the current cell. The filter is parented to its grid, so it lives as long as the grid.
 */
#include "shell/grid_cells.h"

#include <QKeyEvent>
#include <QTableWidget>

namespace fpservice {

QString CellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void SetCellText(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // The grid takes ownership of the new item.
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

namespace {

class DeleteClears : public QObject {
public:
    explicit DeleteClears(QTableWidget* grid) : QObject(grid), grid_(grid) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // While a cell is edited its editor has the keys, not the grid.
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete)
            return false;
        const int row = grid_->currentRow();
        const int column = grid_->currentColumn();
        // With no current cell the key goes on to the grid.
        if (row < 0 || column < 0) return false;
        const QTableWidgetItem* item = grid_->item(row, column);
        // A missing item counts as editable, since SetCellText creates one.
        if (item && !(item->flags() & Qt::ItemIsEditable)) return false;
        if (grid_->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
        SetCellText(grid_, row, column, QString());
        // Consuming the key stops the grid from handling Delete further.
        return true;
    }

private:
    QTableWidget* grid_;
};

}  // namespace

void ClearCellOnDelete(QTableWidget* grid) {
    grid->installEventFilter(new DeleteClears(grid));
}

}  // namespace fpservice
