#pragma once

#include <QImage>

#include "graphics/model/printout_header.h"

namespace fpservice::gfxwin {

// A header line as the printer prints it: glyph cells of the printer's fonts, stretched by the
// line's attributes, inverted for inverse print.
QImage RenderHeaderLine(const fp::gfx::TPrintoutHeaderLine& line);

}  // namespace fpservice::gfxwin
