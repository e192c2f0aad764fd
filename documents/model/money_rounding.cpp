#include "documents/model/money_rounding.h"

#include <cmath>
#include <limits>

namespace fp::doc {

namespace {

// Far beyond any amount a printer takes (a trillion), and small enough that hundreds of such
// values add up without overflow.
constexpr double kLimitCents = 1e14;

Money FromCents(double cents) {
    if (!std::isfinite(cents)) return 0;
    if (cents > kLimitCents) cents = kLimitCents;
    if (cents < -kLimitCents) cents = -kLimitCents;
    return static_cast<Money>(std::llround(cents)) * kCent;
}

}  // namespace

Money RoundMoney(double units) {
    const double nudged = units > 0 ? units + 1e-8 : units - 1e-8;
    return FromCents(nudged * 100.0);
}

Money RoundHalfUnit(Money amount) {
    // The magnitude is rounded and the sign kept: a refund rounds as the sale would.
    const double x = std::fabs(ToUnits(amount));
    double whole = 0;
    const double f = std::modf(x + 1e-8, &whole);
    double result = whole + 0.5;
    if (f < 0.25)
        result = whole;
    else if (f >= 0.75)
        result = whole + 1;
    return FromCents((amount < 0 ? -result : result) * 100.0);
}

}  // namespace fp::doc
