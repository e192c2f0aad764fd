#pragma once

#include <optional>
#include <string_view>

namespace fpsim {

inline constexpr long kFooterFreeText = 24;   // a text of the printer's own memory
inline constexpr long kFooterPlainLine = 25;  // a line without a keyword
inline constexpr long kFooterEmptyLine = 147;

// The keyword that an additional footer line of this id starts with (UTF-8); nothing for an
// id the printer does not know.
std::optional<std::string_view> FooterKeyword(long id);

}  // namespace fpsim
