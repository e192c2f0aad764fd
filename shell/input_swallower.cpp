#include "shell/input_swallower.h"

#include <QEvent>
#include <QKeyEvent>

namespace fpservice {

bool InputSwallower::IsUserInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
        // Closing a window would pull the engine away under its own feet.
        case QEvent::Close: return true;
        default: return false;
    }
}

bool InputSwallower::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!IsUserInput(event)) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        esc_ = true;
    if (event->type() == QEvent::Close) event->ignore();
    return true;
}

bool InputSwallower::TakeEsc() {
    const bool pressed = esc_;
    esc_ = false;
    return pressed;
}

}  // namespace fpservice
