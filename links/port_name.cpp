/*
 * Checks and normalizes COM and LPT port names and gives menus an order for them.
 */
#include "links/port_name.h"

#include <cctype>
#include <tuple>

#include "core/text_utils.h"

namespace fp {

namespace {

std::tuple<int, unsigned long, std::string> SortKey(const std::string& name) {
    // Group 0 is COM, 1 is LPT and 2 is anything else; the prefix test is case-sensitive, matching
    // normalized upper-case names. The number is read as an integer so COM10 sorts after COM9, and
    // the full name breaks ties.
    int group = name.starts_with("COM") ? 0 : name.starts_with("LPT") ? 1 : 2;
    unsigned long number = 0;
    if (group < 2) {
        for (char c : name.substr(3)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) break;
            number = number * 10 + static_cast<unsigned long>(c - '0');
        }
    }
    return {group, number, name};
}

}  // namespace

std::optional<std::string> NormalizePortName(std::string_view name) {
    // Trimmed and upper-cased first, so " com12\n" gives "COM12". Leading zeros stay: "com012"
    // gives "COM012".
    const std::string upper = Upper(Trim(name, kBlanksAndBreaks));
    if (upper.size() < 4 || upper.size() > 6) return std::nullopt;
    if (!upper.starts_with("COM") && !upper.starts_with("LPT")) return std::nullopt;
    bool nonZero = false;
    for (char c : std::string_view(upper).substr(3)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        nonZero = nonZero || c != '0';
    }
    // "COM000" is refused because it has no non-zero digit.
    if (!nonZero) return std::nullopt;
    return upper;
}

bool PortNameLess(const std::string& a, const std::string& b) {
    return SortKey(a) < SortKey(b);
}

}  // namespace fp
