#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace fpservice {

// The parameter grid's cells that are no plain text: the tick column and the on/off values
// are drawn and switched as check boxes; secret values are typed in a masked edit and never
// shown.
class ParameterCellDelegate : public QStyledItemDelegate {
public:
    struct Cells {
        // Whether the cell is drawn as a check box, and whether it is ticked.
        std::function<bool(const QModelIndex&)> isCheck;
        std::function<bool(const QModelIndex&)> isTicked;
        // The user switched the check box of the cell.
        std::function<void(const QModelIndex&)> toggle;
        // A value cell whose text is a secret, and its value.
        std::function<bool(const QModelIndex&)> isSecret;
        std::function<QString(const QModelIndex&)> secret;
        // The user typed a value into the cell (a secret in clear).
        std::function<void(const QModelIndex&, const QString&)> typed;
    };

    ParameterCellDelegate(Cells cells, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    Cells cells_;
};

}  // namespace fpservice
