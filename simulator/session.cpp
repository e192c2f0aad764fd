/*
 * Turns the bytes of one host link into printer work and answers. Feed logs what came in, lets the
 * decoder split it into wire events and passes each to Handle, which journals the raw bytes,
 * settles HS handshakes, checks the fault set, runs the event on the model and frames any reply
 * for the protocol and channel it came on. Answer then lets the reply faults spoil the framed
 * bytes and queues them, with a delay, in the SessionOutput the caller acts on. Each link's
 * Session holds references to the server's model and fault set, while lastHsData_ and answersLost_
 * carry state from one event to the next.
 */
#include "simulator/session.h"

#include <algorithm>
#include <utility>

#include "simulator/model_input.h"
#include "simulator/model_notifications.h"
#include "simulator/power_packets.h"
#include "simulator/reply_framer.h"

namespace fpsim {

namespace ctl = fp::ctl;

namespace {

// Junk put in front of a reply by the garbage fault: no start byte of any kind.
constexpr char kJunk = '\xFF';

}  // namespace

// Commands are matched by the model's code for their payload; any other one-byte event (such as
// kSub) and every other event type give an empty code.
std::string Session::AimCode(const WireEvent& event) const {
    switch (event.type) {
        case EventType::Command: return model_.CodeOf(event.payload);
        case EventType::OneByte:
            if (event.payload[0] == ctl::ENQ) return "ENQ";
            if (event.payload[0] == ctl::DLE) return "DLE";
            if (event.payload[0] == ctl::BEL) return "BEL";
            return {};
        default: return {};
    }
}

// Logged as received (direction 0). Once a disconnect fault fires, the later events of the same
// chunk are not handled at all.
SessionOutput Session::Feed(std::string_view bytes) {
    SessionOutput out;
    model_.State().onlineSettings.log.Add(LogPort(portType_), 0, bytes);
    for (const WireEvent& event : decoder_.Feed(bytes)) {
        if (out.disconnect) break;  // the rest goes down with the link
        Handle(event, out);
    }
    return out;
}

// Direction 1 marks the bytes as sent, as Answer logs its replies.
std::string Session::Unasked(std::string bytes) {
    model_.State().onlineSettings.log.Add(LogPort(portType_), 1, bytes);
    return bytes;
}

void Session::Handle(const WireEvent& event, SessionOutput& out) {
    if (journal_ && !event.raw.empty()) journal_->Write(event.raw);
    ReplyRoute route{event.kind, event.channel};
    bool hs = event.kind == fp::ProtocolKind::Hs;

    // Handshake events skip the power and fault checks: a NAK resends the last HS data frame as it
    // was, and a bad checksum is answered with a NAK handshake.
    switch (event.type) {
        case EventType::HsAck: return;
        case EventType::HsNak:
            if (!lastHsData_.empty()) Answer(event, {}, lastHsData_, out);
            return;
        case EventType::HsBadSum: Answer(event, {}, HsHandshake(ctl::NAK), out); return;
        default: break;
    }

    // Switched off: nothing answers until fpsim starts again.
    if (model_.State().device.power.off) return;
    // Begin runs for each event that gets past the power check. Disconnect is checked before
    // NoReply, so if both are armed the link is dropped.
    faults_.Begin(AimCode(event), event.payload);
    if (faults_.Take(Fault::Disconnect)) {
        out.disconnect = true;
        return;
    }
    if (faults_.Take(Fault::NoReply)) return;
    // Only a new command clears the lost state, so its own answer can go out unless LostReply
    // fires below.
    if (event.type == EventType::Command) answersLost_ = false;

    std::string reply;
    ModelInput input{ModelInput::Kind::Command, event.payload, event.intact, 0, portType_, linkId_};
    switch (event.type) {
        case EventType::Command: {
            // The Refuse fault's value is used as the refusal code. Only when no fault refuses is
            // PortHeld asked whether this link may not command the printer now.
            input.refusal = faults_.Take(Fault::Refuse).value_or(0);
            if (input.refusal == 0 &&
                PortHeld(model_.State(), linkId_, std::chrono::steady_clock::now()))
                input.refusal = err::NotNowForbidden;
            for (const Reply& answer : Apply(model_, input).replies) reply += Frame(route, answer);
            break;
        }
        case EventType::OneByte:
            if (event.payload[0] == kSub) {
                reply = Frame(route, model_.ExtendedStatus());
            } else if (event.payload[0] == ctl::ENQ) {
                reply = FrameStatusByte(route, static_cast<char>(model_.EnqStatus()));
            } else if (event.payload[0] == ctl::DLE) {
                reply = FrameStatusByte(route, static_cast<char>(model_.DleStatus()));
            } else {
                input.kind = ModelInput::Kind::Beep;
                Apply(model_, input);
            }
            break;
        case EventType::Xml:
            input.kind = ModelInput::Kind::Xml;
            Apply(model_, input);
            break;
        case EventType::Binary:
            input.kind = ModelInput::Kind::Binary;
            if (std::optional<std::string> answer = Apply(model_, input).binary)
                reply = fp::JoinChannelChunks(*answer, event.channel);
            break;
        default: break;
    }
    if (event.type == EventType::Command && faults_.Take(Fault::LostReply)) answersLost_ = true;
    // While set, this event and each later one gets neither reply nor ACK handshake, and
    // lastHsData_ is not updated.
    if (answersLost_) return;
    if (hs && !reply.empty()) lastHsData_ = reply;
    std::string handshake = hs && event.opensHsFrame ? HsHandshake(ctl::ACK) : std::string();
    if (handshake.empty() && reply.empty()) return;
    Answer(event, std::move(handshake), std::move(reply), out);
}

// The checksum is appended to the body before framing, so a spoilt checksum still arrives in a
// well-formed frame.
std::string Session::Frame(const ReplyRoute& route, const Reply& answer) {
    std::string body = answer.body;
    if (answer.checksum) {
        body += faults_.Take(Fault::Checksum) ? WrongChecksum(body) : fp::NativeChecksum(body);
    }
    return FrameReply(route, body);
}

void Session::Answer(const WireEvent& event, std::string handshake, std::string reply,
                     SessionOutput& out) {
    // The faults act on the data frame, or on the handshake when there is no data.
    std::string& target = reply.empty() ? handshake : reply;
    if (event.kind == fp::ProtocolKind::Hs && faults_.Take(Fault::HsSum)) SpoilHsSum(target);
    if (std::optional<int> count = faults_.Take(Fault::Drop)) {
        // The cut is taken from the middle: a 10-byte target with count 4 loses bytes 3 to 6. A
        // count of 20 is capped at 10, so everything is erased.
        std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(*count), target.size());
        target.erase((target.size() - n) / 2, n);
    }
    if (std::optional<int> count = faults_.Take(Fault::Garbage)) {
        // A count of 3 puts three 0xFF bytes in front of the frame.
        target.insert(0, static_cast<std::size_t>(*count), kJunk);
    }
    std::chrono::milliseconds delay{faults_.Take(Fault::Delay).value_or(0)};
    // A command that takes the printer long (key generation) answers late.
    delay +=
        std::chrono::milliseconds(std::exchange(model_.State().onlineSettings.replyDelayMs, 0));
    model_.State().onlineSettings.log.Add(LogPort(portType_), 1, handshake + reply);
    out.writes.push_back({handshake + reply, delay});
}

}  // namespace fpsim
