#pragma once

#include <string>

namespace fp::ops::fm {

// The name of an event kind of a hexadecimal record (UTF-8); unknown kinds get
// "Nieznany typ rekordu (Id = N)".
std::string EventKindName(int kind);

}  // namespace fp::ops::fm
