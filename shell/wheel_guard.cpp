/*
 * An application-wide event filter for combo boxes, spin boxes and non-scroll-bar sliders. At
 * polish it takes wheel focus out of their focus policy, and a wheel event reaching one without
 * focus is ignored and swallowed.
 */
#include "shell/wheel_guard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace fpservice {

namespace {

bool ChangesByWheel(QObject* object) {
    return qobject_cast<QComboBox*>(object) || qobject_cast<QAbstractSpinBox*>(object) ||
           (qobject_cast<QAbstractSlider*>(object) &&
            !object->inherits("QScrollBar"));  // a scroll bar is for scrolling
}

}  // namespace

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && ChangesByWheel(watched)) {
        auto* widget = static_cast<QWidget*>(watched);
        // WheelFocus covers every focus bit, so any focusable policy is replaced by StrongFocus,
        // which keeps tab and click focus but not focus by wheel.
        if (widget->focusPolicy() & Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && ChangesByWheel(watched) &&
               !static_cast<QWidget*>(watched)->hasFocus()) {
        // Ignored and filtered, the wheel goes on to the widgets around it.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void InstallWheelGuard() {
    QCoreApplication* app = QCoreApplication::instance();
    const QString name = QStringLiteral("WheelGuard");
    // The guard is found by object name among the application's direct children, so a second call
    // returns early. Without an application nothing is installed.
    if (!app || app->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    // Parented to the application, which owns and deletes it.
    auto* guard = new WheelGuard(app);
    guard->setObjectName(name);
    app->installEventFilter(guard);
}

}  // namespace fpservice
