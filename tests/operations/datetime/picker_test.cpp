// The pop-up picker driven the way a user drives it: a click on a field opens it, clicks on
// its buttons and tabs choose, and the selector shows the outcome.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <set>

#include "operations/datetime/datetime_form.h"
#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"

namespace fp::ops {
namespace {

using Drive = std::function<void(TDateTimeForm&)>;

// Looks the tab widget up by object name. Callers dereference the result directly, so every form
// these tests drive must contain a "Calendar" child.
QTabWidget* Calendar(TDateTimeForm& form) {
    return form.findChild<QTabWidget*>(QStringLiteral("Calendar"));
}

// Gives the object name of the page the tab widget shows, such as "Years" or "Days". Tests compare
// it against the same names they pass to Page and Choice.
QString CurrentPage(TDateTimeForm& form) {
    return Calendar(form)->currentWidget()->objectName();
}

// Searches the whole form, not just the tab widget, so a page is found even while its tab is
// hidden.
QWidget* Page(TDateTimeForm& form, const char* name) {
    return form.findChild<QWidget*>(QLatin1String(name));
}

// Collects tab texts in tab order, skipping tabs that isTabVisible reports hidden. The result
// therefore shows which pages the data type uses: three for time, six for date and time. Texts
// keep their leading spaces, so expected lists must match them exactly.
QStringList ShownTabs(TDateTimeForm& form) {
    QTabWidget* tabs = Calendar(form);
    QStringList shown;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i)) shown << tabs->tabText(i);
    }
    return shown;
}

// Returns the first visible tool button on the page whose "tag" property equals tag, or nullptr
// when none matches. Hidden buttons are skipped, so unused slots such as days 29 to 31 in February
// 2021 cannot match. A button without a "tag" property reads as 0.
QToolButton* Choice(TDateTimeForm& form, const char* page, int tag) {
    for (auto* button : Page(form, page)->findChildren<QToolButton*>()) {
        if (!button->isHidden() && button->property("tag").toInt() == tag) return button;
    }
    return nullptr;
}

// A choice that is missing reads as unchecked instead of failing, so tests can check absence and
// state with one call.
bool Checked(TDateTimeForm& form, const char* page, int tag) {
    QToolButton* button = Choice(form, page, tag);
    return button && button->isChecked();
}

// The ASSERT on the current page makes every click also check that the picker moved to that page.
// Because this is a void helper, a failed ASSERT leaves only this helper, and the surrounding
// drive goes on.
void ClickChoice(TDateTimeForm& form, const char* page, int tag) {
    ASSERT_EQ(CurrentPage(form), page);
    QToolButton* button = Choice(form, page, tag);
    ASSERT_NE(button, nullptr) << page << " " << tag;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Finds a tool button by object name, such as "OK", "Clear", "SetNow", "SetMax" or "SetMin".
QToolButton* Tool(TDateTimeForm& form, const char* name) {
    return form.findChild<QToolButton*>(QLatin1String(name));
}

void ClickTool(TDateTimeForm& form, const char* name) {
    QToolButton* button = Tool(form, name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Clicks the centre of the tab's rectangle on the tab bar, the way a user would. Calling
// setCurrentIndex would bypass that path, and the form could not refuse the switch as
// TabsWaitForACompleteChoice expects.
void ClickTab(TDateTimeForm& form, const char* page) {
    QTabWidget* tabs = Calendar(form);
    QTabBar* bar = tabs->tabBar();
    const int index = tabs->indexOf(Page(form, page));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The month on the days page: the weekday column of each day and the number of week rows.
struct ShownMonth {
    // Holds the index of the header whose x equals the day button's x, or -1 when no header lines
    // up.
    std::vector<int> columns;  // by day, from the 1st
    // Counts the distinct y positions of the day buttons, which is the number of rows the month
    // takes.
    int weeks = 0;
};

// Takes each visible label on the Days page as a column header, keeps its x, and checks the seven
// header texts, Monday first. It then walks day tags 1, 2, 3 and so on until Choice finds none,
// mapping each button's x to a header index. For February 2021 this yields 28 columns from 0 to 6
// over 4 rows.
ShownMonth DaysShown(TDateTimeForm& form) {
    QWidget* page = Page(form, "Days");
    std::vector<int> headerX;
    QStringList headers;
    for (auto* label : page->findChildren<QLabel*>()) {
        if (label->isHidden()) continue;
        headerX.push_back(label->x());
        headers << label->text();
    }
    EXPECT_EQ(headers, QStringList({"Pon.", "Wto.", "Śro.", "Czw.", "Pią.", "Sob.", "Nie."}));
    ShownMonth month;
    std::set<int> rows;
    // The loop ends at the first day with no visible button, so the count equals the month's
    // length only if the days are numbered without gaps.
    for (int day = 1; QToolButton* button = Choice(form, "Days", day); ++day) {
        EXPECT_EQ(button->text(), QString::number(day));
        // Only an exact pixel match counts, so a day button that is not aligned with its weekday
        // header records -1.
        const auto column = std::find(headerX.begin(), headerX.end(), button->x());
        month.columns.push_back(column == headerX.end() ? -1 : int(column - headerX.begin()));
        rows.insert(button->y());
    }
    month.weeks = int(rows.size());
    return month;
}

// Hosts one selector in a shown window so it can take clicks and focus, and so mapToGlobal gives
// real screen positions for placement checks.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host owns the selector as its child, so resetting host in teardown also deletes the
        // selector.
        host = std::make_unique<QWidget>();
        host->setGeometry(50, 50, 400, 100);
        selector = new TDateTimeSelector(host.get());
        selector->move(20, 20);
        host->show();
    }

    QLabel* Field(const char* name) { return selector->findChild<QLabel*>(QLatin1String(name)); }

    // Reads the visible fields in order from year to second. The number of texts reveals the data
    // type: three for a date or a time, six for both.
    QStringList Texts() {
        QStringList texts;
        for (auto* name :
             {"YearPanel", "MonthPanel", "DayPanel", "HourPanel", "MinutePanel", "SecondPanel"}) {
            if (!Field(name)->isHidden()) texts << Field(name)->text();
        }
        return texts;
    }

    // Clicks the field; `drive` gets the picker once it is up and must close it.
    void Pick(const char* field, const Drive& drive) {
        PickWith([&] { QTest::mouseClick(Field(field), Qt::LeftButton); }, drive);
    }

    // As Pick, with `open` doing what brings the picker up.
    void PickWith(const std::function<void()>& open, const Drive& drive) {
        bool driven = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* form = qobject_cast<TDateTimeForm*>(QApplication::activeModalWidget());
            // Returns while the dialog exists but is not yet shown, so polling continues until it
            // is on screen.
            if (!form || !form->isVisible()) return;
            poll.stop();
            driven = true;
            // The form is a top-level window, so its geometry is in screen coordinates and can be
            // compared with mapToGlobal results.
            shown = form->geometry();
            drive(*form);
            // The form is rejected here so that open() returns; otherwise a drive that forgot to
            // close the picker would hang the test.
            if (form->isVisible()) {
                ADD_FAILURE() << "the picker is still open";
                form->done(QDialog::Rejected);
            }
        });
        poll.start();
        open();
        EXPECT_TRUE(driven) << "no picker came up";
    }

    std::unique_ptr<QWidget> host;
    TDateTimeSelector* selector = nullptr;
    // Keeps the form's geometry from the last PickWith call, read after the call returns.
    QRect shown;  // where the picker was
};

// Each choice advances the picker one page: the year click shows Months, the month click shows
// Days, and in date mode the day click closes it. So a whole date takes three clicks with no OK.
TEST_F(PickerTest, DateIsThreeClicks) {
    Pick("DayPanel", [&](TDateTimeForm& form) {
        EXPECT_EQ(ShownTabs(form), QStringList({"  Rok", " Miesiąc", " Dzień"}));
        EXPECT_EQ(Tool(form, "SetNow")->text(), "Dzisiaj");
        // Clear stays hidden because a new selector cannot be empty;
        // WyzerujEmptiesOnlyWithCanBeEmpty shows it once CanBeEmpty is set.
        EXPECT_TRUE(Tool(form, "Clear")->isHidden());
        EXPECT_TRUE(form.findChild<QLabel*>("DataPanel")->isHidden());
        // The new selector's value is in 2016, so that year comes up checked; the year buttons run
        // up to 2050 and stop there.
        EXPECT_TRUE(Checked(form, "Years", 2016));
        ASSERT_NE(Choice(form, "Years", 2050), nullptr);
        EXPECT_EQ(Choice(form, "Years", 2050)->text(), "2050");
        EXPECT_EQ(Choice(form, "Years", 2051), nullptr);

        ClickChoice(form, "Years", 2021);
        // The year is written to the selector's fields as soon as it is clicked, with month and
        // day still shown as 01, while the picker stays open.
        EXPECT_EQ(Texts(), QStringList({"2021", "01", "01"}));  // shown at once
        EXPECT_TRUE(Checked(form, "Months", 1));
        ASSERT_NE(Choice(form, "Months", 10), nullptr);
        EXPECT_EQ(Choice(form, "Months", 10)->text(), "Październik");
        ClickChoice(form, "Months", 2);
        // February 2021 starts in the first column and ends in the last one, filling exactly four
        // rows.
        const ShownMonth february = DaysShown(form);
        EXPECT_EQ(february.columns.size(), 28u);
        EXPECT_EQ(february.columns.front(), 0);
        EXPECT_EQ(february.columns.back(), 6);
        EXPECT_EQ(february.weeks, 4);
        EXPECT_TRUE(Checked(form, "Days", 1));
        ClickChoice(form, "Days", 15);
        // In date mode, picking the day completes the value and closes the picker.
        EXPECT_FALSE(form.isVisible());
    });
    // 44242 is the value whose fields read 2021, 02, 15, as the next check confirms.
    EXPECT_EQ(selector->DateTime(), 44242);
    EXPECT_EQ(Texts(), QStringList({"2021", "02", "15"}));
    // Below the selector, its left edges in line.
    EXPECT_EQ(shown.topLeft(), selector->mapToGlobal(QPoint(0, selector->height())));
}

// Tab from the line edit must give the selector focus, and each of Space, Return and Enter then
// opens the picker. The value is reset after each round so every key starts from the same state.
TEST_F(PickerTest, TabThenSpaceOrEnterOpensThePicker) {
    auto* edit = new QLineEdit(host.get());
    edit->move(20, 60);
    edit->show();
    for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        edit->setFocus();
        // setFocus only takes effect when the host is the active window, so this ASSERT checks the
        // test can run at all.
        ASSERT_EQ(host->focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_EQ(host->focusWidget(), selector) << "Tab does not reach the selector";
        PickWith([&] { QTest::keyClick(selector, Qt::Key(key)); },
                 [&](TDateTimeForm& form) {
                     ClickChoice(form, "Years", 2021);
                     ClickChoice(form, "Months", 3);
                     ClickChoice(form, "Days", 9);
                 });
        EXPECT_EQ(Texts(), QStringList({"2021", "03", "09"}));
        selector->SetDateTime(TDateTimeSelector::kDefaultDateTime);
    }
}

// In date and time mode the day click does not close the picker; it moves on to the hours, and
// only the seconds click closes it. The picker opens on Years even though the hour field was
// clicked.
TEST_F(PickerTest, DateAndTimeMovesOnToTheHours) {
    selector->SetDataType(TDateTimeSelector::dtDateTime);
    Pick("HourPanel", [&](TDateTimeForm& form) {
        EXPECT_EQ(ShownTabs(form),
                  QStringList({"  Rok", " Miesiąc", " Dzień", " Godzina", " Minuta", " Sekunda"}));
        EXPECT_EQ(Tool(form, "SetNow")->text(), "Teraz");
        EXPECT_EQ(CurrentPage(form), "Years");
        ClickChoice(form, "Years", 2024);
        ClickChoice(form, "Months", 2);
        const ShownMonth february = DaysShown(form);
        EXPECT_EQ(february.columns.size(), 29u);
        EXPECT_EQ(february.columns.front(), 3);  // a Thursday
        // February 2024 has 29 days from a Thursday, so it spills into a fifth row.
        EXPECT_EQ(february.weeks, 5);
        ClickChoice(form, "Days", 29);
        EXPECT_TRUE(form.isVisible());
        // The value had no time part, so hour 0 comes up checked.
        EXPECT_TRUE(Checked(form, "Hours", 0));
        ClickChoice(form, "Hours", 13);
        ClickChoice(form, "Minutes", 45);
        // Hours and minutes are written at once, and seconds still show 00 before they are picked.
        EXPECT_EQ(Texts(), QStringList({"2024", "02", "29", "13", "45", "00"}));
        ClickChoice(form, "Seconds", 30);
        EXPECT_FALSE(form.isVisible());
    });
    // 45351 reads back as 2024-02-29 in ValuesRoundTripPerType, and the chosen time is added to
    // it.
    EXPECT_EQ(selector->DateTime(), 45351 + EncodeTime(13, 45, 30));
}

// The selector sits 80 px above the bottom of the available area, which leaves too little room
// below. The picker therefore opens above the selector, with its bottom edge touching the
// selector's top, and stays inside the screen.
TEST_F(PickerTest, TimeNearTheScreenBottomOpensAbove) {
    const QRect screen = selector->screen()->availableGeometry();
    host->move(screen.left() + 10, screen.bottom() - 60);
    selector->SetDataType(TDateTimeSelector::dtTime);
    Pick("MinutePanel", [&](TDateTimeForm& form) {
        EXPECT_EQ(ShownTabs(form), QStringList({" Godzina", " Minuta", " Sekunda"}));
        // Opening from the minute field still starts on the Hours page, as the next ClickChoice
        // asserts. Only the minute of the time value is checked here.
        EXPECT_TRUE(Checked(form, "Minutes", 0));
        ClickChoice(form, "Hours", 23);
        ClickChoice(form, "Minutes", 59);
        ClickChoice(form, "Seconds", 59);
        EXPECT_FALSE(form.isVisible());
    });
    // In time mode the value has no date part, so it equals the encoded time alone.
    EXPECT_EQ(selector->DateTime(), EncodeTime(23, 59, 59));
    // QRect::bottom is one pixel short of top plus height, so adding 1 gives the first row below
    // the picker, which must be the selector's top.
    EXPECT_EQ(shown.bottom() + 1, selector->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_TRUE(screen.contains(shown));
}

// While the value is incomplete, tab clicks are refused in both directions: forward to an
// unvisited page and back to a page already chosen. Only a choice moves the page on, and OK stays
// disabled.
TEST_F(PickerTest, TabsWaitForACompleteChoice) {
    selector->SetCanBeEmpty(true);
    selector->ClearDateTime();
    Pick("YearPanel", [&](TDateTimeForm& form) {
        EXPECT_FALSE(Tool(form, "OK")->isEnabled());
        ClickTab(form, "Months");
        EXPECT_EQ(CurrentPage(form), "Years");
        ClickChoice(form, "Years", 2024);
        ClickTab(form, "Years");
        EXPECT_EQ(CurrentPage(form), "Months");
        ClickChoice(form, "Months", 2);
        ClickTab(form, "Months");
        EXPECT_EQ(CurrentPage(form), "Days");
        ClickChoice(form, "Days", 10);
    });
    // The ASSERT stops the test here, because the second part relies on a complete value.
    ASSERT_EQ(selector->DateTime(), EncodeDate(2024, 2, 10));

    // Complete, any tab may be chosen; the days tab shows the chosen month.
    Pick("YearPanel", [&](TDateTimeForm& form) {
        // With a complete value OK is enabled and any tab may be clicked.
        EXPECT_TRUE(Tool(form, "OK")->isEnabled());
        ClickTab(form, "Days");
        EXPECT_EQ(CurrentPage(form), "Days");
        // The Days page shows the stored month, February 2024, with day 10 checked.
        EXPECT_EQ(DaysShown(form).columns.size(), 29u);
        EXPECT_TRUE(Checked(form, "Days", 10));
        // A value set on the days page brings its own month.
        ClickTool(form, "SetMax");
        const ShownMonth december = DaysShown(form);
        EXPECT_EQ(december.columns.size(), 31u);
        EXPECT_EQ(december.columns.front(), 3);
        EXPECT_TRUE(Checked(form, "Days", 31));
        ClickTab(form, "Years");
        EXPECT_EQ(CurrentPage(form), "Years");
        // Escape on a complete value keeps what SetMax set; it does not restore the value the
        // picker opened with.
        QTest::keyClick(&form, Qt::Key_Escape);  // acts as "OK"
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(selector->DateTime(), EncodeDate(2050, 12, 31));
}

// Choosing February after January 31 gives a day that does not exist. The fields show the texts
// anyway, while DateTime reads kNoDateTime and OK is disabled. Escape from that state puts back
// the value the picker opened with.
TEST_F(PickerTest, AbandonedChoiceKeepsTheValueBefore) {
    selector->SetDateTime(EncodeDate(2024, 1, 31));
    Pick("MonthPanel", [&](TDateTimeForm& form) {
        ClickChoice(form, "Years", 2023);
        ClickChoice(form, "Months", 2);  // the 31st is no day of it
        EXPECT_EQ(Texts(), QStringList({"2023", "02", "31"}));
        EXPECT_EQ(selector->DateTime(), kNoDateTime);
        EXPECT_FALSE(Tool(form, "OK")->isEnabled());
        // The choice is incomplete, so the tab click is refused and the page stays on Days.
        ClickTab(form, "Years");
        EXPECT_EQ(CurrentPage(form), "Days");
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(selector->DateTime(), EncodeDate(2024, 1, 31));
    EXPECT_EQ(Texts(), QStringList({"2024", "01", "31"}));

    // An empty selector stays empty; closing the window is abandoning too.
    selector->ClearDateTime();
    // Only the year is chosen, so the month and day fields are blank, and closing the window
    // restores the empty value.
    Pick("YearPanel", [&](TDateTimeForm& form) {
        ClickChoice(form, "Years", 2030);
        EXPECT_EQ(Texts(), QStringList({"2030", "", ""}));
        form.close();
    });
    EXPECT_EQ(selector->DateTime(), kNoDateTime);
    EXPECT_EQ(Texts(), QStringList({"", "", ""}));
}

// Each case starts from a complete date and time, clears it with the Clear button, then ends in
// its own way. Closing at once, or leaving the time unchosen, keeps the value empty. SetMax or
// SetMin followed by OK stores that bound.
TEST_F(PickerTest, WyzerujEmptiesOnlyWithCanBeEmpty) {
    struct Case {
        const char* what;
        Drive afterClearing;
        double expected;
    };
    // The Min case expects 42370, the same value a new selector starts with.
    const Case cases[] = {
        {"closed at once", [](TDateTimeForm& form) { QTest::keyClick(&form, Qt::Key_Escape); },
         kNoDateTime},
        {"a new date without a time",
         [](TDateTimeForm& form) {
             ClickChoice(form, "Years", 2030);
             ClickChoice(form, "Months", 6);
             ClickChoice(form, "Days", 1);
             EXPECT_EQ(CurrentPage(form), "Hours");
             QTest::keyClick(&form, Qt::Key_Escape);
         },
         kNoDateTime},
        {"Max",
         [](TDateTimeForm& form) {
             ClickTool(form, "SetMax");
             EXPECT_TRUE(Tool(form, "OK")->isEnabled());
             ClickTool(form, "OK");
         },
         EncodeDate(2050, 12, 31) + EncodeTime(23, 59, 59)},
        {"Min",
         [](TDateTimeForm& form) {
             ClickTool(form, "SetMin");
             ClickTool(form, "OK");
         },
         42370},
    };
    selector->SetDataType(TDateTimeSelector::dtDateTime);
    selector->SetCanBeEmpty(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selector->SetDateTime(45351.5);
        Pick("DayPanel", [&](TDateTimeForm& form) {
            // The Minutes tab can be clicked because the starting value is complete.
            ClickTab(form, "Minutes");
            ASSERT_FALSE(Tool(form, "Clear")->isHidden());
            EXPECT_EQ(Tool(form, "Clear")->text(), "Wyzeruj");
            // Clearing sends the picker back to Years, disables OK, blanks all six fields and
            // unchecks the year that was chosen.
            ClickTool(form, "Clear");
            EXPECT_EQ(CurrentPage(form), "Years");
            EXPECT_FALSE(Tool(form, "OK")->isEnabled());
            EXPECT_EQ(Texts(), QStringList(6, QString()));
            EXPECT_FALSE(Checked(form, "Years", 2024));
            // Each case's drive must close the picker itself, as PickWith requires.
            c.afterClearing(form);
        });
        // The comparison is exact, so a bound must store exactly the encoded value.
        EXPECT_EQ(selector->DateTime(), c.expected);
    }
}

}  // namespace
}  // namespace fp::ops
