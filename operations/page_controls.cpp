/*
 * Records the value of each input control of an operation page as a described sequence control,
 * and puts recorded values back onto a page. CapturePage walks InputControls and turns each widget
 * into an fp::ControlState that fp::DescribeControl describes. Text goes through code page 1250,
 * memos with CRLF breaks, dates as day counts, and grids column by column. RestorePage looks each
 * control up by name (falling back to the page tag's rename), reads its state back and sets only
 * the fields that state carries. A ControlValueError from any setter is swallowed, so one bad
 * value never stops the remaining controls.
 */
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
#include <functional>

#include "core/whole_number.h"
#include "operations/frames/base/control_codec.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// A damaged file must not grow a grid without end.
constexpr int kMostGridRows = 10000;

// Memo line breaks are stored as CRLF and the text is converted to code page 1250, so "a\nb" is
// kept as "a\r\nb".
std::string MemoText(const QString& text) {
    return To1250(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// Reverses the memo form: converts from code page 1250, then turns each CRLF back into a single
// line break.
QString MemoText(const std::string& text) {
    return From1250(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

fp::ControlState Capture(QWidget* widget) {
    fp::ControlState state;
    state.name = widget->objectName().toStdString();
    // A description's class is one word: a namespace would end the header line early and
    // lose every value below it.
    const std::string_view className = widget->metaObject()->className();
    // rfind gives npos when there is no colon, and npos + 1 wraps to 0, so a plain name is kept
    // whole while "ns::Box" is cut to "Box".
    state.className = className.substr(className.rfind(':') + 1);
    state.secret = IsSecret(widget);
    const QString text = ValueText(widget);
    switch (*KindOf(widget)) {
        case ValueKind::Text: state.text = To1250(text); break;
        case ValueKind::Memo: state.text = MemoText(text); break;
        case ValueKind::Index:
            state.index = text.toInt();
            if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                state.kind = fp::ControlKind::DropDown;
                // An editable combo is recorded with style 0 and a fixed-list combo with style 2.
                state.style = combo->isEditable() ? 0 : 2;
            }
            break;
        case ValueKind::Number: state.value = text.toStdString(); break;
        // An empty date is recorded as "-1"; Restore turns any negative day count back into empty
        // text.
        case ValueKind::DateTime: state.value = text.isEmpty() ? "-1" : text.toStdString(); break;
        case ValueKind::Checked: state.checked = text == QLatin1String("1"); break;
        case ValueKind::Grid: {
            auto* grid = static_cast<QTableWidget*>(widget);
            state.kind = fp::ControlKind::Grid;
            fp::GridState cells{.columns = grid->columnCount(), .rows = grid->rowCount()};
            // Cells are held column first: cells[column][row], each column sized to the row count.
            cells.cells.assign(static_cast<std::size_t>(cells.columns),
                               std::vector<std::string>(static_cast<std::size_t>(cells.rows)));
            for (int c = 0; c < cells.columns; ++c)
                for (int r = 0; r < cells.rows; ++r)
                    cells.cells[std::size_t(c)][std::size_t(r)] = To1250(CellValue(grid, r, c));
            state.grid = std::move(cells);
            break;
        }
    }
    // For a list widget, the text of every named value except the list's own entry is joined into
    // ticks, one character per item, and empty ticks are not recorded.
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        std::string ticks;
        for (const NamedValue& item : NamedValues(list))
            if (item.key != list->objectName()) ticks += item.text.toStdString();
        if (!ticks.empty()) state.ticks = ticks;
    }
    return state;
}

// Absent text gives nullopt; otherwise the text is parsed as a signed whole number with
// surrounding blanks trimmed.
std::optional<int> Number(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return fp::ParseWholeNumber<int>(
        *text, {.sign = fp::WholeNumberRules::Sign::PlusOrMinus, .trimBlanks = true});
}

// A value the control cannot take is passed over, as a control the page no longer has is.
void PassOver(const std::function<void()>& set) {
    try {
        set();
    } catch (const ControlValueError&) {
    }
}

void RestoreGrid(QTableWidget* grid, const fp::GridState& state) {
    // The recorded row count is clamped to 0..kMostGridRows, but columns are never added: only
    // columns the grid already has are filled.
    grid->setRowCount(std::clamp(state.rows, 0, kMostGridRows));
    const int columns = std::min(state.columns, grid->columnCount());
    for (int c = 0; c < columns; ++c) {
        const auto& column = state.cells[std::size_t(c)];
        // A cell is set only if both the grid and the recorded column reach that row; cells past
        // either end keep what they have.
        for (int r = 0; r < grid->rowCount() && r < int(column.size()); ++r)
            PassOver([&] { SetCellValue(grid, r, c, From1250(column[std::size_t(r)])); });
    }
}

void Restore(QWidget* page, QWidget* widget, const fp::ControlState& state) {
    const auto set = [widget](const QString& text) {
        PassOver([&] { SetValueText(widget, text); });
    };
    // KindOf is dereferenced here because RestorePage skips any widget without a kind.
    switch (*KindOf(widget)) {
        case ValueKind::Text:
            if (state.text) set(From1250(*state.text));
            break;
        case ValueKind::Memo:
            if (state.text) set(MemoText(*state.text));
            break;
        case ValueKind::Index:
            if (state.index) set(QString::number(*state.index));
            break;
        case ValueKind::Number:
            if (auto value = Number(state.value)) set(QString::number(*value));
            break;
        case ValueKind::DateTime: {
            if (!state.value) return;
            bool ok = false;
            const double days = QString::fromStdString(*state.value).toDouble(&ok);
            // The value is a day count; precision 17 with 'g' keeps every digit of the double, and
            // a negative count (the "-1" of an empty date) clears the control.
            if (ok) set(days < 0 ? QString() : QString::number(days, 'g', 17));
            break;
        }
        case ValueKind::Checked:
            if (state.checked) set(*state.checked ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case ValueKind::Grid:
            if (state.grid) RestoreGrid(static_cast<QTableWidget*>(widget), *state.grid);
            break;
    }
    // Tick character i goes to the named value "<list name>.i", so ticks "10" on list "L" set
    // "L.0" to "1" and "L.1" to "0".
    if (state.ticks) {
        for (std::size_t i = 0; i < state.ticks->size(); ++i) {
            PassOver([&] {
                SetNamedValue(page, QStringLiteral("%1.%2").arg(widget->objectName()).arg(i),
                              QString(QLatin1Char((*state.ticks)[i])));
            });
        }
    }
}

}  // namespace

std::vector<fp::SequenceControl> CapturePage(QWidget* page) {
    std::vector<fp::SequenceControl> out;
    for (QWidget* control : InputControls(page))
        out.push_back(fp::DescribeControl(Capture(control)));
    return out;
}

void RestorePage(QWidget* page, int tag, const std::vector<fp::SequenceControl>& controls) {
    if (!page) return;
    for (const fp::SequenceControl& control : controls) {
        QWidget* widget = FindControl(page, QString::fromStdString(control.name));
        if (!widget) {
            // When the recorded name is not on the page, fp::RenamedControl may map it, for this
            // page tag, to the name the page now uses; an empty result means there is no rename.
            const std::string renamed = fp::RenamedControl(control.name, tag);
            if (!renamed.empty()) widget = FindControl(page, QString::fromStdString(renamed));
        }
        // Missing controls and controls with no value kind are skipped, which keeps the
        // dereference of KindOf in Restore valid.
        if (!widget || !KindOf(widget)) continue;
        Restore(page, widget, fp::ReadControlState(control));
    }
}

}  // namespace fpservice
