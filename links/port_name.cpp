#include "links/port_name.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace fp {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::tuple<int, unsigned long, std::string> SortKey(const std::string& name) {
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
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper.size() < 4 || upper.size() > 6) return std::nullopt;
    if (!upper.starts_with("COM") && !upper.starts_with("LPT")) return std::nullopt;
    bool nonZero = false;
    for (char c : std::string_view(upper).substr(3)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        nonZero = nonZero || c != '0';
    }
    if (!nonZero) return std::nullopt;
    return upper;
}

bool PortNameLess(const std::string& a, const std::string& b) {
    return SortKey(a) < SortKey(b);
}

}  // namespace fp
