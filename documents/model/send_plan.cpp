#include "documents/model/send_plan.h"

#include "core/money.h"

namespace fp::doc {

std::string ElapsedMessage(long milliseconds, char decimalSeparator) {
    // Seconds in fixed point: a millisecond is 10 in units of 1/10000.
    return "Czas: " + FormatMoney(static_cast<Money>(milliseconds) * 10, 2, decimalSeparator) +
           " s";
}

}  // namespace fp::doc
