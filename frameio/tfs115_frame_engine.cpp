/*
 * Adapts the program's TFS115 engine to the FrameEngine interface, mapping port 1 to the second
 * link and every other port to the main one. Wrapped commands go through a whole exchange, and its
 * reply is kept in answered_ together with its port. Later Receive calls on that port are served
 * from that buffer, cut as one link read would cut it, before the link itself is read. Unwrapped
 * bytes and reads on other ports go straight to the engine. Settings changes copy the engine's
 * settings, alter one field and apply the copy.
 */
#include "frameio/tfs115_frame_engine.h"

#include <algorithm>

#include "core/charset.h"
#include "core/framing.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"

namespace fp::ops {

Tfs115FrameEngine::Tfs115FrameEngine(TFS115& engine, std::function<void()> clearSentView)
    : engine_(engine), clearSentView_(std::move(clearSentView)) {}

namespace {

// Takes from `from` what one read up to `end` (ESC "\" for "\\"; none: `maxLength` bytes)
// would have taken from the link.
std::string TakeRead(std::string& from, std::string end, std::size_t maxLength) {
    if (end == std::string(1, '\0')) end.clear();
    if (end == "\\") end = "\x1b\\";
    std::size_t length = std::min(maxLength, from.size());
    if (!end.empty()) {
        if (const std::size_t at = from.find(end); at != std::string::npos)
            length = std::min(length, at + end.size());
    }
    std::string taken = from.substr(0, length);
    from.erase(0, length);
    return taken;
}

// Port 1 is the second link, as the pages number them.
LinkId LinkOfPort(int port) {
    return port == 1 ? LinkId::Second : LinkId::Main;
}

}  // namespace

void Tfs115FrameEngine::Take(ExchangeOutcome outcome, int port) {
    // The reply is stored before the outcome is checked, so even a failed exchange leaves its
    // bytes for reads on this port.
    answered_ = std::move(outcome.reply);
    answeredPort_ = port;
    switch (outcome.outcome) {
        case Outcome::Done: return;
        case Outcome::Refused: throw EFS115Error(outcome.text);
        case Outcome::Silent: throw EFS115Timeout(outcome.text);
        case Outcome::Stopped: throw EFS115UserBreak(outcome.text);
        case Outcome::Garbled:
        case Outcome::LinkLost: throw EFS115CommError(outcome.text);
    }
}

void Tfs115FrameEngine::Send(const std::string& body, unsigned options, int port) {
    // Bytes that are no command frame (a power packet, a raw sequence) go out as they are:
    // no status question can speak of them.
    if ((options & opt::Wrap) == 0) {
        // Clearing drops the reply of an earlier exchange, so no later read serves stale bytes.
        answered_.clear();
        engine_.Send(body, options, LinkOfPort(port));
        return;
    }
    Take(engine_.Exchange(body, options, CommandKind::NoReply, LinkOfPort(port)), port);
}

void Tfs115FrameEngine::SendForReply(const std::string& body, unsigned options, int port) {
    // A status question is its own answer: no other question may follow it.
    if (body.size() == 1 && (body[0] == ctl::ENQ || body[0] == ctl::DLE)) {
        const std::uint8_t status = engine_.QueryStatusByte(body[0], LinkOfPort(port));
        // A status byte of 0 is treated as no answer and raised as a time-out.
        if (status == 0) throw EFS115Timeout(kPrinterSilentMessage);
        answered_ = std::string(1, static_cast<char>(status));
        answeredPort_ = port;
        return;
    }
    if ((options & opt::Wrap) == 0) {
        answered_.clear();
        engine_.SendQuery(body, options, LinkOfPort(port));
        return;
    }
    Take(engine_.Exchange(body, options, CommandKind::OwnReply, LinkOfPort(port)), port);
}

void Tfs115FrameEngine::Receive(std::string& buffer, std::size_t maxLength, int port,
                                bool /*raiseOnTimeout*/) {
    // raiseOnTimeout is ignored; the terminator the buffer holds on entry decides where the stored
    // reply is cut.
    if (!answered_.empty() && port == answeredPort_) {
        buffer = TakeRead(answered_, buffer, maxLength);
        return;
    }
    engine_.Receive(buffer, maxLength, LinkOfPort(port));
}

void Tfs115FrameEngine::ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, int port,
                                           std::uint32_t ms) {
    if (!answered_.empty() && port == answeredPort_) {
        buffer = TakeRead(answered_, buffer, maxLength);
        return;
    }
    engine_.ReceiveWithTimeout(buffer, maxLength, ms, LinkOfPort(port));
}

ProtocolKind Tfs115FrameEngine::Kind() const {
    return engine_.Settings().protocolKind;
}

void Tfs115FrameEngine::ClearInput(int port) {
    // The stored reply is dropped only when it belongs to this port; the link input is cleared
    // either way.
    if (port == answeredPort_) answered_.clear();
    engine_.ClearInput(LinkOfPort(port));
}

bool Tfs115FrameEngine::StatusQueryErrorHandling() const {
    return engine_.StatusMode();
}

std::string Tfs115FrameEngine::ToPrinterCharset(std::string_view text) const {
    return fp::ToPrinterCharset(text, engine_.Settings().characterSet);
}

std::string Tfs115FrameEngine::FromPrinterCharset(std::string_view text) const {
    return fp::FromPrinterCharset(text, engine_.Settings().characterSet);
}

std::string Tfs115FrameEngine::IgnoredParameter() const {
    return engine_.Settings().ignoredParameter;
}

void Tfs115FrameEngine::ClearSentView() {
    if (clearSentView_) clearSentView_();
}

void Tfs115FrameEngine::SendStoredText(const std::string& text) {
    engine_.SendStoredText(text);
}

std::string Tfs115FrameEngine::CashName() const {
    return engine_.Settings().cashName;
}

std::string Tfs115FrameEngine::CashierName() const {
    return engine_.Settings().cashierName;
}

std::string Tfs115FrameEngine::DocumentAmount(std::string_view amount) const {
    return engine_.BuildContext().Amount(amount);
}

std::uint32_t Tfs115FrameEngine::ReplyTimeout() const {
    return engine_.ReplyTimeout();
}

void Tfs115FrameEngine::SetReplyTimeout(std::uint32_t ms) {
    engine_.SetReplyTimeout(ms);
}

std::uint8_t Tfs115FrameEngine::ChannelIndex() const {
    return engine_.Settings().channelIndex;
}

void Tfs115FrameEngine::SetChannelIndex(std::uint8_t index) {
    // The whole settings copy is applied back, so all other fields keep their current values.
    EngineSettings settings = engine_.Settings();
    settings.channelIndex = index;
    engine_.ApplySettings(settings);
}

bool Tfs115FrameEngine::Exchanging() const {
    return engine_.Exchanging();
}

cmd::BuildContext Tfs115FrameEngine::BuildContext() const {
    return engine_.BuildContext();
}

std::optional<int> Tfs115FrameEngine::ErrorMode() const {
    // This override always returns a value, unlike the base default, which returns nothing.
    return static_cast<int>(engine_.ErrorMode());
}

void Tfs115FrameEngine::SetErrorMode(int mode, int /*port*/) {
    // The port is ignored; the engine sets the mode itself instead of the base class sending a
    // packet.
    engine_.SetErrorHandlingMode(static_cast<ErrorHandlingMode>(mode));
}

void Tfs115FrameEngine::Beep(int /*port*/) {
    engine_.Beep();
}

void Tfs115FrameEngine::UploadFile(const std::string& path, const std::string& name,
                                   const UploadProgress& progress, bool statusEach3, int /*port*/) {
    engine_.UploadFile(path, name, progress, statusEach3);
}

void Tfs115FrameEngine::SetLongReplies(bool on) {
    EngineSettings settings = engine_.Settings();
    // Switches the hub wait between the test and standard time-outs already held in the settings.
    settings.hubTimeout = on ? settings.hubTestTimeout : settings.hubStandardTimeout;
    engine_.ApplySettings(settings);
}

void Tfs115FrameEngine::SetTimeMeasureMode(int mode) {
    EngineSettings settings = engine_.Settings();
    settings.timeMeasureMode = static_cast<std::uint8_t>(mode);
    engine_.ApplySettings(settings);
}

}  // namespace fp::ops
