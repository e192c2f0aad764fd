#include "core/regional.h"

#include <locale>

namespace fp {

RegionalSettings RegionalSettings::FromLocale() {
    RegionalSettings settings;
    try {
        const std::locale user("");
        settings.decimalSeparator = std::use_facet<std::numpunct<char>>(user).decimal_point();
    } catch (const std::exception&) {
        // An unknown locale name in the environment: keep the defaults.
    }
    return settings;
}

RegionalSettings& RegionalSettings::Current() {
    static RegionalSettings settings = FromLocale();
    return settings;
}

}  // namespace fp
