#pragma once

#include <string>
#include <string_view>

namespace fp::gfx {

// Lower case of a UTF-8 text: ASCII and the Polish capitals; everything else unchanged.
std::string LowerUtf8(std::string_view text);
bool SameUtf8IgnoringCase(std::string_view a, std::string_view b);

}  // namespace fp::gfx
