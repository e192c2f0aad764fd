#pragma once

#include <QPixmap>

namespace fpservice {

// The program's picture for the splash window and the about box: a printer and its receipt.
QPixmap LogoPicture(int width, int height, bool withTitle);

}  // namespace fpservice
