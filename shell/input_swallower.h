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
    // Set on a widget whose clicks go through while the engine waits (a Stop button that only
    // asks a run to end).
    static constexpr const char* kStopsLongRun = "stopsLongRun";

private:
    static bool ReachesStopButton(QObject* watched, const QEvent* event);

    bool esc_ = false;
};

}  // namespace fpservice
