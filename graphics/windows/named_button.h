#pragma once

class QPushButton;
class QWidget;

namespace fpservice::gfxwin {

// A push button with its code name and its caption (UTF-8); a checkable one stays down.
QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption,
                         bool checkable = false);

}  // namespace fpservice::gfxwin
