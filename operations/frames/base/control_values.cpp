/*
 * Applies one "NAME=VALUE" assignment to a widget below a root, or throws ControlValueError with a
 * message for the user. SetControlValue splits the assignment at its first '='. ParseTarget sorts
 * the key into a plain name, a check-list item or a grid cell. The first widget below the root
 * with that object name is chosen. A cell key goes to SetCell, an item key ticks a list item, and
 * any other key goes to SetControl, which picks a setter by widget type. Each setter checks the
 * value against what the control accepts before changing it, so a refused value leaves the control
 * as it was.
 */
#include "operations/frames/base/control_values.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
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
#include <limits>

#include "core/whole_number.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"
#include "shell/grid_cells.h"

namespace fpservice {

namespace {

// The parsed key. `item` and `row`/`column` stay -1 unless the key had the ".K" or "[ROW,COL]"
// form, which is how SetControlValue tells the three forms apart.
struct Target {
    QString name;
    int item = -1;  // check list item
    int row = -1;   // grid cell
    int column = -1;
};

// A whole number of a control's name or value; -1 when it is none or out of range.
int Whole(const QString& text, int low = 0, int high = std::numeric_limits<int>::max()) {
    return fp::ParseWholeNumberIn<int>(text.toStdString(), low, high).value_or(-1);
}

// Never returns, so callers such as Flag need no return after it; the message names the control
// and the rejected text.
[[noreturn]] void Refuse(const QString& name, const QString& value) {
    throw ControlValueError(
        QStringLiteral("kontrolka \"%1\" nie przyjmuje wartości \"%2\"").arg(name, value));
}

// The three patterns cannot match the same text, because \w excludes '[' and '.'; a key matching
// none of them leaves the name empty.
Target ParseTarget(const QString& text) {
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
    // Besides keys of no known form, such as "a[1,2]x", this catches a column or item number too
    // large for int, which Whole turns into -1, e.g. "Grid[1,99999999999]".
    if (target.name.isEmpty() || (text.contains(QLatin1Char('[')) && target.column < 0) ||
        (text.contains(QLatin1Char('.')) && target.item < 0))
        throw ControlValueError(QStringLiteral("nieprawidłowa nazwa kontrolki \"%1\"").arg(text));
    return target;
}

// With count 3, "0" to "2" are accepted and "3" is refused; a count of 0 refuses every value, so
// an empty combo or list takes nothing.
int Index(const QString& name, const QString& value, int count) {
    const int index = count > 0 ? Whole(value, 0, count - 1) : -1;
    if (index < 0) Refuse(name, value);
    return index;
}

// Only the exact texts "0" and "1" are accepted; "true", " 1" or "01" are refused.
bool Flag(const QString& name, const QString& value) {
    if (value == QLatin1String("0")) return false;
    if (value == QLatin1String("1")) return true;
    Refuse(name, value);
}

// The length is checked first. The validator gets a copy because validate() may rewrite its
// argument. Only Invalid is refused, so Intermediate input, such as a half-typed number, is
// accepted.
void SetEdit(QLineEdit* edit, const QString& name, const QString& value) {
    if (value.size() > edit->maxLength()) Refuse(name, value);
    if (const QValidator* validator = edit->validator()) {
        QString text = value;
        int position = 0;
        if (validator->validate(text, position) == QValidator::Invalid) Refuse(name, value);
    }
    edit->setText(value);
}

// A plain number is taken as the day count as it is, fraction included. Otherwise "YYYY-MM-DD",
// "HH:MM[:SS]" or both, joined by a space or 'T', are encoded. For example "HH:MM" alone gives
// only the time fraction on day 0. A negative result is refused.
void SetDateTime(fp::ops::TDateTimeSelector* selector, const QString& name, const QString& value) {
    if (value.isEmpty()) {
        if (!selector->CanBeEmpty()) Refuse(name, value);
        return selector->ClearDateTime();
    }
    bool number = false;
    double days = value.toDouble(&number);
    if (!number) {
        static const QRegularExpression form(QStringLiteral(
            "^(?:(\\d{4})-(\\d{2})-(\\d{2}))?[ T]?(?:(\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
        const auto m = form.match(value);
        const bool hasDate = m.hasMatch() && !m.captured(1).isEmpty();
        const bool hasTime = m.hasMatch() && !m.captured(4).isEmpty();
        if (!hasDate && !hasTime) Refuse(name, value);
        days = 0;
        if (hasDate) {
            // QDate rejects impossible parts, such as month 13 or day 31 of a 30-day month, and
            // the value is refused.
            const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            if (!date.isValid()) Refuse(name, value);
            days = fp::ops::EncodeDate(date.year(), date.month(), date.day());
        }
        if (hasTime) {
            const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (!time.isValid()) Refuse(name, value);
            days += fp::ops::EncodeTime(time.hour(), time.minute(), time.second());
        }
    }
    if (days < 0) Refuse(name, value);
    selector->SetDateTime(days);
}

// With both headers shown, "G[1,1]" is the grid's item (0,0) and "G[0,1]" gives row -1, so it is
// refused. With both hidden, "G[0,0]" is item (0,0).
void SetCell(QTableWidget* grid, const Target& target, const QString& value) {
    // A shown header is the grid's title row (column): data starts at 1.
    const int row = target.row - (grid->horizontalHeader()->isHidden() ? 0 : 1);
    const int column = target.column - (grid->verticalHeader()->isHidden() ? 0 : 1);
    if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount())
        throw ControlValueError(QStringLiteral("tabela \"%1\" nie ma komórki [%2,%3]")
                                    .arg(target.name)
                                    .arg(target.row)
                                    .arg(target.column));
    // A tick cell takes 0 or 1, as a check box does.
    if (const QTableWidgetItem* item = grid->item(row, column);
        item && item->data(Qt::CheckStateRole).isValid())
        return grid->item(row, column)
            ->setCheckState(Flag(target.name, value) ? Qt::Checked : Qt::Unchecked);
    SetCellText(grid, row, column, value);
}

// A radio group: the index of the button to choose, in the group's order.
void SetRadioGroup(QGroupBox* group, const QString& name, const QString& value) {
    // The index counts every radio button found below the group, in the order findChildren returns
    // them. A disabled button cannot be chosen.
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    const int index = Index(name, value, static_cast<int>(buttons.size()));
    if (!buttons[index]->isEnabled()) Refuse(name, value);
    buttons[index]->setChecked(true);
}

// The first matching cast wins. Memos take any text unchecked, and QTextEdit content is replaced
// as plain text. Checkable push buttons, group boxes without radio buttons and any other type fall
// through to Refuse.
void SetControl(QWidget* control, const QString& name, const QString& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return SetEdit(edit, name, value);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->setPlainText(value);
    if (auto* memo = qobject_cast<QTextEdit*>(control)) return memo->setPlainText(value);
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->setCurrentIndex(Index(name, value, combo->count()));
    if (auto* list = qobject_cast<QListWidget*>(control))
        return list->setCurrentRow(Index(name, value, list->count()));
    if (auto* tabs = qobject_cast<QTabWidget*>(control))
        return tabs->setCurrentIndex(Index(name, value, tabs->count()));
    // The control's own limits bound the parse, so an out-of-range number is refused instead of
    // being clamped by setValue.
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
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && button->isCheckable() && !qobject_cast<QPushButton*>(control))
        return button->setChecked(Flag(name, value));
    Refuse(name, value);
}

}  // namespace

// Only the first '=' splits, so "Note=a=b" sets Note to "a=b". A missing '=' or an empty name
// ("=5") is refused, while an empty value ("Name=") is passed on.
void SetControlValue(QWidget* root, const QString& assignment) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw ControlValueError(
            QStringLiteral("oczekiwano NAZWA=WARTOŚĆ zamiast \"%1\"").arg(assignment));
    const Target target = ParseTarget(assignment.left(equals));
    const QString value = assignment.mid(equals + 1);

    // findChildren searches all descendants, so object names must be unique below the root; with
    // duplicates only the first found is ever set.
    const QList<QWidget*> found = root->findChildren<QWidget*>(target.name);
    if (found.isEmpty())
        throw ControlValueError(QStringLiteral("nie ma kontrolki \"%1\"").arg(target.name));
    QWidget* control = found.front();

    // ParseTarget sets a row only for the "[ROW,COL]" form, so this picks out cell keys.
    if (target.row >= 0) {
        auto* grid = qobject_cast<QTableWidget*>(control);
        if (!grid)
            throw ControlValueError(QStringLiteral("\"%1\" nie jest tabelą").arg(target.name));
        return SetCell(grid, target, value);
    }
    // K must name an existing item of a QListWidget that carries check-state data; a non-list
    // control or K past the end is refused alike.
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
    SetControl(control, target.name, value);
}

}  // namespace fpservice
