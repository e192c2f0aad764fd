#pragma once

#include <string>
#include <string_view>

namespace fp {

// The "#C" reply of the clock query as "yyyy-mm-dd hh:mm"; a year below 50 is in this
// century. Throws ConversionError on a field that is not a number.
std::string DecodeClockReply(std::string_view reply, bool taxi);

}  // namespace fp
