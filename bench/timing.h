/*
 * Percentile picks a nearest-rank value from a sorted copy of its values, and MsSince gives the
 * fractional milliseconds passed on the steady clock.
 */
#pragma once

// Timing figures the measured runs print.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace fpbench {

inline double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // The index is rounded to the nearest: p 0.95 over 200 values gives 0.95*199+0.5 = 189.55, so
    // index 189.
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

inline double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace fpbench
