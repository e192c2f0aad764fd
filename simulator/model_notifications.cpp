// Notifications of an online printer: "{action}^e{flags}/{special}/" says what to report and
// "9^e//" reads what has happened since the last read. The link that asked is told of a
// reported event by an ENQ it did not ask for.

#include "simulator/model_notifications.h"

#include "core/whole_number.h"
#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"

namespace fpsim {

namespace {

using Clock = std::chrono::steady_clock;

// How long the PC port stays held after "99^e" or an event chosen by `special`.
constexpr auto kHold = std::chrono::seconds(5);
// Sent once per batch of raised flags, until "9^e//" reads them.
constexpr char kEnq = 0x05;
constexpr char kCan = 0x18;

// The flags the printer raises, by their bit.
namespace flag {
// "^e" flags select which of these bits reach `raised`.
enum : std::uint32_t {
    ReceiptStart = 1u << 1,
    ReceiptLine = 1u << 2,
    Payment = 1u << 3,
    ReceiptEnd = 1u << 4,
    PrintoutEnd = 1u << 12,
    PowerOff = 1u << 13,
    Sale = 1u << 21,
    Cancel = 1u << 23,
};
}  // namespace flag

// Parameter 0. When absent it defaults to 0, which is Reset.
enum Action { Reset = 0, SetTemporary = 1, SetPermanent = 2, Release = 90, Hold = 99, Read = 9 };

// Parses a whole unsigned 32-bit number. A failed parse is refused with `code`.
std::uint32_t Mask(const std::string& text, int code) {
    const auto value = fp::ParseWholeNumber<std::uint32_t>(text);
    if (!value) throw Refusal{code};
    return *value;
}

Outcome Notifications(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    NotificationState& n = state.notifications;
    const long action = ParamOr(cmd, 0, 0);
    FieldReader fields(cmd.fields);
    // The read needs no fields. It clears `raised` and `signalled` so the next event queues a
    // fresh ENQ. Example: a receipt start and one line give "^e6/0/".
    if (action == Read) {
        const std::string reply =
            "^e" + std::to_string(n.raised) + '/' + std::to_string(n.special) + '/';
        n.raised = 0;
        n.signalled = false;
        return Answer(reply, true);
    }
    if (action != Reset && action != SetTemporary && action != SetPermanent && action != Release &&
        action != Hold)
        throw Refusal{err::BadParameter};
    // Both fields are required for every action but Read, including Release and Hold.
    const std::uint32_t flags = Mask(fields.Number(), err::BadParameter);
    // Only bits 0 and 1 are kept; for example 7 becomes 3.
    const unsigned special = Mask(fields.Number(), err::BadParameter) & 3u;
    switch (action) {
        case Reset: {
            // Everything resets except the link of the current command. The notified link returns
            // to -1, so nothing is reported.
            const int link = n.commandLink;
            n = NotificationState();
            n.commandLink = link;
            break;
        }
        case SetTemporary:
        case SetPermanent:
            n.flagMask = flags;
            n.special = special;
            // Binds reporting to the link this command came on. Both set actions behave alike
            // here.
            n.link = n.commandLink;
            break;
        // The epoch is never later than now, so PortHeld returns false.
        case Release: n.holdUntil = {}; break;
        case Hold: n.holdUntil = Clock::now() + kHold; break;
        default: break;
    }
    return {};
}

}  // namespace

EventSnapshot TakeEventSnapshot(const PrinterState& state) {
    // A closing receipt still counts as in a receipt.
    return {state.mode == Mode::Receipt || state.mode == Mode::ReceiptClosing,
            state.document.sales.size(),
            state.document.payments.size(),
            state.receiptCount,
            state.cancelledCount,
            state.paper.lines};
}

void RaiseNotifications(PrinterState& state, const EventSnapshot& before, Clock::time_point now) {
    const EventSnapshot after = TakeEventSnapshot(state);
    std::uint32_t seen = 0;
    if (!before.inReceipt && after.inReceipt) seen |= flag::ReceiptStart;
    if (after.inReceipt && after.sales > before.sales) seen |= flag::ReceiptLine;
    if (after.inReceipt && after.payments > before.payments) seen |= flag::Payment;
    // A finished receipt raises both the end and the sale flag.
    if (after.receipts > before.receipts) seen |= flag::ReceiptEnd | flag::Sale;
    if (after.cancelled > before.cancelled) seen |= flag::Cancel;
    // Paper grew with no receipt or cancellation counted, so some other printout ended, such as a
    // non-fiscal one.
    const bool otherPrintout = after.paperLines > before.paperLines &&
                               after.receipts == before.receipts &&
                               after.cancelled == before.cancelled;
    if (otherPrintout) seen |= flag::PrintoutEnd;

    NotificationState& n = state.notifications;
    // Holds are set from the unmasked events, so they apply even when the event is not reported or
    // no link asked.
    if ((n.special & 1u) && (seen & flag::ReceiptEnd)) n.holdUntil = now + kHold;
    if ((n.special & 2u) && otherPrintout) n.holdUntil = now + kHold;
    seen &= n.flagMask;
    // Nothing is raised without a reported event and a notified link.
    if (seen == 0 || n.link < 0) return;
    n.raised |= seen;
    if (!n.signalled) {
        n.outgoing += kEnq;
        n.signalled = true;
    }
}

void NotePowerOff(PrinterState& state) {
    NotificationState& n = state.notifications;
    // Unlike an ENQ, a CAN is queued on every power-off, with no check of `signalled`.
    if (!(n.flagMask & flag::PowerOff) || n.link < 0) return;
    n.raised |= flag::PowerOff;
    n.outgoing += kCan;
}

bool PortHeld(const PrinterState& state, int link, Clock::time_point now) {
    const NotificationState& n = state.notifications;
    // The notified link is never held. Every other link is held until `holdUntil`.
    return link != n.link && now < n.holdUntil;
}

std::string TakeNotificationBytes(PrinterState& state) {
    // Empties the queue, so each byte is handed out once.
    return std::exchange(state.notifications.outgoing, {});
}

std::string TrafficSummary(const TransmissionLog& log) {
    struct Count {
        const char* name;
        std::size_t in = 0, out = 0;
    } counts[] = {{"serial"}, {"tcp"}, {"hub"}};
    for (const LogRecord& record : log.records) {
        // Ports 1..3 map to serial, tcp and hub; other ports are skipped. Direction 0 counts as
        // in.
        if (record.port < 1 || record.port > 3) continue;
        Count& c = counts[record.port - 1];
        (record.direction == 0 ? c.in : c.out) += record.bytes.size();
    }
    std::string out = "traffic:";
    for (const Count& c : counts) {
        // The first entry follows a space, the rest follow "; ".
        out += std::string(&c == counts ? " " : "; ") + c.name + " in=" + std::to_string(c.in) +
               " out=" + std::to_string(c.out);
    }
    return out;
}

void RegisterNotifications(PrinterModel& model) {
    model.Register("^e", Notifications);
}

}  // namespace fpsim
