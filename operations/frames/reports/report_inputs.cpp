/*
 * Helpers shared by the report frames. They create a date selector preset to today, read a
 * selector back as report date parts, and convert model string lists for Qt lists.
 */
#include "operations/frames/reports/report_inputs.h"

#include <QDate>

#include "core/errors.h"
#include "operations/datetime/datetime_value.h"

namespace fpservice {

fp::ops::TDateTimeSelector* AddDateSelector(QWidget* owner, const char* name,
                                            fp::ops::TDateTimeSelector::TDataType type) {
    auto* selector = new fp::ops::TDateTimeSelector(owner);
    selector->setObjectName(QString::fromLatin1(name));
    selector->SetDataType(type);
    const QDate today = QDate::currentDate();
    // Only the year, month and day are encoded, so the selector starts at the start of today.
    selector->SetDateTime(fp::ops::EncodeDate(today.year(), today.month(), today.day()));
    return selector;
}

fp::ops::ReportDateTime DateTimeOf(const fp::ops::TDateTimeSelector* selector) {
    const double value = selector->DateTime();
    // A negative value is rejected before any decoding. Other values are split into date and time
    // parts taken from the same number.
    if (value < 0) throw fp::Error("Nieprawidłowa data.");
    const fp::ops::DateParts date = fp::ops::DecodeDate(value);
    const fp::ops::TimeParts time = fp::ops::DecodeTime(value);
    return {{date.year, date.month, date.day}, time.hour, time.minute, time.second};
}

fp::ops::ReportDate DateOf(const fp::ops::TDateTimeSelector* selector) {
    return DateTimeOf(selector).date;
}

QStringList Items(const std::vector<std::string>& texts) {
    QStringList items;
    for (const std::string& text : texts) items << QString::fromStdString(text);
    return items;
}

}  // namespace fpservice
