/*
 * Works out how the preview draws a header line. The glyph sheet is chosen by the small-font flag
 * and the header-font bit, and the stretch factors come from the width and height attribute bits.
 * The line's text is padded by its alignment to the number of glyphs that fit.
 */
#include "graphics/model/header_preview.h"

#include <algorithm>

#include "core/text_utils.h"

namespace fp::gfx {

namespace {

constexpr GlyphSheet kPlain{"09x28", 9, 28};
constexpr GlyphSheet kHeaderFont{"18x28", 18, 28};
constexpr GlyphSheet kSmall{"13x28", 13, 28};
constexpr GlyphSheet kSmallHeaderFont{"26x28", 26, 28};

PadAlign PadOf(LineAlignment alignment) {
    switch (alignment) {
        case LineAlignment::Center: return PadAlign::Center;
        case LineAlignment::Right: return PadAlign::Left;  // blanks in front
        default: return PadAlign::Right;                   // blanks after
    }
}

}  // namespace

int GlyphCell(int sheetSize) {
    // For example, a sheet 161 pixels across gives (161 - 17) / 16 = 9; max keeps sheets narrower
    // than 17 pixels at 0.
    return std::max(0, (sheetSize - 17) / 16);
}

LinePreview PreviewOf(const TPrintoutHeaderLine& line) {
    const bool headerFont = (line.attributes & attr::HeaderFont) != 0;
    const GlyphSheet base = line.smallFont ? kSmall : kPlain;
    LinePreview preview{.sheet = line.smallFont ? (headerFont ? kSmallHeaderFont : kSmall)
                                                : (headerFont ? kHeaderFont : kPlain),
                        .imageWidth = base.glyphWidth * std::max(line.charsPerLine, 0)};
    // A quad bit takes precedence over its double bit when both are set.
    preview.scaleX = (line.attributes & attr::QuadWidth)     ? 4
                     : (line.attributes & attr::DoubleWidth) ? 2
                                                             : 1;
    preview.scaleY = (line.attributes & attr::QuadHeight)     ? 4
                     : (line.attributes & attr::DoubleHeight) ? 2
                                                              : 1;
    preview.inverse = (line.attributes & attr::Inverse) != 0;
    // For example, 40 characters on the plain sheet make 360 pixels, and the 18-wide header font
    // at double width then fits 360 / 36 = 10 glyphs.
    const int glyphs = preview.imageWidth / (preview.sheet.glyphWidth * preview.scaleX);
    preview.text = PadText(line.Text(), static_cast<std::size_t>(glyphs),
                           static_cast<int>(PadOf(line.alignment)), true);
    return preview;
}

}  // namespace fp::gfx
