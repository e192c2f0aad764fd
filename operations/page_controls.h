#pragma once

#include <vector>

#include "sequences/model/control_state.h"

class QWidget;

namespace fpservice {

// The inputs of an operation page as a recorded step keeps them: the value of every named
// leaf control (text, checked, item index, number, date, grid cells), in child order.
// Containers are walked through, not recorded; buttons and labels carry no value.
std::vector<fp::SequenceControl> CapturePage(QWidget* page);

// Puts recorded values back by control name (depth first, the first match wins; the
// receipt-lines page also finds its older names). Only those values are set: a file cannot
// reach any other property. Controls the page no longer has, or values a control cannot
// take, are passed over.
void RestorePage(QWidget* page, int tag, const std::vector<fp::SequenceControl>& controls);

}  // namespace fpservice
