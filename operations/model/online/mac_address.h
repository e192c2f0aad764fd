#pragma once

#include <string>
#include <string_view>

namespace fp::ops::online {

// "$u" address "/": the MAC address of the printer's wired interface, six pairs of
// hexadecimal digits joined by ":". Throws fp::Error with a message for any other text.
std::string MacAddressBody(std::string_view address);
bool IsMacAddress(std::string_view address);

}  // namespace fp::ops::online
