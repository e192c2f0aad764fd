#pragma once

#include <QObject>

namespace fpservice {

// A combo box, spin box or track bar passed by the mouse wheel while the page scrolls would
// change its value unnoticed: without focus it lets the wheel go on to the page, and a wheel
// never gives it focus. Installed once on the application.
class WheelGuard : public QObject {
public:
    explicit WheelGuard(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one guard on the running application (again: nothing more).
void InstallWheelGuard();

}  // namespace fpservice
