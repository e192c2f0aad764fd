#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace fpsim {

struct PrinterState;
struct TransmissionLog;

// What the notifications watch of the printer, taken before a command runs.
struct EventSnapshot {
    bool inReceipt = false;
    std::size_t sales = 0;
    std::size_t payments = 0;
    int receipts = 0;
    int cancelled = 0;
    long paperLines = 0;  // grows as a printout ends
};
EventSnapshot TakeEventSnapshot(const PrinterState& state);

// Raises the flags of what the last command did (receipt start, line, payment, end, cancel)
// and, for a reported one, queues one ENQ for the link that asked until it reads them.
void RaiseNotifications(PrinterState& state, const EventSnapshot& before,
                        std::chrono::steady_clock::time_point now);

// The printer goes off: a link that asked to hear of it gets a CAN.
void NotePowerOff(PrinterState& state);

// The PC port is held ("99^e", or after a receipt or printout when asked): commands from
// any link but the notified one are refused until the hold ends.
bool PortHeld(const PrinterState& state, int link, std::chrono::steady_clock::time_point now);

// The unasked bytes for the notified link, taken off the queue.
std::string TakeNotificationBytes(PrinterState& state);

// "traffic: serial in=N out=M; tcp in=N out=M; hub in=N out=M": the bytes of the
// transmission log per kind of link, for the control socket.
std::string TrafficSummary(const TransmissionLog& log);

}  // namespace fpsim
