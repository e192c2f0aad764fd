#pragma once

#include <string>
#include <string_view>

#include "core/mono_bitmap.h"

// Windows bitmap files (.bmp) as the library reads and writes printout graphics.
namespace fplib {

// The picture of an uncompressed bitmap of 1, 4, 8, 24 or 32 bits per pixel, as grey.
// Throws LibraryError (invalid argument) naming `fileName` for anything else or a file cut
// short.
fp::gfx::GreyImage DecodeBitmapFile(std::string_view bytes, const std::string& fileName);

// A 1-bit bitmap file with a black and a white palette entry.
std::string EncodeMonoBitmapFile(const fp::gfx::MonoBitmap& bitmap);

// The picture drawn at `width` x `height` (each target pixel takes the source pixel under
// its centre).
fp::gfx::GreyImage ScaleGrey(const fp::gfx::GreyImage& image, int width, int height);

}  // namespace fplib
