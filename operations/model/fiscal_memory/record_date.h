#pragma once

#include <optional>
#include <string_view>

namespace fp::ops::fm {

// A record's "yy-mm-dd hh:mm:ss" as yyyymmddhhmmss, to compare with a wanted range. Printers
// write the year with two digits or with four; nothing when the text is no date of 2000 to
// 2099 (such a record is shown and ends nothing).
std::optional<long long> RecordDateKey(std::string_view writtenAt);

}  // namespace fp::ops::fm
