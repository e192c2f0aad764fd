#pragma once

#include <string>
#include <string_view>

namespace fp {

// Windows-1250 bytes -> UTF-8. The five unassigned bytes map to the C1 controls of the same
// value, so every byte string survives a round trip.
std::string Cp1250ToUtf8(std::string_view text);

// UTF-8 -> Windows-1250. Characters the code page lacks, and malformed UTF-8, become "?".
std::string Utf8ToCp1250(std::string_view text);

}  // namespace fp
