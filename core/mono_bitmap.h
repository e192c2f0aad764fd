#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A one-bit picture as the printer keeps it: rows from the top, ceil(width / 8) bytes each,
// the most significant bit the leftmost pixel, a 1 bit white (not printed).
namespace fp::gfx {

class MonoBitmap {
public:
    MonoBitmap() = default;
    // All white; padding bits beyond the last pixel of a row are 1.
    MonoBitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    std::size_t Stride() const { return static_cast<std::size_t>(width_ + 7) / 8; }

    bool IsBlack(int x, int y) const;
    void SetBlack(int x, int y, bool black);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t>& Bytes() { return bytes_; }

    bool operator==(const MonoBitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// An 8-bit grey picture, one byte per pixel, rows from the top.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// round(0.2125 R + 0.7154 G + 0.0721 B).
std::uint8_t Luminance(int red, int green, int blue);
// Pixels as 0xAARRGGBB words (the window's 32-bit image rows), `bytesPerLine` apart.
GreyImage GreyFromRgb32(int width, int height, const std::uint8_t* firstRow,
                        std::size_t bytesPerLine);

// A one-bit picture as grey (black 0, white 255), so a graphic read back from the printer is
// converted like a loaded picture.
GreyImage GreyFromMono(const MonoBitmap& bitmap);

// Black and white by the contrast position (-255..255), threshold |position|: a positive
// position makes pixels darker than the threshold black; zero or less turns that around.
MonoBitmap Threshold(const GreyImage& image, int contrast);
inline constexpr int kDefaultContrast = 192;

// "NN%" under the contrast bar.
std::string ContrastLabel(int contrast);

// The size a picture is drawn at: unchanged when it fits `widthLimit` x 255, else scaled by
// min(255 / height, widthLimit / width) and rounded.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};
inline constexpr int kGraphicHeightLimit = 255;
PictureSize FitPicture(int width, int height, int widthLimit);

}  // namespace fp::gfx
