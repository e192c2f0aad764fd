#include "sequences/model/tfs115_replay.h"

#include <utility>

#include "core/framing.h"
#include "engine/status_reply.h"
#include "engine/tfs115.h"

namespace fp {

Tfs115ReplayEngine::Tfs115ReplayEngine(TFS115& engine)
    : engine_(engine), timeouts_(engine.ReplyTimeouts()) {}

void Tfs115ReplayEngine::ClearInput() {
    engine_.ClearInput();
}

void Tfs115ReplayEngine::SendStoredText(const std::string& frame) {
    engine_.SendStoredText(frame);
}

std::uint8_t Tfs115ReplayEngine::QueryEnq() {
    return engine_.QueryStatusByte(ctl::ENQ);
}

ReplayEngine::Status Tfs115ReplayEngine::ReadFullStatus() {
    // The error number is wanted as a number, which the decoded lines do not keep.
    std::string reply = engine_.EndMarker();
    engine_.SendQuery("23#s", opt::Wrap);
    engine_.Receive(reply, 1024);
    const bool taxi = engine_.ProtocolKind == ProtocolKind::Taxi;
    StatusReport report = ParseStatusReply(reply, taxi, false);
    return {report.lastError.value_or(0), std::move(report.lines)};
}

int Tfs115ReplayEngine::ErrorHandlingMode() const {
    return static_cast<int>(engine_.ErrorMode());
}

void Tfs115ReplayEngine::SetErrorHandlingMode(int mode) {
    engine_.SetErrorHandlingMode(static_cast<fp::ErrorHandlingMode>(mode));
}

bool Tfs115ReplayEngine::Silent() const {
    return engine_.ReplyTimeouts() != timeouts_;
}

}  // namespace fp
