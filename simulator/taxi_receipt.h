#pragma once

#include <array>

#include "core/money.h"

namespace fpsim {

// A taxi receipt in progress ("xh" to "xe"); it prints apart from the fiscal documents.
struct TaxiReceipt {
    bool open = false;
    std::array<fp::Money, 7> sums{};  // per rate A..G
    int lines = 0;
};

}  // namespace fpsim
