/*
 * Converts between Qt images and the printer's one-bit bitmaps: a bitmap becomes a mono image with
 * index 0 black and index 1 white, and any image is turned into RGB32 first and then handed to the
 * model's grey conversion along with its row stride.
 */
#include "graphics/windows/mono_image.h"

namespace fpservice::gfxwin {

QImage ImageOf(const fp::gfx::MonoBitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_Mono);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) image.setPixel(x, y, bitmap.IsBlack(x, y) ? 0 : 1);
    }
    return image;
}

fp::gfx::GreyImage GreyOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    return fp::gfx::GreyFromRgb32(rgb.width(), rgb.height(), rgb.constBits(),
                                  static_cast<std::size_t>(rgb.bytesPerLine()));
}

}  // namespace fpservice::gfxwin
