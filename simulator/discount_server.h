#pragma once

#include <map>
#include <string>

#include "core/money.h"

namespace fpsim {

// A discount rule of the discount server, as "?r" programmed it.
struct DiscountRule {
    std::string start, stop;  // "YYMMDDHHNNSS", comparable as text within a century
    long price = 0;           // grosze
    long promotionId = 0;
    long limit = 0;
};

struct DiscountServer {
    std::map<std::string, DiscountRule> rules;  // by EAN
    std::map<std::string, long> goods;          // EAN -> gross price in grosze
};

}  // namespace fpsim
