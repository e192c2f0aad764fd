#pragma once

#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/mono_bitmap.h"

// The graphic data text the printer stores: width and height as four upper-case hexadecimal
// digits each, then every row's bytes as two digits each.
namespace fp::gfx {

class EInvalidBitmapHeader : public Error {
public:
    EInvalidBitmapHeader();
};

class EInvalidBitmapData : public Error {
public:
    EInvalidBitmapData();
};

// The largest graphic any printer here keeps.
inline constexpr int kMaxGraphicWidth = 576;
inline constexpr int kMaxGraphicHeight = 255;
// The longest data text such a graphic makes.
inline constexpr std::size_t kMaxGraphicText =
    8 + static_cast<std::size_t>((kMaxGraphicWidth + 7) / 8) * 2 * kMaxGraphicHeight;

// Throws fp::Error for an empty bitmap or one wider than 0xFFFF.
std::string GraphicDataText(const MonoBitmap& bitmap);

// The graphic read back. Fewer than 8 characters, a size that is not hexadecimal, zero or
// beyond the largest graphic: EInvalidBitmapHeader. A pair that is not hexadecimal:
// EInvalidBitmapData. Missing data leaves the rest black (bytes 0); data beyond the picture
// and a lone last digit are ignored.
MonoBitmap ParseGraphicData(std::string_view text);

}  // namespace fp::gfx
