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
    const double x = ToUnits(amount);
    double whole = 0;
    const double f = std::modf(x + 1e-8, &whole);
    const double integer = std::trunc(x);
    double result = integer + 0.5;
    if (f < 0.25)
        result = integer;
    else if (f >= 0.75)
        result = std::round(x);
    return FromCents(result * 100.0);
}

}  // namespace fp::doc
