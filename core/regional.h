#pragma once

#include <string>

namespace fp {

// The separators and date form the program takes from the user's locale; overridable in the
// program settings, pinned by tests.
struct RegionalSettings {
    char decimalSeparator = ',';
    char dateSeparator = '-';
    std::string shortDateFormat = "yyyy-MM-dd";

    // Initialised once from the environment's locale.
    static RegionalSettings& Current();
    static RegionalSettings FromLocale();
};

}  // namespace fp
