#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

class QTableWidget;
class QWidget;

namespace fpservice {

// The one reading and writing of an operation page's controls as text. The frame settings
// file, the dry run's --set and recorded steps all go through it, so a kind of control the
// pages hold is known in one place.

// A control that does not exist, or a value it cannot take; the message is for the user.
class ControlValueError : public std::runtime_error {
public:
    explicit ControlValueError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// What a control holds, each with one text form.
enum class ValueKind {
    Text,      // line edit: the text
    Memo,      // multi-line edit: the lines joined by "\n"
    Index,     // combo box, list, tab set: the chosen item's index, -1 for none
    Number,    // spin box, track bar: the number
    Checked,   // check box, radio button: "0" or "1"
    DateTime,  // date and time selector: days since 1899-12-30, empty when cleared
    Grid,      // table: cell by cell, see NamedValues
};

// None for containers, buttons, labels and whatever else holds no value.
std::optional<ValueKind> KindOf(const QWidget* control);
// Password edits, key memos and grids carrying a secret: never written to a file.
bool IsSecret(const QWidget* control);
// The named controls below `root` the user enters values in, depth first in child order.
// Containers (tab sets and group boxes among them) are walked through; output views
// (read-only edits and memos) are left out.
QList<QWidget*> InputControls(QWidget* root);
// Depth first, the first match wins.
QWidget* FindControl(QWidget* root, const QString& name);

// The value in its kind's text form; empty for a grid.
QString ValueText(const QWidget* control);
// Besides a number of days, a date selector takes "YYYY-MM-DD", "HH:MM[:SS]" or both.
void SetValueText(QWidget* control, const QString& text);

// A value of a control under the name --set takes for it:
// - "NAME" for the control's own value;
// - "NAME.K" for item K of a check list (0 or 1);
// - "NAME[ROW,COL]" for a grid cell, counted as the grid counts them: a grid with a title row
//   has its first data row at 1, one with a title column its first data column; a tick cell
//   takes 0 or 1.
struct NamedValue {
    QString key;
    QString text;

    bool operator==(const NamedValue&) const = default;
};
std::vector<NamedValue> NamedValues(const QWidget* control);

// A grid cell by the grid's own row and column from 0; a tick cell is "0" or "1".
QString CellValue(const QTableWidget* grid, int row, int column);
void SetCellValue(QTableWidget* grid, int row, int column, const QString& text);

// The order a page takes `values` in: the choices that may reshape it first, then the other
// values, then check-list items and grid cells.
std::vector<NamedValue> InSettingOrder(QWidget* root, std::vector<NamedValue> values);

// Sets one value below `root` by its key as above; a radio group's key also takes the index
// of the button to choose.
void SetNamedValue(QWidget* root, const QString& key, const QString& text);
// "KEY=VALUE" as SetNamedValue takes it.
void SetControlValue(QWidget* root, const QString& assignment);

}  // namespace fpservice
