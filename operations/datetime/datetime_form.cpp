/*
 * A frameless picker dialog that takes the user through tabs of push buttons for year, month, day,
 * hour, minute and second, keeping each part as an int that is -1 once cleared or emptied. Every
 * click goes through Choose, which records the part, emits its signal, refreshes the text panel
 * and moves to the next tab; the last part the type needs closes the dialog. switching_ marks tab
 * changes the code makes itself, so CalendarCurrentChanged lets them through, while a user's tab
 * change is refused until the choice is complete. done accepts only a complete choice, whatever
 * result it is asked for.
 */
#include "operations/datetime/datetime_form.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "operations/datetime/cell_page.h"
#include "operations/datetime/datetime_value.h"

namespace fp::ops {

namespace {

constexpr int kFormWidth = 440;
constexpr int kFormHeight = 300;
constexpr int kDataPanelHeight = 24;
constexpr int kFirstYear = 2016;
constexpr int kLastYear = 2050;
constexpr const char* kTag = "tag";

QString TwoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QStringList Numbers(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << TwoDigits(i);
    return list;
}

}  // namespace

TDateTimeForm::TDateTimeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("DateTimeForm"));
    // switching_ stays true for the whole construction, so tab changes while pages are built and
    // the type is set go unchecked; the rollback restores its old value at the end.
    QScopedValueRollback guard(switching_, true);

    auto* toolBar = new QFrame;
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    auto* tools = new QHBoxLayout(toolBar);
    tools->setContentsMargins(2, 2, 2, 2);
    auto tool = [&](const char* name, const QString& caption) {
        auto* button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setText(caption);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(56);
        tools->addWidget(button);
        return button;
    };
    ok_ = tool("OK", QStringLiteral("OK"));
    clear_ = tool("Clear", QStringLiteral("Wyzeruj"));
    setNow_ = tool("SetNow", QStringLiteral("Teraz"));
    QToolButton* setMin = tool("SetMin", QStringLiteral("Min"));
    QToolButton* setMax = tool("SetMax", QStringLiteral("Max"));
    tools->addStretch();
    connect(ok_, &QToolButton::clicked, this, &TDateTimeForm::OKClick);
    connect(clear_, &QToolButton::clicked, this, &TDateTimeForm::ClearClick);
    connect(setNow_, &QToolButton::clicked, this, &TDateTimeForm::SetNowClick);
    // Min and Max load the bounds into the picker like any other value.
    connect(setMin, &QToolButton::clicked, this, [this] { SetPickerValue(minimum_); });
    connect(setMax, &QToolButton::clicked, this, [this] { SetPickerValue(maximum_); });

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    dataPanel_ = new QLabel(QStringLiteral("DD-MM-RRRR"));
    dataPanel_->setObjectName(QStringLiteral("DataPanel"));
    dataPanel_->setAlignment(Qt::AlignCenter);
    dataPanel_->setFixedHeight(kDataPanelHeight);
    calendar_ = new QTabWidget;
    calendar_->setObjectName(QStringLiteral("Calendar"));
    auto* inside = new QVBoxLayout(panel);
    inside->setContentsMargins(2, 2, 2, 2);
    inside->setSpacing(0);
    inside->addWidget(dataPanel_);
    inside->addWidget(calendar_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(panel);
    setFixedSize(kFormWidth, kFormHeight);

    // How much the form grows or shrinks when ShowTextPanel toggles the panel.
    dataPanelHeight_ = kDataPanelHeight;
    // The bounds match the year buttons: 1 Jan 2016 at midnight up to 31 Dec 2050, 23:59:59.
    minimum_ = EncodeDate(kFirstYear, 1, 1);
    maximum_ = ComposeDateTime(EncodeDate(kLastYear, 12, 31), EncodeTime(23, 59, 59));
    BuildPages();
    // Connected only after the tabs exist, so adding them never reaches the handler.
    connect(calendar_, &QTabWidget::currentChanged, this, &TDateTimeForm::CalendarCurrentChanged);
    SetPickerType(kPickDateTime);
}

void TDateTimeForm::BuildPages() {
    const struct {
        const char* name;
        const char* caption;
    } kPages[] = {{"Years", "  Rok"},    {"Months", " Miesiąc"}, {"Days", " Dzień"},
                  {"Hours", " Godzina"}, {"Minutes", " Minuta"}, {"Seconds", " Sekunda"}};
    // Tabs are added in Page order, so a Page value is also its tab index; SetPickerType relies on
    // this when it calls setTabVisible.
    for (int i = 0; i < 6; ++i) {
        pages_[i] = new CellPage;
        pages_[i]->setObjectName(QLatin1String(kPages[i].name));
        calendar_->addTab(pages_[i], QString::fromUtf8(kPages[i].caption));
    }

    QStringList years;
    for (int year = kFirstYear; year <= kLastYear; ++year) years << QString::number(year);
    // 35 years (2016 to 2050) in 5 rows of 7, each button's tag being the year itself; this page
    // alone uses YearsGrid directly.
    BuildButtonPage(Years, 5, 7, kFirstYear, years);
    pages_[Years]->SetGrid(YearsGrid);
    // Month tags run from 1 to 12, in 4 rows of 3.
    BuildButtonPage(Months, 4, 3, 1,
                    QString::fromUtf8("Styczeń Luty Marzec Kwiecień Maj Czerwiec Lipiec Sierpień "
                                      "Wrzesień Październik Listopad Grudzień")
                        .split(QLatin1Char(' ')));
    // Hours 0 to 23 fill 4 rows of 6; minutes and seconds 0 to 59 fill 6 rows of 10.
    BuildButtonPage(Hours, 4, 6, 0, Numbers(24));
    BuildButtonPage(Minutes, 6, 10, 0, Numbers(60));
    BuildButtonPage(Seconds, 6, 10, 0, Numbers(60));
    BuildDaysPage();
}

void TDateTimeForm::BuildButtonPage(Page page, int rows, int columns, int firstTag,
                                    const QStringList& captions) {
    for (int i = 0; i < captions.size(); ++i) {
        // Button i sits at column i % columns, row i / columns; with 3 columns, month 5 (i = 4)
        // lands in column 1, row 1.
        pages_[page]->Place(MakeChoiceButton(page, firstTag + i, captions[i]), i % columns,
                            i / columns);
    }
    if (page == Years) return;
    // Every page has the years page's client size, hence its margins.
    pages_[page]->SetGrid([rows, columns](QSize client) {
        return ButtonPageGrid(client, YearsGrid(client).origin, rows, columns);
    });
}

void TDateTimeForm::BuildDaysPage() {
    // The controls of every month exist once; a month shows the first n day buttons.
    const char* kWeekdays[] = {"Pon.", "Wto.", "Śro.", "Czw.", "Pią.", "Sob.", "Nie."};
    for (int c = 0; c < 7; ++c) {
        auto* header = new QLabel(QString::fromUtf8(kWeekdays[c]));
        header->setAlignment(Qt::AlignCenter);
        header->setAutoFillBackground(true);
        header->setBackgroundRole(QPalette::Button);
        header->setForegroundRole(QPalette::ButtonText);
        dayHeaders_[c] = header;
        // Weekday headers fill row 0, each widened by 1 pixel.
        pages_[Days]->Place(header, c, 0, 1);
    }
    for (int day = 1; day <= 31; ++day) {
        dayButtons_[day - 1] = MakeChoiceButton(Days, day, QString::number(day));
        // Every day button starts in column 0, row 1; BuildDaysGrid moves each one to its real
        // cell.
        pages_[Days]->Place(dayButtons_[day - 1], 0, 1);
    }
    BuildDaysGrid();
}

QToolButton* TDateTimeForm::MakeChoiceButton(Page page, int tag, const QString& caption) {
    auto* button = new QToolButton;
    button->setText(caption);
    // The tag is the value the button stands for; MarkButton compares against it.
    button->setProperty(kTag, tag);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, page, tag] { Choose(page, tag); });
    return button;
}

void TDateTimeForm::MarkButton(Page page, int value) {
    // Only direct children are searched, which are the buttons Place parented; the one whose tag
    // equals `value` is checked, and -1 unchecks them all.
    for (auto* button : pages_[page]->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        button->setChecked(button->property(kTag).toInt() == value);
    }
}

void TDateTimeForm::Choose(Page page, int value) {
    // A click on the button already down would pop it up; the choice keeps it down.
    MarkButton(page, value);
    switch (page) {
        case Years:
            year_ = value;
            emit yearChosen(value);
            RefreshText();
            // The next page shows the month already held, if there is one.
            MarkButton(Months, month_);
            SwitchTo(Months);
            break;
        case Months:
            month_ = value;
            emit monthChosen(value);
            RefreshText();
            SwitchTo(Days);
            // Days is current by now, so CalendarChange rebuilds the grid for the new month; the
            // order of these two calls matters.
            CalendarChange();
            break;
        case Days:
            day_ = value;
            emit dayChosen(value);
            RefreshText();
            // Only a valid full date moves on or closes the dialog.
            if (!IsDateValid()) break;
            if (type_ == kPickDate) {
                done(Accepted);
            } else if (type_ == kPickDateTime) {
                MarkButton(Hours, hour_);
                SwitchTo(Hours);
            }
            break;
        case Hours:
            hour_ = value;
            emit hourChosen(value);
            RefreshText();
            MarkButton(Minutes, minute_);
            SwitchTo(Minutes);
            break;
        case Minutes:
            minute_ = value;
            emit minuteChosen(value);
            RefreshText();
            MarkButton(Seconds, second_);
            SwitchTo(Seconds);
            break;
        case Seconds:
            second_ = value;
            emit secondChosen(value);
            RefreshText();
            // Closes once the time is valid, and for a date-time picker only if the date is valid
            // too.
            if ((type_ == kPickTime || (type_ == kPickDateTime && IsDateValid())) &&
                IsTimeValid()) {
                done(Accepted);
            }
            break;
    }
}

void TDateTimeForm::SwitchTo(Page page) {
    QScopedValueRollback guard(switching_, true);
    calendar_->setCurrentWidget(pages_[page]);
    // shownPage_ keeps the tab the code chose; a refused user change goes back to it.
    shownPage_ = calendar_->currentIndex();
}

void TDateTimeForm::CalendarCurrentChanged(int index) {
    // Changes the code makes itself only update shownPage_.
    if (switching_) {
        shownPage_ = index;
        return;
    }
    // The user may leave a page only with a complete choice.
    if (!IsChoiceComplete()) {
        QScopedValueRollback guard(switching_, true);
        // Switches back under switching_, so this revert does not run the check again.
        calendar_->setCurrentIndex(shownPage_);
        return;
    }
    shownPage_ = index;
    CalendarChange();
}

void TDateTimeForm::CalendarChange() {
    // Only the date types, with Days on show, need the grid rebuilt.
    if (type_ == kPickTime || calendar_->currentWidget() != pages_[Days]) return;
    BuildDaysGrid();
    MarkButton(Days, day_);
}

void TDateTimeForm::BuildDaysGrid() {
    // An invalid year or month gives a default MonthGrid.
    const MonthGrid grid = IsValidDate(year_, month_, 1) ? MonthGridOf(year_, month_) : MonthGrid{};
    for (QLabel* header : dayHeaders_) header->setVisible(grid.days > 0);
    for (int day = 1; day <= 31; ++day) {
        QToolButton* button = dayButtons_[day - 1];
        button->setVisible(day <= grid.days);
        // grid.first is the column of day 1; with first 2, day 10 goes to cell 11, which is column
        // 4, row 2.
        const int cell = grid.first + day - 1;
        pages_[Days]->Move(button, cell % 7, cell / 7 + 1);
    }
    // The new grid is sized for this month's weeks; SetGrid relayouts the page, which puts the
    // Move calls above into effect.
    pages_[Days]->SetGrid([weeks = grid.weeks](QSize client) { return DaysGrid(client, weeks); });
}

void TDateTimeForm::SetPickerType(int type) {
    QScopedValueRollback guard(switching_, true);
    type_ = type;
    setNow_->setText(type == kPickDate ? QStringLiteral("Dzisiaj") : QStringLiteral("Teraz"));
    const bool date = type != kPickTime;
    const bool time = type != kPickDate;
    // The first page is shown before the others are hidden, so no hidden page stays current.
    for (Page page : {Years, Months, Days}) {
        if (date) calendar_->setTabVisible(page, true);
    }
    for (Page page : {Hours, Minutes, Seconds}) {
        if (time) calendar_->setTabVisible(page, true);
    }
    SwitchTo(date ? Years : Hours);
    // Then the tabs this type does not use are hidden.
    for (Page page : {Years, Months, Days}) calendar_->setTabVisible(page, date);
    for (Page page : {Hours, Minutes, Seconds}) calendar_->setTabVisible(page, time);
    RefreshText();
}

void TDateTimeForm::SetPickerValue(double value) {
    // kNoDateTime sets every part of the chosen type to -1.
    const bool empty = value == kNoDateTime;
    if (type_ != kPickTime) {
        const DateParts date = empty ? DateParts{-1, -1, -1} : DecodeDate(value);
        year_ = date.year;
        month_ = date.month;
        day_ = date.day;
        MarkButton(Years, year_);
        emit yearChosen(year_);
        MarkButton(Months, month_);
        emit monthChosen(month_);
        // A grid on show belongs to the old month.
        if (calendar_->currentWidget() == pages_[Days]) BuildDaysGrid();
        MarkButton(Days, day_);
        emit dayChosen(day_);
    }
    if (type_ != kPickDate) {
        const TimeParts time = empty ? TimeParts{-1, -1, -1, 0} : DecodeTime(value);
        hour_ = time.hour;
        minute_ = time.minute;
        second_ = time.second;
        // Only whole seconds are kept from a value that is loaded.
        msec_ = 0;
        MarkButton(Hours, hour_);
        emit hourChosen(hour_);
        MarkButton(Minutes, minute_);
        emit minuteChosen(minute_);
        MarkButton(Seconds, second_);
        emit secondChosen(second_);
    }
    RefreshText();
}

double TDateTimeForm::PickerValue() const {
    // Invalid parts turn into kNoDateTime.
    const double date = IsDateValid() ? EncodeDate(year_, month_, day_) : kNoDateTime;
    const double time = IsTimeValid() ? EncodeTime(hour_, minute_, second_, msec_) : kNoDateTime;
    switch (type_) {
        case kPickDate: return date;
        case kPickTime: return time;
        default:
            // A date-time needs both halves; if either is missing, the result is kNoDateTime.
            return date != kNoDateTime && time != kNoDateTime ? ComposeDateTime(date, time)
                                                              : kNoDateTime;
    }
}

void TDateTimeForm::ShowClearButton(bool visible) {
    clear_->setVisible(visible);
}

void TDateTimeForm::ShowTextPanel(bool visible) {
    // Does nothing when the panel already has the asked state, so each toggle changes the height
    // only once.
    if (visible == !dataPanel_->isHidden()) return;
    dataPanel_->setVisible(visible);
    setFixedHeight(height() + (visible ? dataPanelHeight_ : -dataPanelHeight_));
}

bool TDateTimeForm::IsDateValid() const {
    return IsValidDate(year_, month_, day_);
}

bool TDateTimeForm::IsTimeValid() const {
    return IsValidTime(hour_, minute_, second_, msec_);
}

bool TDateTimeForm::IsChoiceComplete() const {
    switch (type_) {
        case kPickDate: return IsDateValid();
        case kPickTime: return IsTimeValid();
        default: return IsDateValid() && IsTimeValid();
    }
}

void TDateTimeForm::RefreshText() {
    // A zero-padded number when the part is set (day 5 shows as 05), otherwise the placeholder
    // letters.
    auto part = [](int value, int width, bool shown, const char* placeholder) {
        return shown ? QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'))
                     : QString::fromLatin1(placeholder);
    };
    // A time part of 0 is midnight, not a missing part.
    const QString date = part(day_, 2, day_ > 0, "DD") + QLatin1Char('-') +
                         part(month_, 2, month_ > 0, "MM") + QLatin1Char('-') +
                         part(year_, 4, year_ > 0, "RRRR");
    const QString time = part(hour_, 2, hour_ >= 0, "GG") + QLatin1Char(':') +
                         part(minute_, 2, minute_ >= 0, "MM") + QLatin1Char(':') +
                         part(second_, 2, second_ >= 0, "SS");
    switch (type_) {
        case kPickDate: dataPanel_->setText(date); break;
        case kPickTime: dataPanel_->setText(time); break;
        default: dataPanel_->setText(date + QLatin1Char(' ') + time); break;
    }
    QPalette colours = dataPanel_->palette();
    // An incomplete choice is shown in dark red.
    colours.setColor(QPalette::WindowText,
                     IsChoiceComplete() ? palette().color(QPalette::Text) : QColor(128, 0, 0));
    dataPanel_->setPalette(colours);
    UpdateOk();
}

void TDateTimeForm::UpdateOk() {
    ok_->setEnabled(IsChoiceComplete());
}

void TDateTimeForm::OKClick() {
    done(Accepted);
}

void TDateTimeForm::ClearClick() {
    cleared_ = true;
    // Clear empties every part, whatever the type, then returns to the type's first page.
    year_ = month_ = day_ = hour_ = minute_ = second_ = -1;
    msec_ = 0;
    MarkButton(Years, -1);
    emit yearChosen(-1);
    MarkButton(Months, -1);
    emit monthChosen(-1);
    MarkButton(Days, -1);
    emit dayChosen(-1);
    MarkButton(Hours, -1);
    emit hourChosen(-1);
    MarkButton(Minutes, -1);
    emit minuteChosen(-1);
    MarkButton(Seconds, -1);
    emit secondChosen(-1);
    SwitchTo(type_ == kPickTime ? Hours : Years);
    RefreshText();
}

void TDateTimeForm::SetNowClick() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // Milliseconds of the current time are left out.
    SetPickerValue(ComposeDateTime(EncodeDate(date.year(), date.month(), date.day()),
                                   EncodeTime(time.hour(), time.minute(), time.second())));
}

void TDateTimeForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Escape goes through OKClick, so it accepts a complete choice and otherwise rejects (see
        // done).
        OKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDateTimeForm::done(int /*result*/) {
    // Whatever result is asked for, the dialog is accepted only with a complete choice; Choose,
    // OKClick and Escape all rely on this.
    QDialog::done(IsChoiceComplete() ? Accepted : Rejected);
}

}  // namespace fp::ops
