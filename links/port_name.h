#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp {

// "com3 " -> "COM3". Only COMn and LPTn with a non-zero number and at most 6 characters pass.
std::optional<std::string> NormalizePortName(std::string_view name);

// Orders port names for menus: COM ports by number, then LPT ports by number.
bool PortNameLess(const std::string& a, const std::string& b);

}  // namespace fp
