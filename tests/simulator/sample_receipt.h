#pragma once

#include <string>
#include <vector>

namespace simtest {

// A receipt of two lines (one with 10 % off), a deposit, and two payment forms.
inline const std::vector<std::string> kSampleReceipt = {
    "0$h",
    "1$lChleb\r2\rA/3.50/7.00/",
    "2;2$lMleko\r1\rB/3.00/3.00/10/",
    "6$d0.50/B12\r1\r",
    "0;0;0;0;0;0;0;0;1;0;1;1;0$y01\rJan\r123456\rVisa\r9.70/0/0/5.00/5.20/0/",
};

}  // namespace simtest
