#pragma once

#include <string>
#include <vector>

namespace fp {

class PortRegistry;

// "COM1" to "COM256" first by number, then every other name in the order given.
std::vector<std::string> OrderPortNames(const std::vector<std::string>& names);

// The serial ports the registry knows, in menu order.
std::vector<std::string> SerialPortNames(const PortRegistry& registry);

// The number after "COM" for "COM1".."COM256", else 0 (the menu item's tag).
int ComPortNumber(const std::string& name);

}  // namespace fp
