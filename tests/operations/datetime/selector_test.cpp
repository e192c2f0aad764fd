// The selector without its picker: fields, value, layout, type changes, colours.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"

namespace fp::ops {
namespace {

using Type = TDateTimeSelector::TDataType;

// Lists the fields in display order from year to second; Texts and Spans both report in this
// order.
const char* const kFieldNames[] = {"YearPanel", "MonthPanel",  "DayPanel",
                                   "HourPanel", "MinutePanel", "SecondPanel"};

QLabel* Field(const TDateTimeSelector& selector, const char* name) {
    return selector.findChild<QLabel*>(QLatin1String(name));
}

// The texts of the fields the type shows, in order.
QStringList Texts(const TDateTimeSelector& selector) {
    QStringList texts;
    for (const char* name : kFieldNames) {
        QLabel* field = Field(selector, name);
        if (!field->isHidden()) texts << field->text();
    }
    return texts;
}

// Left edge and width of every field the type shows.
std::vector<std::pair<int, int>> Spans(const TDateTimeSelector& selector) {
    // Besides collecting each visible field's x and width, checks that every field fills the
    // selector's full height.
    std::vector<std::pair<int, int>> spans;
    for (const char* name : kFieldNames) {
        QLabel* field = Field(selector, name);
        if (field->isHidden()) continue;
        spans.emplace_back(field->x(), field->width());
        EXPECT_EQ(field->height(), selector.height()) << name;
    }
    return spans;
}

// 42370 is shown as 2016, 01, 01. A date selector's natural size is 113 by 24, and the Qt property
// "DateTime" reads the same value as DateTime().
TEST(DateTimeSelector, NewSelectorShowsTheFirstDayOf2016) {
    TDateTimeSelector selector;
    EXPECT_EQ(selector.DateTime(), 42370);
    EXPECT_EQ(Texts(selector), QStringList({"2016", "01", "01"}));
    EXPECT_EQ(selector.size(), QSize(113, 24));
    EXPECT_EQ(selector.DataType(), TDateTimeSelector::dtDate);
    EXPECT_FALSE(selector.CanBeEmpty());
    EXPECT_EQ(selector.property("DateTime").toDouble(), 42370);
}

TEST(DateTimeSelector, EmptyingWritesEveryFieldOfTheType) {
    // Pairs each type with the number of fields it shows, which is also the number of changed
    // signals expected.
    const std::pair<Type, int> cases[] = {
        {TDateTimeSelector::dtDate, 3},
        {TDateTimeSelector::dtTime, 3},
        {TDateTimeSelector::dtDateTime, 6},
    };
    for (auto [type, fields] : cases) {
        SCOPED_TRACE(type);
        TDateTimeSelector selector;
        selector.SetDataType(type);
        // The spy counts one changed emission per field the type shows, both when emptying and
        // when setting a value.
        QSignalSpy changes(&selector, &TDateTimeSelector::changed);
        selector.SetDateTime(kNoDateTime);
        EXPECT_EQ(changes.count(), fields);
        EXPECT_EQ(Texts(selector), QStringList(fields, QString()));
        EXPECT_EQ(selector.DateTime(), kNoDateTime);

        changes.clear();
        selector.SetDateTime(45351.5);
        EXPECT_EQ(changes.count(), fields);
        selector.ClearDateTime();
        EXPECT_EQ(selector.DateTime(), kNoDateTime);
    }
}

// A date selector drops the time part and a time selector drops the date part, while date and time
// keeps both. Year 1 is padded to four digits.
TEST(DateTimeSelector, ValuesRoundTripPerType) {
    const double afternoon = EncodeTime(13, 45, 30);
    struct Case {
        Type type;
        double set;
        double read;
        QStringList texts;
    };
    const Case cases[] = {
        {TDateTimeSelector::dtDate, 45351, 45351, {"2024", "02", "29"}},
        {TDateTimeSelector::dtDate, 45351 + afternoon, 45351, {"2024", "02", "29"}},
        {TDateTimeSelector::dtTime, 0, 0, {"00", "00", "00"}},
        {TDateTimeSelector::dtTime, 45351 + afternoon, afternoon, {"13", "45", "30"}},
        {TDateTimeSelector::dtDateTime,
         45351 + afternoon,
         45351 + afternoon,
         {"2024", "02", "29", "13", "45", "30"}},
        {TDateTimeSelector::dtDateTime,
         55153 + EncodeTime(23, 59, 59),
         55153 + EncodeTime(23, 59, 59),
         {"2050", "12", "31", "23", "59", "59"}},
        // Year 1 is a valid date; its four-digit field still reads back.
        {TDateTimeSelector::dtDate, -693593, -693593, {"0001", "01", "01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(' ').toStdString());
        TDateTimeSelector selector;
        selector.SetDataType(c.type);
        selector.SetDateTime(c.set);
        EXPECT_EQ(Texts(selector), c.texts);
        EXPECT_EQ(selector.DateTime(), c.read);
    }
}

// Natural widths are 113 for a date, 97 for a time and 214 for both. Adjacent fields overlap by
// one pixel, for example year 0 to 48 and month from 48. In date and time, a gap separates the
// date fields from the time fields.
TEST(DateTimeSelector, FieldsScaleWithTheWidth) {
    struct Case {
        Type type;
        int width;
        std::vector<std::pair<int, int>> spans;
    };
    const Case cases[] = {
        {TDateTimeSelector::dtDate, 113, {{0, 49}, {48, 33}, {80, 33}}},
        {TDateTimeSelector::dtTime, 97, {{0, 33}, {32, 33}, {64, 33}}},
        {TDateTimeSelector::dtDateTime,
         214,
         {{0, 49}, {48, 33}, {80, 33}, {117, 33}, {149, 33}, {181, 33}}},
        // 44 wide by the factor, the day field stops at the right edge.
        {TDateTimeSelector::dtDate, 150, {{0, 65}, {64, 44}, {107, 43}}},
        // Half the natural width: 24.5 and 16.5 go to the even neighbour.
        {TDateTimeSelector::dtDateTime,
         107,
         {{0, 24}, {23, 16}, {38, 16}, {58, 16}, {73, 16}, {88, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        TDateTimeSelector selector;
        selector.SetDataType(c.type);
        selector.show();
        // The height is resized to 30, and Spans checks that every field also becomes 30 high.
        selector.resize(c.width, 30);
        EXPECT_EQ(Spans(selector), c.spans);
    }
}

// At its natural width the selector resizes to the new type's natural width: 113 to 214, and 214
// to 97. A selector resized by hand keeps its width and scales its fields by width over 214.
TEST(DateTimeSelector, TypeChangeKeepsValueAndNaturalWidth) {
    TDateTimeSelector natural;
    natural.SetDateTime(45351);
    natural.SetDataType(TDateTimeSelector::dtDateTime);
    EXPECT_EQ(natural.width(), 214);
    EXPECT_EQ(natural.DateTime(), 45351);
    // The date value gains a time of 00:00:00 when the type changes to date and time.
    EXPECT_EQ(Texts(natural), QStringList({"2024", "02", "29", "00", "00", "00"}));

    natural.SetDateTime(45351 + EncodeTime(8, 0, 0));
    natural.SetDataType(TDateTimeSelector::dtTime);
    EXPECT_EQ(natural.width(), 97);
    // Changing to time keeps only the 08:00:00 part of the value.
    EXPECT_EQ(natural.DateTime(), EncodeTime(8, 0, 0));
    EXPECT_EQ(natural.sizeHint(), QSize(97, 24));

    TDateTimeSelector wide;
    wide.show();
    wide.resize(150, 24);
    wide.SetDateTime(45351);
    wide.SetDataType(TDateTimeSelector::dtDateTime);
    EXPECT_EQ(wide.width(), 150);
    EXPECT_EQ(wide.DateTime(), 45351);
    // 150 / 214 of 49 and 33: 34.3 and 23.1.
    EXPECT_EQ(Spans(wide), (std::vector<std::pair<int, int>>{
                               {0, 34}, {33, 23}, {55, 23}, {82, 23}, {104, 23}, {126, 23}}));

    // A width held fixed by a frame follows too.
    TDateTimeSelector fixed;
    // Even with a fixed width of 113, the type change moves the width to the new natural 214.
    fixed.setFixedWidth(113);
    fixed.SetDataType(TDateTimeSelector::dtDateTime);
    EXPECT_EQ(fixed.width(), 214);
}

// Color() gives the Base colour when the selector is enabled and Midlight when it is disabled.
// Disabled fields take the disabled Text colour, and SetColor paints each field's Window role.
TEST(DateTimeSelector, DisabledFieldsAreGreyed) {
    TDateTimeSelector selector;
    const QPalette& colours = selector.palette();
    QLabel* year = Field(selector, "YearPanel");
    EXPECT_EQ(selector.Color(), colours.color(QPalette::Active, QPalette::Base));

    selector.setEnabled(false);
    EXPECT_EQ(selector.Color(), colours.color(QPalette::Active, QPalette::Midlight));
    EXPECT_EQ(year->palette().color(QPalette::WindowText),
              colours.color(QPalette::Disabled, QPalette::Text));

    selector.setEnabled(true);
    EXPECT_EQ(selector.Color(), colours.color(QPalette::Active, QPalette::Base));
    selector.SetColor(Qt::yellow);
    EXPECT_EQ(Field(selector, "DayPanel")->palette().color(QPalette::Window), QColor(Qt::yellow));
}

}  // namespace
}  // namespace fp::ops
