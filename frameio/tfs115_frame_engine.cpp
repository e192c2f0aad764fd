#include "frameio/tfs115_frame_engine.h"

#include "core/charset.h"
#include "engine/tfs115.h"

namespace fp::ops {

Tfs115FrameEngine::Tfs115FrameEngine(TFS115& engine, std::function<void()> clearSentView)
    : engine_(engine), clearSentView_(std::move(clearSentView)) {}

void Tfs115FrameEngine::Send(const std::string& body, unsigned options, int port) {
    engine_.Send(body, options, port == 1);
}

void Tfs115FrameEngine::SendForReply(const std::string& body, unsigned options, int port) {
    engine_.SendQuery(body, options, port == 1);
}

void Tfs115FrameEngine::Receive(std::string& buffer, std::size_t maxLength, int port,
                                bool /*raiseOnTimeout*/) {
    engine_.Receive(buffer, maxLength, port == 1);
}

void Tfs115FrameEngine::ReceiveWithTimeout(std::string& buffer, std::size_t maxLength, int port,
                                           std::uint32_t ms) {
    engine_.ReceiveWithTimeout(buffer, maxLength, ms, port == 1);
}

ProtocolKind Tfs115FrameEngine::Kind() const {
    return engine_.ProtocolKind;
}

void Tfs115FrameEngine::ClearInput(int port) {
    engine_.ClearInput(port == 1);
}

bool Tfs115FrameEngine::StatusQueryErrorHandling() const {
    return engine_.StatusMode();
}

std::string Tfs115FrameEngine::ToPrinterCharset(std::string_view text) const {
    return fp::ToPrinterCharset(text, engine_.CharacterSet);
}

std::string Tfs115FrameEngine::FromPrinterCharset(std::string_view text) const {
    return fp::FromPrinterCharset(text, engine_.CharacterSet);
}

std::string Tfs115FrameEngine::IgnoredParameter() const {
    return engine_.IgnoredParameter;
}

void Tfs115FrameEngine::ClearSentView() {
    if (clearSentView_) clearSentView_();
}

void Tfs115FrameEngine::SendStoredText(const std::string& text) {
    engine_.SendStoredText(text);
}

std::string Tfs115FrameEngine::CashName() const {
    return engine_.CashName;
}

std::string Tfs115FrameEngine::CashierName() const {
    return engine_.CashierName;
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
    return engine_.ChannelIndex;
}

void Tfs115FrameEngine::SetChannelIndex(std::uint8_t index) {
    engine_.ChannelIndex = index;
}

bool Tfs115FrameEngine::Exchanging() const {
    return engine_.Exchanging();
}

}  // namespace fp::ops
