#pragma once

#include <string>

#include "operations/model/outside/ticket_bodies.h"

class QWidget;

namespace fp::ops {
class TDateTimeSelector;
}

namespace fpservice {

// A date selector named `name`, showing today.
fp::ops::TDateTimeSelector* AddDateSelector(QWidget* owner, const char* name);
fp::ops::CalendarDay DayOf(const fp::ops::TDateTimeSelector* selector);
// "YYYY-MM-DD"
std::string IsoDate(const fp::ops::TDateTimeSelector* selector);

}  // namespace fpservice
