/*
 * Holds the selector's value only as the texts of six boxed labels, of which the data type shows
 * the date three, the time three or all six. DateTime parses the visible texts back into a day
 * count, and SetDateTime writes them through WriteField, which emits changed once per written
 * field. ShowPicker opens a modal TDateTimeForm whose chosen signals write straight into the
 * fields, then keeps the form's value on acceptance or restores the earlier one. AdjustSize scales
 * each field's design width by the ratio of the actual width to NaturalWidth and runs on every
 * resize and type change. A left click released on a field, or an opening key, starts the picker.
 */
#include "operations/datetime/datetime_selector.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "operations/datetime/datetime_form.h"
#include "operations/datetime/datetime_value.h"
#include "operations/datetime/picker_geometry.h"

namespace fp::ops {

namespace {

// Design widths of the fields; the whole selector is as wide as their sum at its natural width.
constexpr int kYearWidth = 49;
constexpr int kFieldWidth = 33;
// Between the date and the time fields of a date-and-time selector.
constexpr int kTimeGap = 4;

}  // namespace

// Sums of the design widths less one pixel per overlap: date 49 + 33 + 33 − 2 = 113, time 3 × 33 −
// 2 = 97, date and time 113 + 4 + 97 = 214.
int TDateTimeSelector::NaturalWidth(TDataType type) {
    switch (type) {
        case dtTime: return 97;
        case dtDateTime: return 214;
        default: return 113;
    }
}

TDateTimeSelector::TDateTimeSelector(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Indexed by Field, so the order must follow the enum from Year to Second.
    const char* kNames[] = {"YearPanel", "MonthPanel",  "DayPanel",
                            "HourPanel", "MinutePanel", "SecondPanel"};
    for (int f = Year; f <= Second; ++f) {
        auto* field = new QLabel(this);
        field->setObjectName(QLatin1String(kNames[f]));
        // Neighbours overlap by one pixel, so each border between two fields is one line.
        field->setFrameStyle(QFrame::Box | QFrame::Plain);
        field->setLineWidth(1);
        field->setAlignment(Qt::AlignCenter);
        field->setAutoFillBackground(true);
        field->installEventFilter(this);
        // The type starts as dtDate, so only the three date fields show at first.
        field->setVisible(HasField(static_cast<Field>(f)));
        fields_[f] = field;
    }
    // Reached with Tab; Space, Enter or Alt+Down open the picker as a click does.
    setFocusPolicy(Qt::StrongFocus);
    // At the date's natural width the scale factor in AdjustSize is 1, and the explicit AdjustSize
    // call places the fields for this width right away.
    resize(NaturalWidth(dtDate), kDefaultHeight);
    Recolour();
    AdjustSize();
    SetDateTime(kDefaultDateTime);
}

// Relies on the enum order: Year, Month and Day sort below Hour, Minute and Second.
bool TDateTimeSelector::HasField(Field field) const {
    switch (type_) {
        case dtDate: return field <= Day;
        case dtTime: return field >= Hour;
        default: return true;
    }
}

void TDateTimeSelector::SetDataType(TDataType type) {
    if (type == type_) return;
    // Compared with the old type's natural width. A selector of any other width keeps its width,
    // and AdjustSize then scales the new fields to it.
    const bool natural = width() == NaturalWidth(type_);
    // Read before the fields are cleared, because the value exists only in their texts. Switching
    // a time of 12:00 (0.5) to a date gives day 0, 1899-12-30; switching a date to a time gives
    // 00:00:00.
    const double value = DateTime();
    for (QLabel* field : fields_) field->clear();
    type_ = type;
    for (int f = Year; f <= Second; ++f) fields_[f]->setVisible(HasField(static_cast<Field>(f)));
    if (natural) {
        // A fixed width would hold the old natural width against a plain resize.
        if (minimumWidth() == maximumWidth()) {
            setFixedWidth(NaturalWidth(type));
        } else {
            resize(NaturalWidth(type), height());
        }
    }
    // sizeHint depends on type_, so layouts must query it again.
    updateGeometry();
    Recolour();
    AdjustSize();
    SetDateTime(value);
}

double TDateTimeSelector::DateTime() const {
    bool ok = true;
    // An empty or non-numeric text fails toInt and clears ok, so any blank field makes the whole
    // value -1.
    auto read = [&](Field field) {
        bool number = false;
        const int value = fields_[field]->text().toInt(&number);
        ok = ok && number;
        return value;
    };
    double date = 0;
    double time = 0;
    if (type_ != dtTime) {
        const int year = read(Year), month = read(Month), day = read(Day);
        if (!ok || !IsValidDate(year, month, day)) return kNoDateTime;
        date = EncodeDate(year, month, day);
    }
    if (type_ != dtDate) {
        const int hour = read(Hour), minute = read(Minute), second = read(Second);
        if (!ok || !IsValidTime(hour, minute, second)) return kNoDateTime;
        time = EncodeTime(hour, minute, second);
    }
    return ComposeDateTime(date, time);
}

void TDateTimeSelector::SetDateTime(double value) {
    // Only exactly -1 counts as empty; other negative values decode as dates before 1899-12-30.
    const bool empty = value == kNoDateTime;
    if (type_ != dtTime) {
        const DateParts date = empty ? DateParts{} : DecodeDate(value);
        WriteField(Year, date.year);
        WriteField(Month, date.month);
        WriteField(Day, date.day);
    }
    if (type_ != dtDate) {
        // Empty time parts must be -1, because 0 is a real hour, minute or second; empty date
        // parts can stay 0, since no date part is 0.
        const TimeParts time = empty ? TimeParts{-1, -1, -1, 0} : DecodeTime(value);
        WriteField(Hour, time.hour);
        WriteField(Minute, time.minute);
        WriteField(Second, time.second);
    }
}

void TDateTimeSelector::ClearDateTime() {
    SetDateTime(kNoDateTime);
}

void TDateTimeSelector::WriteField(Field field, int value) {
    // Hidden fields are never written and never emit changed.
    if (!HasField(field)) return;
    const bool shown = field <= Day ? value > 0 : value >= 0;
    // The year pads to four digits and the others to two: 5 gives "05", year 16 gives "0016".
    fields_[field]->setText(
        shown ? QStringLiteral("%1").arg(value, field == Year ? 4 : 2, 10, QLatin1Char('0'))
              : QString());
    emit changed();
}

QColor TDateTimeSelector::Color() const {
    // Reads the first visible field; SetColor gives every visible field the same colour.
    return fields_[type_ == dtTime ? Hour : Year]->palette().color(QPalette::Window);
}

void TDateTimeSelector::SetColor(const QColor& color) {
    // Recolour later overwrites every field's Window colour, so a colour set here lasts only until
    // the next type or enabled change.
    for (int f = Year; f <= Second; ++f) {
        if (!HasField(static_cast<Field>(f))) continue;
        QPalette colours = fields_[f]->palette();
        colours.setColor(QPalette::Window, color);
        fields_[f]->setPalette(colours);
    }
}

void TDateTimeSelector::Recolour() {
    const QPalette& own = palette();
    const bool enabled = isEnabled();
    // Both colours come from the Active group of the frame's own palette; when disabled, the
    // background is Midlight and the text takes the Disabled text colour.
    const QColor back = own.color(QPalette::Active, enabled ? QPalette::Base : QPalette::Midlight);
    const QColor text = enabled ? own.color(QPalette::Active, QPalette::Text)
                                : own.color(QPalette::Disabled, QPalette::Text);
    for (QLabel* field : fields_) {
        QPalette colours = field->palette();
        colours.setColor(QPalette::Window, back);
        colours.setColor(QPalette::WindowText, text);
        field->setPalette(colours);
    }
}

void TDateTimeSelector::AdjustSize() {
    const int height = this->height();
    // Places a field and gives its right edge; the next field starts one pixel left of it.
    auto place = [&](Field field, int left, int design, double factor, bool last) {
        // Only the last field of a group is clamped to the right edge. At width 226 for a date the
        // factor is 2: year 98, month from 97 to 163, day from 162 with min(66, 64) = 64, ending
        // at 226.
        int width = RoundHalfEven(design * factor);
        if (last) width = std::min(width, this->width() - left);
        width = std::max(width, 0);
        fields_[field]->setGeometry(left, 0, width, height);
        return left + width;
    };
    const double factor = static_cast<double>(width()) / NaturalWidth(type_);
    int right = 0;
    if (type_ != dtTime) {
        right = place(Year, 0, kYearWidth, factor, false);
        right = place(Month, right - 1, kFieldWidth, factor, false);
        right = place(Day, right - 1, kFieldWidth, factor, true);
    }
    if (type_ != dtDate) {
        // The time group starts at 0 on its own, or 4 pixels past the day's right edge with no
        // overlap; neither the gap nor the one-pixel overlaps are scaled.
        right = place(Hour, type_ == dtTime ? 0 : right + kTimeGap, kFieldWidth, factor, false);
        right = place(Minute, right - 1, kFieldWidth, factor, false);
        place(Second, right - 1, kFieldWidth, factor, true);
    }
}

void TDateTimeSelector::ShowPicker() {
    // exec runs a nested event loop in which the selector or the form may be destroyed, so both
    // are held by QPointer and checked afterwards.
    QPointer<TDateTimeSelector> self(this);
    const double before = DateTime();
    // Parented to the selector, so it is destroyed with it if not before.
    QPointer<TDateTimeForm> form = new TDateTimeForm(this);
    form->ShowClearButton(canBeEmpty_);
    form->ShowTextPanel(false);
    form->SetPickerType(type_);
    // Every choice shows in the fields at once.
    connect(form, &TDateTimeForm::yearChosen, this, [this](int v) { WriteField(Year, v); });
    connect(form, &TDateTimeForm::monthChosen, this, [this](int v) { WriteField(Month, v); });
    connect(form, &TDateTimeForm::dayChosen, this, [this](int v) { WriteField(Day, v); });
    connect(form, &TDateTimeForm::hourChosen, this, [this](int v) { WriteField(Hour, v); });
    connect(form, &TDateTimeForm::minuteChosen, this, [this](int v) { WriteField(Minute, v); });
    connect(form, &TDateTimeForm::secondChosen, this, [this](int v) { WriteField(Second, v); });
    form->SetPickerValue(before);

    const QScreen* screen = window()->screen();
    // The selector's own rectangle in screen coordinates, which PlacePopup expects as the anchor.
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    form->move(PlacePopup(anchor, form->size(), screen->availableGeometry()));

    const int result = form->exec();
    // If either object died during exec, nothing more may be read from it.
    if (!self || !form) return;
    const double chosen = form->PickerValue();
    const bool cleared = form->WasCleared();
    // Deleted only after its value and its cleared flag have been read.
    form->deleteLater();
    if (result == QDialog::Accepted) {
        SetDateTime(chosen);
    } else {
        // An abandoned choice must not cost the value the selector had.
        SetDateTime(cleared ? kNoDateTime : before);
    }
}

QSize TDateTimeSelector::sizeHint() const {
    return {NaturalWidth(type_), kDefaultHeight};
}

QSize TDateTimeSelector::minimumSizeHint() const {
    // Equal to sizeHint, so a layout never shrinks the selector below its natural width.
    return sizeHint();
}

void TDateTimeSelector::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    AdjustSize();
}

void TDateTimeSelector::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) Recolour();
}

void TDateTimeSelector::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
                       key == Qt::Key_F4 ||
                       (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    // Any key with Ctrl held, including Ctrl+Alt+Down, goes to the base class unhandled.
    if (!opens || event->modifiers() & Qt::ControlModifier) return QFrame::keyPressEvent(event);
    event->accept();
    ShowPicker();
}

void TDateTimeSelector::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    ShowFocus(true);
}

void TDateTimeSelector::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    ShowFocus(false);
}

void TDateTimeSelector::ShowFocus(bool focused) {
    // A heavier border marks the focus without touching the colours the frame chose.
    for (QLabel* field : fields_) field->setLineWidth(focused ? 2 : 1);
}

// Only a left-button release inside the field that received it opens the picker; a press dragged
// off the field and released elsewhere does not. Returning true keeps the release from the label.
bool TDateTimeSelector::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        std::find(fields_.begin(), fields_.end(), watched) != fields_.end()) {
        auto* field = static_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            field->rect().contains(mouse->position().toPoint())) {
            ShowPicker();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace fp::ops
