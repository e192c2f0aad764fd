/*
 * Reads and writes a frame's controls as text keyed by object name. InputControls walks the widget
 * tree for named value controls that are not read-only views. NamedValues turns a control into
 * key/value pairs, expanding grids into "name[row,column]" cells and check lists into "name.k"
 * ticks. SetControlValue splits NAME=VALUE, ParseTarget parses the key, FindControl locates the
 * control anywhere below the root, and a setter for its type applies the value. Each setter checks
 * the value against the control's own limits and throws ControlValueError without touching the
 * control when it does not fit. InSettingOrder sorts assignments so selections and ticks are
 * applied before plain values and cells.
 */
#include "operations/frames/base/control_codec.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "core/whole_number.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "shell/grid_cells.h"

namespace fpservice {

namespace {

// Only the fields for the key's form are filled: a plain name leaves item, row and column at -1.
struct Target {
    QString name;
    int item = -1;  // check list item
    int row = -1;   // grid cell
    int column = -1;
};

// A whole number of a control's name or value; -1 when it is none or out of range.
int Whole(const QString& text, int low = 0, int high = std::numeric_limits<int>::max()) {
    // Since -1 stands for a failed parse, callers treat any negative result as "no number".
    return fp::ParseWholeNumberIn<int>(text.toStdString(), low, high).value_or(-1);
}

// Every rejected value goes through this throw, so a setter that refuses leaves its control
// unchanged.
[[noreturn]] void Refuse(const QString& name, const QString& value) {
    throw ControlValueError(
        QStringLiteral("kontrolka \"%1\" nie przyjmuje wartości \"%2\"").arg(name, value));
}

Target ParseTarget(const QString& text) {
    // The three accepted key forms are "Grid[2,3]" for a cell, "List.4" for a check-list item and
    // a bare name; \w allows letters, digits and underscore.
    static const QRegularExpression cell(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]$"));
    static const QRegularExpression item(QStringLiteral("^(\\w+)\\.(\\d+)$"));
    static const QRegularExpression plain(QStringLiteral("^\\w+$"));
    Target target;
    if (const auto m = cell.match(text); m.hasMatch()) {
        target.name = m.captured(1);
        target.row = Whole(m.captured(2));
        target.column = Whole(m.captured(3));
    } else if (const auto m = item.match(text); m.hasMatch()) {
        target.name = m.captured(1);
        target.item = Whole(m.captured(2));
    } else if (plain.match(text).hasMatch()) {
        target.name = text;
    }
    // A key matching no form leaves the name empty. A bracket or dot whose number did not parse
    // leaves -1. For example "List.x" matches no form and is rejected here.
    if (target.name.isEmpty() || (text.contains(QLatin1Char('[')) && target.column < 0) ||
        (text.contains(QLatin1Char('.')) && target.item < 0))
        throw ControlValueError(QStringLiteral("nieprawidłowa nazwa kontrolki \"%1\"").arg(text));
    return target;
}

int Index(const QString& name, const QString& value, int count) {
    // Example: a combo with 3 items accepts "0" to "2" and refuses "3".
    const auto index = fp::ParseWholeNumberIn<int>(value.toStdString(), 0, count - 1);
    if (!index) Refuse(name, value);
    return *index;
}

bool Flag(const QString& name, const QString& value) {
    // Only the exact strings "0" and "1" are accepted; "true" or " 1" are refused.
    if (value == QLatin1String("0")) return false;
    if (value == QLatin1String("1")) return true;
    Refuse(name, value);
}

void SetEdit(QLineEdit* edit, const QString& name, const QString& value) {
    // The length is checked before the validator runs, using the edit's own maxLength.
    if (value.size() > edit->maxLength()) Refuse(name, value);
    if (const QValidator* validator = edit->validator()) {
        QString text = value;
        int position = 0;
        // validate may change the text and the position, so it is given copies. Only Invalid is
        // refused; an Intermediate value is accepted.
        if (validator->validate(text, position) == QValidator::Invalid) Refuse(name, value);
    }
    edit->setText(value);
}

void SetDateTime(fp::ops::TDateTimeSelector* selector, const QString& name, const QString& value) {
    // An empty value clears the selector when it allows emptiness, and is refused otherwise.
    if (value.isEmpty()) {
        if (!selector->CanBeEmpty()) Refuse(name, value);
        return selector->ClearDateTime();
    }
    bool number = false;
    // A plain number is taken as the day count itself; anything else must match the date/time form
    // below.
    double days = value.toDouble(&number);
    if (!number) {
        // An optional YYYY-MM-DD, an optional space or T, then an optional HH:MM with optional
        // :SS. A string that gives neither part is refused.
        static const QRegularExpression form(QStringLiteral(
            "^(?:(\\d{4})-(\\d{2})-(\\d{2}))?[ T]?(?:(\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
        const auto m = form.match(value);
        const bool hasDate = m.hasMatch() && !m.captured(1).isEmpty();
        const bool hasTime = m.hasMatch() && !m.captured(4).isEmpty();
        if (!hasDate && !hasTime) Refuse(name, value);
        // A time with no date counts from day zero. Missing seconds capture as empty, and toInt
        // turns that into 0.
        days = 0;
        if (hasDate) {
            const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            // Values that match the pattern but do not exist, such as month 13, give an invalid
            // QDate and are refused.
            if (!date.isValid()) Refuse(name, value);
            days = fp::ops::EncodeDate(date.year(), date.month(), date.day());
        }
        if (hasTime) {
            const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (!time.isValid()) Refuse(name, value);
            days += fp::ops::EncodeTime(time.hour(), time.minute(), time.second());
        }
    }
    // A numeric value such as "-1" reaches here without the form check, and a negative count is
    // refused.
    if (days < 0) Refuse(name, value);
    selector->SetDateTime(days);
}

// The grid's first data row and column as --set counts them: a shown header is a title row
// (column).
int FirstRow(const QTableWidget* grid) {
    // Example: with the column header shown, key "Grid[1,0]" addresses data row 0; with it hidden,
    // the same key addresses data row 1.
    return grid->horizontalHeader()->isHidden() ? 0 : 1;
}
int FirstColumn(const QTableWidget* grid) {
    return grid->verticalHeader()->isHidden() ? 0 : 1;
}

void SetCell(QTableWidget* grid, const Target& target, const QString& value) {
    const int row = target.row - FirstRow(grid);
    const int column = target.column - FirstColumn(grid);
    // The error message quotes the key's own numbers, not the data-row indices.
    if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount())
        throw ControlValueError(QStringLiteral("tabela \"%1\" nie ma komórki [%2,%3]")
                                    .arg(target.name)
                                    .arg(target.row)
                                    .arg(target.column));
    SetCellValue(grid, row, column, value);
}

// A radio group: the index of the button to choose, in the group's order.
void SetRadioGroup(QGroupBox* group, const QString& name, const QString& value) {
    // Buttons are counted in findChildren order over the whole group. A disabled button is refused
    // rather than checked.
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    const int index = Index(name, value, static_cast<int>(buttons.size()));
    if (!buttons[index]->isEnabled()) Refuse(name, value);
    buttons[index]->setChecked(true);
}

bool IsValueButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    // Checkable buttons other than push buttons, such as check boxes and radio buttons, count as
    // values; a checkable push button does not.
    return button && button->isCheckable() && !qobject_cast<const QPushButton*>(widget);
}

bool IsOutputView(const QWidget* widget) {
    // Read-only edits and memos only show output, so they are left out of the input list.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(widget)) return memo->isReadOnly();
    return false;
}

// A value control's inner widgets are its own; buttons and labels hold nothing below them.
bool IsLeaf(const QWidget* widget) {
    // A tab widget has a kind but holds pages, so it is walked into, and the widget itself is
    // never collected.
    if (qobject_cast<const QTabWidget*>(widget)) return false;
    return KindOf(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLabel*>(widget) ||
           widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

void CollectInputs(QWidget* parent, QList<QWidget*>& out) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsLeaf(child)) {
            CollectInputs(child, out);
            continue;
        }
        // Unnamed controls are skipped, since values are keyed by object name.
        if (!child->objectName().isEmpty() && KindOf(child) && !IsOutputView(child)) out << child;
    }
}

bool IsCheckList(const QListWidget* list) {
    // Only the first item's check state is examined; an empty list never counts as a check list.
    return list->count() > 0 && list->item(0)->data(Qt::CheckStateRole).isValid();
}

}  // namespace

// The checks run in order, and checkable buttons come last. QGroupBox has no kind, so a radio
// group is never collected, but it can still be set by name.
std::optional<ValueKind> KindOf(const QWidget* control) {
    if (qobject_cast<const QLineEdit*>(control)) return ValueKind::Text;
    if (qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control))
        return ValueKind::Memo;
    if (qobject_cast<const QComboBox*>(control) || qobject_cast<const QListWidget*>(control) ||
        qobject_cast<const QTabWidget*>(control))
        return ValueKind::Index;
    if (qobject_cast<const QSpinBox*>(control) || qobject_cast<const QAbstractSlider*>(control))
        return ValueKind::Number;
    if (qobject_cast<const fp::ops::TDateTimeSelector*>(control)) return ValueKind::DateTime;
    if (qobject_cast<const QTableWidget*>(control)) return ValueKind::Grid;
    if (IsValueButton(control)) return ValueKind::Checked;
    return std::nullopt;
}

bool IsSecret(const QWidget* control) {
    // Any echo mode other than Normal, such as Password, makes the edit secret.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->echoMode() != QLineEdit::Normal;
    // A certificate or key: kept as a password is.
    if (qobject_cast<const QPlainTextEdit*>(control)) return control->property("secret").toBool();
    // A grid holding a secret the packet carries.
    if (qobject_cast<const QTableWidget*>(control))
        return control->property("secretInput").toBool();
    return false;
}

QList<QWidget*> InputControls(QWidget* root) {
    QList<QWidget*> out;
    // A null root yields an empty list.
    if (root) CollectInputs(root, out);
    return out;
}

QWidget* FindControl(QWidget* root, const QString& name) {
    // Depth-first search where the first match wins; the root itself is never compared.
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == name) return child;
        if (QWidget* found = FindControl(child, name)) return found;
    }
    return nullptr;
}

QString ValueText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    if (const auto* memo = qobject_cast<const QTextEdit*>(control)) return memo->toPlainText();
    // Index-type controls give their current index, which is -1 when nothing is selected.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return QString::number(combo->currentIndex());
    if (const auto* list = qobject_cast<const QListWidget*>(control))
        return QString::number(list->currentRow());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(control))
        return QString::number(tabs->currentIndex());
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        return QString::number(spin->value());
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return QString::number(slider->value());
    if (const auto* selector = qobject_cast<const fp::ops::TDateTimeSelector*>(control)) {
        const double days = selector->DateTime();
        // A negative day count stands for an empty selector. 17 significant digits let the double
        // come back unchanged through SetDateTime.
        return days < 0 ? QString() : QString::number(days, 'g', 17);
    }
    if (IsValueButton(control))
        return static_cast<const QAbstractButton*>(control)->isChecked() ? QStringLiteral("1")
                                                                         : QStringLiteral("0");
    return {};
}

void SetValueText(QWidget* control, const QString& value) {
    const QString name = control->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return SetEdit(edit, name, value);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->setPlainText(value);
    if (auto* memo = qobject_cast<QTextEdit*>(control)) return memo->setPlainText(value);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->setCurrentIndex(Index(name, value, combo->count()));
    if (auto* list = qobject_cast<QListWidget*>(control))
        return list->setCurrentRow(Index(name, value, list->count()));
    if (auto* tabs = qobject_cast<QTabWidget*>(control))
        return tabs->setCurrentIndex(Index(name, value, tabs->count()));
    // The number must lie within the spin box's own minimum and maximum.
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        const auto number =
            fp::ParseWholeNumberIn<int>(value.toStdString(), spin->minimum(), spin->maximum());
        if (!number) Refuse(name, value);
        return spin->setValue(*number);
    }
    if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        const auto number =
            fp::ParseWholeNumberIn<int>(value.toStdString(), slider->minimum(), slider->maximum());
        if (!number) Refuse(name, value);
        return slider->setValue(*number);
    }
    if (auto* group = qobject_cast<QGroupBox*>(control);
        group && !group->findChildren<QRadioButton*>().isEmpty())
        return SetRadioGroup(group, name, value);
    if (auto* selector = qobject_cast<fp::ops::TDateTimeSelector*>(control))
        return SetDateTime(selector, name, value);
    if (IsValueButton(control))
        return static_cast<QAbstractButton*>(control)->setChecked(Flag(name, value));
    // Any other widget is refused, including a grid addressed without a cell and a group box
    // without radio buttons.
    Refuse(name, value);
}

QString CellValue(const QTableWidget* grid, int row, int column) {
    // A cell with a check state reads as "1" or "0"; any other cell gives its text.
    if (const QTableWidgetItem* item = grid->item(row, column);
        item && item->data(Qt::CheckStateRole).isValid())
        return item->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    return CellText(grid, row, column);
}

void SetCellValue(QTableWidget* grid, int row, int column, const QString& value) {
    // A tick cell takes 0 or 1, as a check box does.
    if (QTableWidgetItem* item = grid->item(row, column);
        item && item->data(Qt::CheckStateRole).isValid())
        return item->setCheckState(Flag(grid->objectName(), value) ? Qt::Checked : Qt::Unchecked);
    SetCellText(grid, row, column, value);
}

std::vector<NamedValue> InSettingOrder(QWidget* root, std::vector<NamedValue> values) {
    const auto tier = [root](const NamedValue& value) {
        // Item and cell keys go last, after the plain values of their controls.
        if (value.key.contains(QLatin1Char('.')) || value.key.contains(QLatin1Char('['))) return 2;
        const QWidget* control = FindControl(root, value.key);
        const auto kind = control ? KindOf(control) : std::nullopt;
        // Selections and ticks come first (tier 0). Everything else is tier 1, including names
        // with no control, which fail later when they are set.
        return kind == ValueKind::Index || kind == ValueKind::Checked ? 0 : 1;
    };
    // Each value's tier looked up once: finding its control walks the page.
    std::vector<std::pair<int, NamedValue>> tiered;
    tiered.reserve(values.size());
    for (NamedValue& value : values) tiered.emplace_back(tier(value), std::move(value));
    // The sort is stable, so order within a tier is kept. Example: "Path", "Action", "List.0"
    // becomes "Action", "Path", "List.0" when Action is a combo and Path a line edit.
    std::stable_sort(tiered.begin(), tiered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NamedValue> ordered;
    ordered.reserve(tiered.size());
    for (auto& [t, value] : tiered) ordered.push_back(std::move(value));
    return ordered;
}

std::vector<NamedValue> NamedValues(const QWidget* control) {
    const QString name = control->objectName();
    std::vector<NamedValue> values;
    if (const auto* grid = qobject_cast<const QTableWidget*>(control)) {
        const int firstRow = FirstRow(grid);
        const int firstColumn = FirstColumn(grid);
        // Keys include the header offset, so SetCell maps them back. Example: with both headers
        // shown, cell (0,0) is written as "Grid[1,1]".
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                values.push_back(
                    {QStringLiteral("%1[%2,%3]").arg(name).arg(r + firstRow).arg(c + firstColumn),
                     CellValue(grid, r, c)});
        return values;
    }
    // A check list gives its current row under the plain name first, then one "name.k" entry for
    // each item's tick.
    values.push_back({name, ValueText(control)});
    if (const auto* list = qobject_cast<const QListWidget*>(control); list && IsCheckList(list)) {
        for (int i = 0; i < list->count(); ++i)
            values.push_back({QStringLiteral("%1.%2").arg(name).arg(i),
                              list->item(i)->checkState() == Qt::Checked ? QStringLiteral("1")
                                                                         : QStringLiteral("0")});
    }
    return values;
}

void SetNamedValue(QWidget* root, const QString& key, const QString& value) {
    const Target target = ParseTarget(key);
    QWidget* control = FindControl(root, target.name);
    if (!control)
        throw ControlValueError(QStringLiteral("nie ma kontrolki \"%1\"").arg(target.name));

    // A non-negative row occurs only for the cell form, so the control must be a grid.
    if (target.row >= 0) {
        auto* grid = qobject_cast<QTableWidget*>(control);
        if (!grid)
            throw ControlValueError(QStringLiteral("\"%1\" nie jest tabelą").arg(target.name));
        return SetCell(grid, target, value);
    }
    if (target.item >= 0) {
        auto* list = qobject_cast<QListWidget*>(control);
        QListWidgetItem* item =
            list && target.item < list->count() ? list->item(target.item) : nullptr;
        if (!item || !item->data(Qt::CheckStateRole).isValid())
            throw ControlValueError(QStringLiteral("lista \"%1\" nie ma pola wyboru %2")
                                        .arg(target.name)
                                        .arg(target.item));
        return item->setCheckState(Flag(target.name, value) ? Qt::Checked : Qt::Unchecked);
    }
    SetValueText(control, value);
}

void SetControlValue(QWidget* root, const QString& assignment) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    // A missing '=' or an empty name is refused. Splitting is at the first '=', so "Animation=a=b"
    // sets "a=b", and the value may be empty.
    if (equals <= 0)
        throw ControlValueError(
            QStringLiteral("oczekiwano NAZWA=WARTOŚĆ zamiast \"%1\"").arg(assignment));
    SetNamedValue(root, assignment.left(equals), assignment.mid(equals + 1));
}

}  // namespace fpservice
