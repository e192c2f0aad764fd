#pragma once

#include <QObject>

namespace fpservice {

// Installed on the application while the engine waits for the printer: every user input
// event is dropped (no click or key may start another exchange), painting goes on, and a
// press of Esc is remembered as the request to cancel.
class InputSwallower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // True once after Esc went down.
    bool TakeEsc();
    static bool IsUserInput(const QEvent* event);

private:
    bool esc_ = false;
};

}  // namespace fpservice
