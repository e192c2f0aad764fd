#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/whole_number.h"

// "Dane ostatniego paragonu": kind + ";" + index + "?l" answered by kind + "?l" + one record.
// The library and the operations window send and split it alike.
namespace fp {

enum class LastReceiptKind : int {
    Summary = 0,  // "Podsumowanie standardowe"
    Line = 1,     // "Pozycje bez podsum do rabatów"
    Deposit = 2,
    PaymentForm = 3,
    SummaryV1 = 4,
    LineWithSubtotals = 5,
    SummaryV2 = 6,
    Transaction = 7,
    Cashback = 8,
};

std::string LastReceiptRequest(LastReceiptKind kind, int index);
// The library asks for kinds it holds as numbers.
std::string LastReceiptRequest(int kind, int index);

// A reply body (frame off) split at its "?l": the number in front, when it is one under
// `rules`, and all that follows, a checksum included when the body still has one.
struct LastReceiptRecord {
    std::optional<int> kind;
    std::string_view fields;
};
// Nothing when the body has no "?l".
std::optional<LastReceiptRecord> SplitLastReceiptRecord(std::string_view body,
                                                        WholeNumberRules rules = {});

}  // namespace fp
