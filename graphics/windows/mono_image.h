#pragma once

#include <QImage>

#include "core/mono_bitmap.h"

// Between the windows' pictures and the printer's one-bit bitmaps.
namespace fpservice::gfxwin {

QImage ImageOf(const fp::gfx::MonoBitmap& bitmap);
fp::gfx::GreyImage GreyOf(const QImage& image);

}  // namespace fpservice::gfxwin
