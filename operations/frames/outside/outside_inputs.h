#pragma once

#include <string>

#include "operations/model/outside/ticket_bodies.h"

class QDateTime;
class QWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// A date selector named `name`, showing today.
fp::ops::TDateTimeSelector* AddDateSelector(QWidget* owner, const char* name);
// A date-and-time selector named `name`, showing `at` to the second.
fp::ops::TDateTimeSelector* AddMomentSelector(QWidget* owner, const char* name,
                                              const QDateTime& at);
fp::ops::CalendarDay DayOf(const fp::ops::TDateTimeSelector* selector);
// "YYYY-MM-DD"
std::string IsoDate(const fp::ops::TDateTimeSelector* selector);

}  // namespace fpservice
