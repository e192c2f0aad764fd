/*
 * Drives a plan packet by packet through a PlanTarget and formats the elapsed-time message.
 */
#include "documents/model/send_plan.h"

#include "core/money.h"
#include "core/scope_guard.h"

namespace fp::doc {

SendOutcome RunPlan(const SendPlan& plan, PlanTarget& target) {
    if (plan.clearInput) target.ClearInput();
    if (plan.collect) target.BeginCollect();
    // The guard cancels collection on any early return or exception. It is dismissed at once when
    // nothing is collected, and on success it is dismissed before EndCollect.
    ScopeGuard dropCollected([&] { target.CancelCollect(); });
    if (!plan.collect) dropCollected.Dismiss();
    for (const Packet& packet : plan.packets) {
        // Stop is checked only before a packet, so pressing it after the last packet has gone
        // still ends in Done.
        if (target.StopPressed()) return SendOutcome::UserStopped;
        if (target.Send(packet)) continue;
        // A failure outside the lines throws from RaisePrinterError, and the guard then drops what
        // was collected.
        if (!packet.line) target.RaisePrinterError();
        if (target.AskStop(plan.errorQuestion)) return SendOutcome::Stopped;
    }
    if (plan.collect) {
        dropCollected.Dismiss();
        target.EndCollect();
    }
    return SendOutcome::Done;
}

// For example, 300 ms becomes 3000 units and is formatted as 0.30 s.
std::string ElapsedMessage(long milliseconds, char decimalSeparator) {
    // Seconds in fixed point: a millisecond is 10 in units of 1/10000.
    return "Czas: " + FormatMoney(static_cast<Money>(milliseconds) * 10, 2, decimalSeparator) +
           " s";
}

}  // namespace fp::doc
