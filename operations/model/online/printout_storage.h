#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fp::ops::online {

// The printer keeps printout texts in numbered places.
inline constexpr int kPrintoutPlaces = 10;

// "@SPRN" place "/" text CR keeps the text (Windows-1250, lines split by LF) in that place;
// "@SPRN" place "/" alone prints what the place holds. Throws fp::Error with a message for a
// place out of 1 .. kPrintoutPlaces.
std::string PrintoutStorageBody(std::string_view place, const std::optional<std::string>& text);

}  // namespace fp::ops::online
