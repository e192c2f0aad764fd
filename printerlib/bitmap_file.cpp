/*
 * Reads Windows bitmap files into grey images, writes 1-bit pictures back out as bitmap files, and
 * resizes grey images by sampling. Little-endian byte helpers read and write the header fields.
 * Decoding validates the header and builds a grey table from the palette of paletted pictures. It
 * then converts each row, whether the file is stored bottom-up or top-down, into a top-down image.
 */
#include "printerlib/bitmap_file.h"

#include <array>
#include <cstdint>

#include "printerlib/lib_error.h"

namespace fplib {

namespace {

// Larger pictures are no printout graphic and would only cost memory.
constexpr long kMaxSide = 16384;

// Little-endian: the byte at at+3 becomes the most significant, and callers check the range first.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint16_t U16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutU16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

}  // namespace

fp::gfx::GreyImage DecodeBitmapFile(std::string_view bytes, const std::string& fileName) {
    auto invalid = [&](const std::string& why) {
        return LibraryError(kErrInvalidArgument, "Invalid argument: \"" + fileName +
                                                     "\" is not a usable bitmap (" + why + ")");
    };
    constexpr std::size_t kFileHeader = 14;
    // The 18 bytes cover the file header plus the info-header size that is read next.
    if (bytes.size() < kFileHeader + 4 || bytes.substr(0, 2) != "BM")
        throw invalid("no bitmap header");
    const std::uint32_t dataOffset = U32(bytes, 10);
    const std::uint32_t infoSize = U32(bytes, kFileHeader);
    long width = 0, height = 0;
    int bits = 0;
    std::uint32_t compression = 0, paletteUsed = 0;
    std::size_t paletteEntry = 4;
    // A 12-byte core header has 16-bit sizes and three-byte palette entries. Headers of 40 to 124
    // bytes have 32-bit sizes and four-byte entries.
    if (infoSize == 12) {
        if (bytes.size() < kFileHeader + 12) throw invalid("cut short");
        width = U16(bytes, 18);
        height = static_cast<std::int16_t>(U16(bytes, 20));
        bits = U16(bytes, 24);
        paletteEntry = 3;
    } else if (infoSize >= 40 && infoSize <= 124) {
        if (bytes.size() < kFileHeader + infoSize) throw invalid("cut short");
        width = static_cast<std::int32_t>(U32(bytes, 18));
        height = static_cast<std::int32_t>(U32(bytes, 22));
        bits = U16(bytes, 28);
        compression = U32(bytes, 30);
        paletteUsed = U32(bytes, 46);
    } else {
        throw invalid("unknown header size " + std::to_string(infoSize));
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw invalid("size " + std::to_string(width) + " x " + std::to_string(height));
    // Plain pixels only; 32 bits with bit fields in the usual places read the same.
    if (compression != 0 && !(compression == 3 && bits == 32))
        throw invalid("compressed pictures are not supported");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw invalid(std::to_string(bits) + " bits per pixel");

    std::array<std::uint8_t, 256> paletteGrey{};
    if (bits <= 8) {
        // A palette count of zero means the full 2^bits entries. Indices past the used entries
        // keep 0 in the table.
        const std::size_t colours = paletteUsed != 0 ? paletteUsed : (1u << bits);
        if (colours > (1u << bits)) throw invalid("palette too large");
        const std::size_t start = kFileHeader + infoSize;
        if (start + colours * paletteEntry > bytes.size()) throw invalid("cut short");
        for (std::size_t i = 0; i < colours; ++i) {
            const std::size_t at = start + i * paletteEntry;
            // Palette entries are stored blue, green, red, so byte 2 is red.
            paletteGrey[i] = fp::gfx::Luminance(static_cast<std::uint8_t>(bytes[at + 2]),
                                                static_cast<std::uint8_t>(bytes[at + 1]),
                                                static_cast<std::uint8_t>(bytes[at]));
        }
    }
    // Rows are padded to a multiple of four bytes. For example, 10 pixels at 24 bits take 240
    // bits, which round up to 256 bits, or 32 bytes.
    const std::size_t stride =
        (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    const std::size_t rows = static_cast<std::size_t>(height);
    // Dividing the remaining size by stride, instead of multiplying stride by rows, keeps this
    // test from overflowing.
    if (dataOffset > bytes.size() || (bytes.size() - dataOffset) / stride < rows)
        throw invalid("cut short");

    fp::gfx::GreyImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        // Bottom-up files store the last image row first, so y 0 reads the file's final row.
        const std::size_t fileRow = topDown ? y : rows - 1 - y;
        const std::string_view row = bytes.substr(dataOffset + fileRow * stride, stride);
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            std::uint8_t grey = 0;
            auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(row[i]); };
            switch (bits) {
                // Bits are packed most significant first, and at 4 bits the high nibble is the
                // left pixel.
                case 1: grey = paletteGrey[(byte(x / 8) >> (7 - x % 8)) & 1]; break;
                case 4: grey = paletteGrey[(byte(x / 2) >> (x % 2 ? 0 : 4)) & 0x0F]; break;
                case 8: grey = paletteGrey[byte(x)]; break;
                default: {
                    // 24- and 32-bit pixels store blue, green, red in that order; the fourth byte
                    // of a 32-bit pixel is skipped.
                    const std::size_t at = x * static_cast<std::size_t>(bits / 8);
                    grey = fp::gfx::Luminance(byte(at + 2), byte(at + 1), byte(at));
                }
            }
            image.pixels[y * static_cast<std::size_t>(width) + x] = grey;
        }
    }
    return image;
}

std::string EncodeMonoBitmapFile(const fp::gfx::MonoBitmap& bitmap) {
    const std::size_t width = static_cast<std::size_t>(bitmap.Width());
    const std::size_t height = static_cast<std::size_t>(bitmap.Height());
    const std::size_t stride = (width + 31) / 32 * 4;
    // 62 bytes in all: the file header, the 40-byte info header and two four-byte palette entries.
    constexpr std::uint32_t kHeaders = 14 + 40 + 2 * 4;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(stride * height);
    std::string out;
    out.reserve(kHeaders + dataSize);
    out += "BM";
    PutU32(out, kHeaders + dataSize);
    PutU32(out, 0);
    PutU32(out, kHeaders);
    PutU32(out, 40);
    PutU32(out, static_cast<std::uint32_t>(width));
    // A positive height marks the file as bottom-up, which is why the row loop below runs
    // backwards.
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, 0);
    PutU32(out, dataSize);
    PutU32(out, 2835);  // 72 dpi
    PutU32(out, 2835);
    PutU32(out, 2);
    PutU32(out, 2);
    // Index 0 black, 1 white: the printer's own bits, 1 for white.
    PutU32(out, 0x000000);
    PutU32(out, 0xFFFFFF);
    const std::size_t rowBytes = bitmap.Stride();
    for (std::size_t y = height; y-- > 0;) {
        // Bytes past the bitmap's own row are filled with set bits, which select the white palette
        // entry.
        std::string row(stride, '\xFF');
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[i] = static_cast<char>(bitmap.Bytes()[y * rowBytes + i]);
        out += row;
    }
    return out;
}

fp::gfx::GreyImage ScaleGrey(const fp::gfx::GreyImage& image, int width, int height) {
    // If the size is unchanged, the image is returned without sampling.
    if (width == image.width && height == image.height) return image;
    fp::gfx::GreyImage scaled;
    scaled.width = width;
    scaled.height = height;
    scaled.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Maps each target row's centre back to the source; scaling 10 rows down to 4 takes source
        // rows 1, 3, 6 and 8.
        const long sy = (2L * y + 1) * image.height / (2L * height);
        for (int x = 0; x < width; ++x) {
            const long sx = (2L * x + 1) * image.width / (2L * width);
            scaled.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)] =
                image.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(sx)];
        }
    }
    return scaled;
}

}  // namespace fplib
