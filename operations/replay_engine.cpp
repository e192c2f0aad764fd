/*
 * Adapts the TFS115 engine to the fp::ReplayEngine interface used by the sequence players. Most
 * methods forward straight to the engine. ReadFullStatus sends the "23#s" status query, receives
 * the reply and parses it, taking into account whether the engine speaks the taxi protocol.
 */
#include "operations/replay_engine.h"

#include <utility>

#include "core/framing.h"
#include "engine/status_reply.h"
#include "engine/tfs115.h"

namespace fpservice {

void Tfs115ReplayEngine::ClearInput() {
    engine_.ClearInput();
}

void Tfs115ReplayEngine::SendStoredText(const std::string& frame) {
    engine_.SendStoredText(frame);
}

std::uint8_t Tfs115ReplayEngine::QueryEnq() {
    return engine_.QueryStatusByte(fp::ctl::ENQ);
}

fp::ReplayEngine::Status Tfs115ReplayEngine::ReadFullStatus() {
    // The error number is wanted as a number, which the decoded lines do not keep.
    std::string reply = engine_.EndMarker();
    engine_.SendQuery("23#s", fp::opt::Wrap);
    engine_.Receive(reply, 1024);
    const bool taxi = engine_.ProtocolKind == fp::ProtocolKind::Taxi;
    fp::StatusReport report = fp::ParseStatusReply(reply, taxi, false);
    // A reply that carries no error number reports 0.
    return {report.lastError.value_or(0), std::move(report.lines)};
}

int Tfs115ReplayEngine::ErrorHandlingMode() const {
    // The mode crosses the interface as an int and is cast back in SetErrorHandlingMode, so the
    // int values must match fp::ErrorHandlingMode.
    return static_cast<int>(engine_.ErrorMode());
}

void Tfs115ReplayEngine::SetErrorHandlingMode(int mode) {
    engine_.SetErrorHandlingMode(static_cast<fp::ErrorHandlingMode>(mode));
}

}  // namespace fpservice
