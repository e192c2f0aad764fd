#pragma once

#include <string>
#include <string_view>

namespace fp::ops::online {

// How the copies' range is given, by item of "RangeType".
enum class CopiesRange { Numbers = 0, DateTimes = 1 };

// "{range}@PR" from "/" to "/" from CR to CR: printout numbers in the first pair, date-times
// ("dd-mm-yyyy hh:nn") in the second; the pair that is not used is sent as zeros.
std::string ProtectedCopiesBody(CopiesRange range, std::string_view from, std::string_view to);

}  // namespace fp::ops::online
