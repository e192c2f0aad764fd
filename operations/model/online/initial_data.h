#pragma once

#include <string>
#include <string_view>

namespace fp::ops::online {

// The device categories, by number, as the fiscalization names them.
inline constexpr const char* kDeviceCategories[] = {"Ogólna",   "Taksówkowa", "Apteczna",
                                                    "Biletowa", "Automaty",   "Wolnocłowa"};

// "#XD" NIP CR registration number CR device category "/": what a new printer learns before it
// is made fiscal. Throws fp::Error with a message when the NIP is not ten digits with a right
// check digit or the registration number is empty, so nothing wrong is sent.
std::string InitialDataBody(std::string_view nip, std::string_view registration, int category);

}  // namespace fp::ops::online
