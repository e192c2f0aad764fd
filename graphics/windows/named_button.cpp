/*
 * Creates a push button parented to the given widget, with a UTF-8 caption, a Latin-1 object name
 * and the requested checkable state.
 */
#include "graphics/windows/named_button.h"

#include <QPushButton>

namespace fpservice::gfxwin {

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption, bool checkable) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(checkable);
    return button;
}

}  // namespace fpservice::gfxwin
