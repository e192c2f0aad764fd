#include "operations/page_controls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>

#include "core/whole_number.h"
#include "operations/datetime/datetime_selector.h"
#include "shell/grid_cells.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// A damaged file must not grow a grid without end.
constexpr int kMostGridRows = 10000;

std::string MemoText(const QString& text) {
    return To1250(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

QString MemoText(const std::string& text) {
    return From1250(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool IsValueButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isCheckable() && !qobject_cast<const QPushButton*>(widget);
}

// Output views (read-only memos and edits) show replies; they are no inputs.
bool ReadOnly(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->isReadOnly();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->isReadOnly();
    if (const auto* memo = qobject_cast<const QTextEdit*>(widget)) return memo->isReadOnly();
    return false;
}

// True for the controls that hold a value; their inner widgets are theirs.
bool IsValueControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTableWidget*>(widget) || qobject_cast<const QListWidget*>(widget) ||
           qobject_cast<const fp::ops::TDateTimeSelector*>(widget) || IsValueButton(widget);
}

bool IsLeaf(const QWidget* widget) {
    return IsValueControl(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLabel*>(widget) ||
           widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

fp::ControlState Capture(QWidget* widget) {
    fp::ControlState state;
    state.name = widget->objectName().toStdString();
    state.className = widget->metaObject()->className();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        state.text = To1250(edit->text());
        state.secret = edit->echoMode() != QLineEdit::Normal;
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        state.text = MemoText(memo->toPlainText());
        // A certificate or key: kept as a password is.
        state.secret = memo->property("secret").toBool();
    } else if (auto* memo = qobject_cast<QTextEdit*>(widget)) {
        state.text = MemoText(memo->toPlainText());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        state.kind = fp::ControlKind::DropDown;
        state.index = combo->currentIndex();
        state.style = combo->isEditable() ? 0 : 2;
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        state.value = std::to_string(spin->value());
    } else if (auto* selector = qobject_cast<fp::ops::TDateTimeSelector*>(widget)) {
        state.value = QString::number(selector->DateTime(), 'g', 17).toStdString();
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        state.index = list->currentRow();
    } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        state.kind = fp::ControlKind::Grid;
        // A grid holding a secret the packet carries: the step asks for it at replay.
        state.secret = grid->property("secretInput").toBool();
        fp::GridState cells{.columns = grid->columnCount(), .rows = grid->rowCount()};
        cells.cells.assign(static_cast<std::size_t>(cells.columns),
                           std::vector<std::string>(static_cast<std::size_t>(cells.rows)));
        for (int c = 0; c < cells.columns; ++c)
            for (int r = 0; r < cells.rows; ++r)
                cells.cells[std::size_t(c)][std::size_t(r)] = To1250(CellText(grid, r, c));
        state.grid = std::move(cells);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        state.checked = button->isChecked();
    }
    return state;
}

void Visit(QWidget* parent, std::vector<fp::SequenceControl>& out) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!IsLeaf(child)) {
            Visit(child, out);
            continue;
        }
        if (child->objectName().isEmpty() || !IsValueControl(child) || ReadOnly(child)) continue;
        out.push_back(fp::DescribeControl(Capture(child)));
    }
}

QWidget* FindByName(QWidget* parent, const QString& name) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == name) return child;
        if (QWidget* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

std::optional<int> Number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return fp::ParseWholeNumber<int>(
        *text, {.sign = fp::WholeNumberRules::Sign::PlusOrMinus, .trimBlanks = true});
}

void RestoreGrid(QTableWidget* grid, const fp::GridState& state) {
    grid->setRowCount(std::clamp(state.rows, 0, kMostGridRows));
    const int columns = std::min(state.columns, grid->columnCount());
    for (int c = 0; c < columns; ++c) {
        const auto& column = state.cells[std::size_t(c)];
        for (int r = 0; r < grid->rowCount() && r < int(column.size()); ++r)
            SetCellText(grid, r, c, From1250(column[std::size_t(r)]));
    }
}

void Restore(QWidget* widget, const fp::ControlState& state) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (state.text) edit->setText(From1250(*state.text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        if (state.text) memo->setPlainText(MemoText(*state.text));
    } else if (auto* memo = qobject_cast<QTextEdit*>(widget)) {
        if (state.text) memo->setPlainText(MemoText(*state.text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (state.index && *state.index >= -1 && *state.index < combo->count())
            combo->setCurrentIndex(*state.index);
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        if (auto value = Number(state.value)) spin->setValue(*value);
    } else if (auto* selector = qobject_cast<fp::ops::TDateTimeSelector*>(widget)) {
        if (!state.value) return;
        bool ok = false;
        const double days = QString::fromStdString(*state.value).toDouble(&ok);
        if (!ok) return;
        if (days < 0) {
            if (selector->CanBeEmpty()) selector->ClearDateTime();
        } else {
            selector->SetDateTime(days);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (state.index && *state.index >= -1 && *state.index < list->count())
            list->setCurrentRow(*state.index);
    } else if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        if (state.grid) RestoreGrid(grid, *state.grid);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (state.checked && IsValueButton(button)) button->setChecked(*state.checked);
    }
}

}  // namespace

std::vector<fp::SequenceControl> CapturePage(QWidget* page) {
    std::vector<fp::SequenceControl> out;
    if (page) Visit(page, out);
    return out;
}

void RestorePage(QWidget* page, int tag, const std::vector<fp::SequenceControl>& controls) {
    if (!page) return;
    for (const fp::SequenceControl& control : controls) {
        QWidget* widget = FindByName(page, QString::fromStdString(control.name));
        if (!widget) {
            const std::string renamed = fp::RenamedControl(control.name, tag);
            if (!renamed.empty()) widget = FindByName(page, QString::fromStdString(renamed));
        }
        if (!widget || !IsValueControl(widget)) continue;
        Restore(widget, fp::ReadControlState(control));
    }
}

}  // namespace fpservice
