/*
 * Turns a failed exchange into the engine's exception for it, or shows a refusal through the
 * engine's host, picking the error dialog or a message box by the engine's status mode.
 */
#include "documents/model/document_exchange.h"

#include "engine/engine_errors.h"
#include "engine/tfs115.h"

namespace fp::doc {

void ThrowFailure(const ExchangeOutcome& outcome) {
    switch (outcome.outcome) {
        case Outcome::Stopped: throw EFS115UserBreak(outcome.text);
        case Outcome::Silent: throw EFS115Timeout(outcome.text);
        case Outcome::Refused: throw EFS115Error(outcome.text);
        case Outcome::Done:
        case Outcome::Garbled:
        // Garbled, LinkLost and Done all fall through to the communication error.
        case Outcome::LinkLost: break;
    }
    throw EFS115CommError(outcome.text);
}

void ShowRefusal(TFS115& engine, const ExchangeOutcome& outcome) {
    if (engine.StatusMode()) {
        engine.Host().ShowErrorDialog();
    } else {
        engine.Host().ShowMessage(MessageKind::Error, outcome.text);
    }
}

}  // namespace fp::doc
