#pragma once

#include <QStringList>

#include "operations/datetime/datetime_selector.h"
#include "operations/model/reports/report_bodies.h"

class QTableWidget;

namespace fpservice {

// A date (or date-time) selector named `name`, set to today.
fp::ops::TDateTimeSelector* AddDateSelector(
    QWidget* owner, const char* name,
    fp::ops::TDateTimeSelector::TDataType type = fp::ops::TDateTimeSelector::dtDate);
// The selector's value; an empty or invalid one raises fp::Error.
fp::ops::ReportDate DateOf(const fp::ops::TDateTimeSelector* selector);
fp::ops::ReportDateTime DateTimeOf(const fp::ops::TDateTimeSelector* selector);

// A model list (UTF-8) for a combo box or a list.
QStringList Items(const std::vector<std::string>& texts);

}  // namespace fpservice
