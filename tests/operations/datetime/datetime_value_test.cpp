// Day numbers, the month grid, the layout's rounding and the picker's placement.
#include <gtest/gtest.h>

#include "operations/datetime/datetime_value.h"
#include "operations/datetime/picker_geometry.h"

namespace fp::ops {
namespace {

// Day numbers count from 1899-12-30 as day 0, so 1900-01-01 is day 2 and earlier dates are
// negative; each case is encoded and then decoded back.
TEST(DateTimeValue, DayNumbersBothWays) {
    struct Case {
        int year, month, day;
        double number;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},    {1900, 1, 1, 2},         {2000, 2, 29, 36585}, {2016, 1, 1, 42370},
        {2024, 2, 29, 45351}, {9999, 12, 31, 2958465}, {1, 1, 1, -693593},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.number);
        const DateParts parts = DecodeDate(c.number);
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
    }
}

// Impossible parts give kNoDateTime instead of rolling over into the next month or hour. 1900 is
// not a leap year here, and midnight encodes as a plain 0.0.
TEST(DateTimeValue, InvalidPartsEncodeAsNoValue) {
    EXPECT_EQ(EncodeDate(2023, 2, 29), kNoDateTime);
    EXPECT_EQ(EncodeDate(1900, 2, 29), kNoDateTime);
    EXPECT_EQ(EncodeDate(2024, 13, 1), kNoDateTime);
    EXPECT_EQ(EncodeDate(2024, 1, 0), kNoDateTime);
    EXPECT_EQ(EncodeDate(0, 1, 1), kNoDateTime);
    EXPECT_EQ(EncodeTime(24, 0, 0), kNoDateTime);
    EXPECT_EQ(EncodeTime(12, 60, 0), kNoDateTime);
    EXPECT_EQ(EncodeTime(-1, 0, 0), kNoDateTime);
    EXPECT_EQ(EncodeTime(0, 0, 0), 0.0);
}

TEST(DateTimeValue, TimeOfDayFromTheFraction) {
    const double value = ComposeDateTime(45351, EncodeTime(13, 45, 30));
    const TimeParts time = DecodeTime(value);
    EXPECT_EQ(time.hour, 13);
    EXPECT_EQ(time.minute, 45);
    EXPECT_EQ(time.second, 30);
    EXPECT_EQ(DecodeDate(value).day, 29);

    // Less than half a millisecond before midnight is midnight of the next day.
    const double late = 45351 + (86'400'000 - 0.4) / 86'400'000;
    // 2024-02-29 is day 45351, so rounding to the millisecond carries this value into 1 March at
    // hour 0.
    EXPECT_EQ(DecodeDate(late).month, 3);
    EXPECT_EQ(DecodeTime(late).hour, 0);

    // Before the day zero the whole days count towards it and the time still forwards.
    const double early = ComposeDateTime(-1, EncodeTime(6, 0, 0));
    // Day -1 plus a quarter day composes to -1.25, so the fraction extends away from zero, yet the
    // value still decodes as 1899-12-29 at 06:00.
    EXPECT_EQ(early, -1.25);
    EXPECT_EQ(DecodeDate(early).day, 29);
    EXPECT_EQ(DecodeTime(early).hour, 6);
}

TEST(DateTimeValue, MonthGridStartsOnMonday) {
    struct Case {
        int year, month;
        MonthGrid grid;
    };
    // first is the Monday-based column of the 1st (0 to 6), days is the month length and weeks the
    // rows needed; for 2021-05, 5 + 31 = 36 cells need 6 rows.
    const Case cases[] = {
        {2021, 2, {0, 28, 4}},  // the only kind of month that fits four rows
        {2024, 2, {3, 29, 5}},  // Thursday the 1st, leap year
        {2016, 1, {4, 31, 5}}, {2015, 2, {6, 28, 5}}, {2021, 5, {5, 31, 6}},
        {2026, 3, {6, 31, 6}}, {2023, 4, {5, 30, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        const MonthGrid grid = MonthGridOf(c.year, c.month);
        EXPECT_EQ(grid.first, c.grid.first);
        EXPECT_EQ(grid.days, c.grid.days);
        EXPECT_EQ(grid.weeks, c.grid.weeks);
    }
    // An invalid month yields a grid with no rows.
    EXPECT_EQ(MonthGridOf(2024, 0).weeks, 0);
}

TEST(DateTimeValue, HalvesRoundToEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {24.5, 24},
                                            {16.5, 16}, {2.49, 2},  {2.51, 3},  {-0.5, 0},
                                            {-1.5, -2}, {-2.5, -2}, {65.04, 65}};
    // Exact halves go to the even neighbour for either sign, as 2.5 to 2 and -1.5 to -2; other
    // values round to the nearest integer.
    for (auto [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(PickerPlacement, BelowAboveAndOnScreen) {
    const QRect screen(0, 0, 800, 600);
    const QSize popup(440, 276);
    struct Case {
        const char* what;
        QRect anchor;
        QPoint expected;
    };
    // The popup opens below the anchor when it ends within the screen (324 + 276 = 600). Otherwise
    // it opens above, since 325 + 276 = 601 passes the bottom, giving 301 - 276 = 25. x is shifted
    // so the 440-wide popup stays on screen, as 800 - 440 = 360, and when neither side fits it
    // ends at y 0.
    const Case cases[] = {
        {"below", QRect(100, 100, 113, 24), QPoint(100, 124)},
        {"just fits below", QRect(100, 300, 113, 24), QPoint(100, 324)},
        {"above", QRect(100, 301, 113, 24), QPoint(100, 25)},
        {"pushed in from the right", QRect(700, 100, 113, 24), QPoint(360, 124)},
        {"pushed in from the left", QRect(-50, 100, 113, 24), QPoint(0, 124)},
        {"neither fits: kept on screen", QRect(100, 200, 113, 300), QPoint(100, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacePopup(c.anchor, popup, screen), c.expected) << c.what;
    }
    // A screen that does not start at the origin.
    EXPECT_EQ(PlacePopup(QRect(900, 1100, 113, 24), popup, QRect(800, 0, 1024, 1200)),
              QPoint(900, 824));
}

}  // namespace
}  // namespace fp::ops
