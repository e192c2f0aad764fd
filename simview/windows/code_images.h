#pragma once

#include <QImage>
#include <string>

// The pictures of a printed bar code and QR code; a null image when the printer's content
// cannot be drawn as such (the line then shows its text).
namespace fpview {

QImage BarCodeImage(const std::string& code, int height);
QImage QrCodeImage(const std::string& code, int moduleSize);

}  // namespace fpview
