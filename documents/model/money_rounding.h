#pragma once

#include <cstdint>

#include "core/money.h"

namespace fp::doc {

// Document amounts are computed in floating point (quantities are floating values) and then
// rounded to whole grosz half away from zero; the nudge of 1e-8 towards the sign keeps a value
// such as 0.075, stored a hair below itself, from rounding down.
Money RoundMoney(double units);

// The Macedonian receipt total: to whole units, or to a half unit when the fraction lies
// between a quarter and three quarters.
Money RoundHalfUnit(Money amount);

// A running total that cannot wrap: it stops at the type's ends (a long generation run of
// absurd prices must not turn negative).
inline Money AddCapped(Money total, Money amount) {
    Money sum = 0;
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    return amount > 0 ? INT64_MAX : INT64_MIN;
}

inline double ToUnits(Money amount) {
    return static_cast<double>(amount) / static_cast<double>(kUnit);
}

}  // namespace fp::doc
