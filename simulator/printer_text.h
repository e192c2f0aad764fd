#pragma once

#include <string>
#include <string_view>

namespace fpsim {

// The printer character sets a host may send texts in (its setting "CharacterSet").
inline constexpr int kCharsetCount = 4;
inline constexpr int kDefaultCharset = 3;  // Mazovia, as the engine sends by default

// Text received in character set `charset` (0 Windows-1250, 1 CP852, 2 ISO-8859-2,
// 3 Mazovia) as UTF-8: the Polish letters become themselves, control bytes become blanks.
std::string PrinterTextToUtf8(std::string_view text, int charset);

// Number of characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace fpsim
