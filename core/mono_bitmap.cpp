/*
 * Stores and converts one-bit pictures. A MonoBitmap keeps rows of packed bits, where a cleared
 * bit means black. Grey images are built from 32-bit colour rows or from a bitmap, and Threshold
 * turns grey back into a bitmap. FitPicture works out the size a picture is drawn at, within a
 * width limit and the 255-row height limit.
 */
#include "core/mono_bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fp::gfx {

MonoBitmap::MonoBitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(Stride() * static_cast<std::size_t>(height_), 0xFF) {}

bool MonoBitmap::IsBlack(int x, int y) const {
    // No bounds check: x and y must lie inside the picture. Byte x / 8 of row y holds the pixel at
    // mask 0x80 >> (x % 8); x = 10 is mask 0x20 of byte 1.
    const std::size_t at = static_cast<std::size_t>(y) * Stride() + static_cast<std::size_t>(x / 8);
    return (bytes_[at] & (0x80 >> (x % 8))) == 0;
}

void MonoBitmap::SetBlack(int x, int y, bool black) {
    const std::size_t at = static_cast<std::size_t>(y) * Stride() + static_cast<std::size_t>(x / 8);
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
    if (black)
        bytes_[at] &= static_cast<std::uint8_t>(~bit);
    else
        bytes_[at] |= bit;
}

std::uint8_t Luminance(int red, int green, int blue) {
    const double value = 0.2125 * red + 0.7154 * green + 0.0721 * blue;
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

GreyImage GreyFromRgb32(int width, int height, const std::uint8_t* firstRow,
                        std::size_t bytesPerLine) {
    GreyImage image{std::max(width, 0), std::max(height, 0), {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) *
                         static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = firstRow + static_cast<std::size_t>(y) * bytesPerLine;
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t word = 0;  // in the host's order, as the image keeps it
            std::memcpy(&word, row + static_cast<std::size_t>(x) * 4, sizeof word);
            // Red, green and blue come from bits 23–16, 15–8 and 7–0 of the word; the top byte is
            // not read.
            image.pixels.push_back(Luminance((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF));
        }
    }
    return image;
}

GreyImage GreyFromMono(const MonoBitmap& bitmap) {
    GreyImage image{bitmap.Width(), bitmap.Height(), {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) *
                         static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels.push_back(bitmap.IsBlack(x, y) ? 0 : 255);
    return image;
}

MonoBitmap Threshold(const GreyImage& image, int contrast) {
    const int threshold = std::abs(contrast);
    MonoBitmap bitmap(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                static_cast<std::size_t>(x);
            // A pixel missing from a short pixels vector counts as not dark.
            const bool dark = at < image.pixels.size() && image.pixels[at] < threshold;
            // At contrast 192, grey 100 is dark and turns black. At -192 the same pixel stays
            // white, while grey 200 turns black.
            bitmap.SetBlack(x, y, contrast > 0 ? dark : !dark);
        }
    return bitmap;
}

std::string ContrastLabel(int contrast) {
    // Integer division truncates: 192 gives 19200 / 255 = 75, so the label is "75%".
    return std::to_string(contrast * 100 / 255) + "%";
}

PictureSize FitPicture(int width, int height, int widthLimit) {
    if (width <= 0 || height <= 0) return {0, 0};
    if (width <= widthLimit && height <= kGraphicHeightLimit) return {width, height};
    // The smaller factor keeps the aspect ratio and meets both limits: 1000 × 300 at limit 500
    // gives min(0.85, 0.5) = 0.5, so 500 × 150.
    const double factor = std::min(static_cast<double>(kGraphicHeightLimit) / height,
                                   static_cast<double>(widthLimit) / width);
    return {std::max(1, static_cast<int>(std::lround(width * factor))),
            std::max(1, static_cast<int>(std::lround(height * factor)))};
}

}  // namespace fp::gfx
