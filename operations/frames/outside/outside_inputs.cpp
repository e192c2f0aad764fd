/*
 * Provides helpers that create named date selectors and read them back, either as calendar parts
 * or as ISO-style text, for the frames under this directory.
 */
#include "operations/frames/outside/outside_inputs.h"

#include <QDateTime>
#include <cstdio>

#include "operations/datetime/datetime_selector.h"
#include "operations/datetime/datetime_value.h"

namespace fpservice {

fp::ops::TDateTimeSelector* AddDateSelector(QWidget* owner, const char* name) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    // Date-only mode, set to today with no time part.
    selector->SetDataType(fp::ops::TDateTimeSelector::dtDate);
    const QDate today = QDate::currentDate();
    selector->SetDateTime(fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    return selector;
}

fp::ops::TDateTimeSelector* AddMomentSelector(QWidget* owner, const char* name,
                                              const QDateTime& at) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    // Date-and-time mode: the date and the time are encoded separately and then composed into one
    // value.
    selector->SetDataType(fp::ops::TDateTimeSelector::dtDateTime);
    selector->SetDateTime(fp::ops::ComposeDateTime(
        fp::ops::EncodeDate(at.date().year(), at.date().month(), at.date().day()),
        fp::ops::EncodeTime(at.time().hour(), at.time().minute(), at.time().second())));
    return selector;
}

// Only the date part is read, and any time in the value is ignored.
fp::ops::CalendarDay DayOf(const fp::ops::TDateTimeSelector* selector) {
    const auto parts = fp::ops::DecodeDate(selector->DateTime());
    return {parts.year, parts.month, parts.day};
}

std::string IsoDate(const fp::ops::TDateTimeSelector* selector) {
    const auto day = DayOf(selector);
    // Ten characters plus the terminator fit easily; the fields are zero-padded to widths of 4, 2
    // and 2.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

}  // namespace fpservice
