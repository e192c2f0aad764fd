#pragma once

#include <string_view>

#include "simulator/field_reader.h"
#include "simulator/printer_state.h"

namespace fpsim {

inline constexpr std::size_t kMaxNameLength = 40;
inline constexpr std::size_t kMaxGoods = 20000;

// Refuses a goods name that is empty, too long or holds control bytes.
void CheckName(std::string_view name);
// The index of a rate letter "A".."G" that is in use; refuses anything else.
std::size_t RateIndex(const PrinterState& state, std::string_view letter);
// A count of extra lines from 0 to `max`; refuses anything else.
int LineCount(long count, int max);
// Puts goods sold or checked into the goods database, which keeps the last rate of each name.
// A full database takes no new names.
void RememberGoods(PrinterState& state, const std::string& name, std::size_t rate);
// What an amount discount over several rates is shared out by: the rates' net values when
// discounts are reckoned from the net ("1$r", the default), their gross sums after "0$r".
RateTotals DiscountWeights(const PrinterState& state, const RateTotals& sums);
// A line's value after its own discount or markup (type 1 amount off, 2 percent off, 3 amount
// on, 4 percent on, anything else none); refuses a discount that would leave nothing and a
// markup over 100 %.
fp::Money Discounted(fp::Money value, long type, fp::Money discount);
// `count` texts from the reader.
std::vector<std::string> ReadLines(FieldReader& reader, int count);

}  // namespace fpsim
