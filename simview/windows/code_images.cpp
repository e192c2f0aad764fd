/*
 * Draws Code 128 bar codes and QR codes through ZXing's MultiFormatWriter as grayscale QImages.
 * The writer gives a matrix of modules with the quiet zone already added. ImageOf turns each set
 * module into a black block of scaleX by scaleY pixels on white. Any exception from the writer,
 * such as content it cannot encode, gives a null image instead.
 */
#include "simview/windows/code_images.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>

namespace fpview {

namespace {

// White around a code, in modules, as a scanner needs it.
constexpr int kBarQuiet = 10;
constexpr int kQrQuiet = 4;
constexpr int kBarModule = 2;

QImage ImageOf(const ZXing::BitMatrix& matrix, int scaleX, int scaleY) {
    // Format_Grayscale8 holds one byte a pixel, so writing 0 into a scan line byte paints that
    // pixel black.
    QImage image(matrix.width() * scaleX, matrix.height() * scaleY, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x) {
            if (!matrix.get(x, y)) continue;
            for (int dy = 0; dy < scaleY; ++dy) {
                uchar* row = image.scanLine(y * scaleY + dy);
                for (int dx = 0; dx < scaleX; ++dx) row[x * scaleX + dx] = 0;
            }
        }
    }
    return image;
}

}  // namespace

QImage BarCodeImage(const std::string& code, int height) {
    try {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128)
                                            .setMargin(kBarQuiet)
                                            .encode(code, 0, 1);
        // Each bar module becomes kBarModule pixels wide and height pixels tall.
        return ImageOf(matrix, kBarModule, height);
    } catch (const std::exception&) {
        return {};
    }
}

QImage QrCodeImage(const std::string& code, int moduleSize) {
    try {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setEncoding(ZXing::CharacterSet::UTF8)
                                            .setMargin(kQrQuiet)
                                            .encode(code, 0, 0);
        // QR modules are square, moduleSize pixels each way.
        return ImageOf(matrix, moduleSize, moduleSize);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace fpview
