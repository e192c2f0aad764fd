#include "sequences/model/tfs115_replay.h"

#include <string>
#include <utility>

#include "core/command_names.h"
#include "core/framing.h"
#include "core/reply_check.h"
#include "core/status_byte.h"
#include "engine/engine_errors.h"
#include "engine/status_reply.h"
#include "engine/tfs115.h"

namespace fp {

Tfs115ReplayEngine::Tfs115ReplayEngine(TFS115& engine)
    : engine_(engine), timeouts_(engine.ReplyTimeouts()) {}

void Tfs115ReplayEngine::ClearInput() {
    // A frame's reply may be on its way: dropping part of it would leave the rest to be
    // taken for the status. It is read with the status instead.
    if (!frameSent_) engine_.ClearInput(link_);
}

void Tfs115ReplayEngine::SendStoredText(const std::string& frame) {
    engine_.SendStoredText(frame, link_);
    frameSent_ = true;
    replyDue_ = names::AnswersWithReply(NativeReplyBody(frame));
}

std::uint8_t Tfs115ReplayEngine::QueryEnq() {
    answered_ = false;
    if (!std::exchange(frameSent_, false)) return engine_.QueryStatusByte(ctl::ENQ, link_);
    std::string reply;
    const std::uint8_t status = engine_.QueryStatusAfterReply(ctl::ENQ, link_, &reply);
    // The status byte speaks of the command before a lost one; only the missing reply tells.
    if (std::exchange(replyDue_, false) && EnqAccepted(status)) {
        answered_ = !reply.empty();
        if (reply.empty()) replyLost_ = true;
    }
    return status;
}

ReplayEngine::Status Tfs115ReplayEngine::ReadFullStatus() {
    // The error number is wanted as a number, which the decoded lines do not keep.
    std::string reply = engine_.EndMarker();
    engine_.SendQuery("23#s", opt::Wrap, link_);
    engine_.Receive(reply, 1024, link_);
    const bool taxi = engine_.Settings().protocolKind == ProtocolKind::Taxi;
    StatusReport report = ParseStatusReply(reply, taxi, false);
    // Noise must not pass for a refusal with error 0; silence is the player's to tell.
    if (!report.parsed && !reply.empty()) throw Error(NotAStatusReplyMessage(reply));
    return {report.lastError.value_or(0), std::move(report.lines)};
}

int Tfs115ReplayEngine::ErrorHandlingMode() const {
    return static_cast<int>(engine_.ErrorMode());
}

void Tfs115ReplayEngine::SetErrorHandlingMode(int mode) {
    engine_.SetErrorHandlingMode(static_cast<fp::ErrorHandlingMode>(mode));
    // The error-code modes read the command's report themselves; the others ask the status.
    if (engine_.ReadErrorAfterSend() || Silent()) return;
    if (!engine_.LastCommandAccepted(std::to_string(mode) + "#e") && !Silent())
        throw ECommError("the printer refused the error mode command");
}

bool Tfs115ReplayEngine::Silent() const {
    return replyLost_ || engine_.ReplyTimeouts() != timeouts_;
}

}  // namespace fp
