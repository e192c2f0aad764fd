/*
 * An event filter that swallows user input while installed, so windows can't be used or closed
 * under a running engine. Mouse presses and releases on an enabled widget carrying the
 * kStopsLongRun property still pass, and Escape presses are recorded for TakeEsc, which reports
 * and clears them.
 */
#include "shell/input_swallower.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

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

bool InputSwallower::eventFilter(QObject* watched, QEvent* event) {
    if (!IsUserInput(event)) return false;
    // Stop-button clicks leave the filter before anything is swallowed.
    if (ReachesStopButton(watched, event)) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        esc_ = true;
    // Ignoring the close event keeps the window open; returning true alone would leave it accepted
    // and let the window close.
    if (event->type() == QEvent::Close) event->ignore();
    return true;
}

bool InputSwallower::ReachesStopButton(QObject* watched, const QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    // A long run's Stop button only raises a flag: its clicks may pass while the engine waits.
    auto* widget = qobject_cast<QWidget*>(watched);
    // When the watched object isn't a widget, the widget under the mouse pointer is used instead.
    if (!widget)
        widget = QApplication::widgetAt(
            static_cast<const QMouseEvent*>(event)->globalPosition().toPoint());
    return widget && widget->isEnabled() && widget->property(kStopsLongRun).toBool();
}

bool InputSwallower::TakeEsc() {
    // Reading clears the flag, so one Escape is reported once.
    const bool pressed = esc_;
    esc_ = false;
    return pressed;
}

}  // namespace fpservice
