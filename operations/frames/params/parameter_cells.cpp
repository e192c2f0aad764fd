/*
 * Draws and handles the parameter grid's special cells by asking the `Cells` callbacks, which the
 * owning frame supplies, about each index. Check-box cells are painted as a centred indicator with
 * no text, and they are switched by a left-click release or by Space or Select. Secret cells get a
 * password-mode line edit that is filled from the secret callback rather than from the cell's
 * text. Text typed into a line edit goes to the typed callback instead of the model, so the owner
 * decides what the cell shows and stores. All other cells keep `QStyledItemDelegate`'s own
 * behaviour.
 */
#include "operations/frames/params/parameter_cells.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace fpservice {

ParameterCellDelegate::ParameterCellDelegate(Cells cells, QObject* parent)
    : QStyledItemDelegate(parent), cells_(std::move(cells)) {}

void ParameterCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // Cells that are not check boxes are painted the stock way.
    if (!cells_.isCheck(index)) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The style still draws the background, selection and focus, but with the text cleared, so a
    // tick glyph or a "1" stored in the cell never shows under the indicator.
    cell.text.clear();
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    QStyleOptionButton box;
    box.state =
        QStyle::State_Enabled | (cells_.isTicked(index) ? QStyle::State_On : QStyle::State_Off);
    // Only the indicator's size comes from the style; a rectangle of that size is then centred in
    // the cell, so the box stays in the middle whatever the column width.
    const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, cell.widget);
    box.rect = QRect(QPoint(0, 0), indicator.size());
    box.rect.moveCenter(option.rect.center());
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, cell.widget);
}

bool ParameterCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                        const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (!cells_.isCheck(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    switch (event->type()) {
        // The switch happens on release, only for the left button and only if the pointer is still
        // inside the cell; the event is consumed either way, so the view starts no editing.
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                option.rect.contains(mouse->position().toPoint()))
                cells_.toggle(index);
            return true;
        }
        // A double click switches once, as a single one does; it opens no editor.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Any other key returns false, so the view keeps handling navigation and editing keys
            // on check cells.
            if (key != Qt::Key_Space && key != Qt::Key_Select) return false;
            cells_.toggle(index);
            return true;
        }
        // Unlisted events are left to the view.
        default: return false;
    }
}

QWidget* ParameterCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The editor stays whatever the base delegate builds; only a `QLineEdit` on a secret cell is
    // switched to password echo.
    if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && cells_.isSecret(index))
        edit->setEchoMode(QLineEdit::Password);
    return editor;
}

void ParameterCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // A secret cell's text is only a mask, so the edit is loaded with the real value from the
    // secret callback, hidden by the password echo.
    if (edit && cells_.isSecret(index)) return edit->setText(cells_.secret(index));
    QStyledItemDelegate::setEditorData(editor, index);
}

void ParameterCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                         const QModelIndex& index) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Editors other than a line edit write to the model in the usual way.
    if (!edit) return QStyledItemDelegate::setModelData(editor, model, index);
    // The model is not written here: the text, a secret in clear, goes to the owner, which sets
    // the cell itself.
    cells_.typed(index, edit->text());
}

}  // namespace fpservice
