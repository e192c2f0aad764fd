#pragma once

#include "core/money.h"

namespace fp::doc {

// Document amounts are computed in floating point (quantities are floating values) and then
// rounded to whole grosz half away from zero; the nudge of 1e-8 towards the sign keeps a value
// such as 0.075, stored a hair below itself, from rounding down.
Money RoundMoney(double units);

// The Macedonian receipt total: to whole units, or to a half unit when the fraction lies
// between a quarter and three quarters.
Money RoundHalfUnit(Money amount);

inline double ToUnits(Money amount) {
    return static_cast<double>(amount) / static_cast<double>(kUnit);
}

}  // namespace fp::doc
