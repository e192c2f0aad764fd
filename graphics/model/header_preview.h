#pragma once

#include <string>

#include "graphics/model/printout_header.h"

// What the preview of a header line draws: which glyph sheet, how many glyphs, how stretched.
namespace fp::gfx {

// The glyph sheets: 16 x 16 glyphs with one-pixel separators.
struct GlyphSheet {
    const char* name;  // "09x28", "18x28", "13x28", "26x28"
    int glyphWidth;
    int glyphHeight;
};
// A glyph of a sheet `width` x `height` pixels is (width - 17) / 16 by (height - 17) / 16;
// character c sits in column c mod 16, row c div 16.
int GlyphCell(int sheetSize);

struct LinePreview {
    GlyphSheet sheet;
    int imageWidth = 0;  // the plain (or small) glyph width times the characters per line
    int scaleX = 1;      // 1, 2 or 4 by the width bits
    int scaleY = 1;      // 1, 2 or 4 by the height bits
    bool inverse = false;
    std::string text{};  // padded by the alignment to the glyphs that fit, and cut to them
};

LinePreview PreviewOf(const TPrintoutHeaderLine& line);

}  // namespace fp::gfx
