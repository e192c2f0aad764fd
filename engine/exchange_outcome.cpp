/*
 * PlanAfter is the one table of what the engine reads after a command, keyed by error mode and
 * command kind. OpenDocumentMessage and OutcomeName turn enum values into user text and log names.
 */
#include "engine/exchange_outcome.h"

namespace fp {

ReadPlan PlanAfter(ErrorHandlingMode mode, CommandKind kind) {
    const bool reply = kind == CommandKind::OwnReply;
    // The start of a read answers with its first record, which the caller takes.
    const bool loop = kind == CommandKind::ReadLoop;
    const bool maybe = kind == CommandKind::MaybeReply;
    switch (mode) {
        case ErrorHandlingMode::DisplayAndCode:
        case ErrorHandlingMode::Code:
            // The error-code modes always read the "#Z" report. They ask ENQ only for MaybeReply,
            // since otherwise the report already tells the outcome.
            return {.errorReport = true, .ownReply = reply, .askEnq = maybe};
        case ErrorHandlingMode::Display:
            // At the start of a read, the caller takes the first record, so nothing else is read.
            if (loop) return {};
            return {.ownReply = reply, .askEnq = true};
        case ErrorHandlingMode::FullInfo:
            if (loop) return {};
            // A command with a reply is asked first: a refused one sends none to wait for.
            return {.ownReply = reply, .askEnq = reply || maybe, .fullStatus = true};
        case ErrorHandlingMode::Status:
            if (loop) return {};
            return {.ownReply = reply, .askEnq = true, .fullStatus = true};
        case ErrorHandlingMode::DleEnq:
            if (loop) return {};
            // Only this mode asks DLE, before the ENQ question.
            return {.ownReply = reply, .askDle = true, .askEnq = true, .fullStatus = true};
    }
    // A mode value outside the enum reads nothing.
    return {};
}

std::string OpenDocumentMessage(OpenDocument state) {
    switch (state) {
        case OpenDocument::None: return {};
        case OpenDocument::Cancelled: return "Dokument rozpoczęty na drukarce został anulowany.";
        case OpenDocument::StillOpen:
            return "Dokument pozostał otwarty na drukarce: nie udało się go anulować.";
        case OpenDocument::Unknown:
            return "Drukarka nie odpowiada: dokument może pozostać otwarty na drukarce.";
    }
    return {};
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Done: return "Done";
        case Outcome::Refused: return "Refused";
        case Outcome::Silent: return "Silent";
        case Outcome::Garbled: return "Garbled";
        case Outcome::LinkLost: return "LinkLost";
        case Outcome::Stopped: return "Stopped";
    }
    return "";
}

}  // namespace fp
