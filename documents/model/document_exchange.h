#pragma once

#include <string>

#include "engine/exchange_outcome.h"

namespace fp {
class TFS115;
}

// How a document's command fares on the printer, as the editors and the generator map it.
namespace fp::doc {

// A failed exchange that is no refusal, as the engine's exception for it, carrying its text.
[[noreturn]] void ThrowFailure(const ExchangeOutcome& outcome);

// A refusal told through the engine's host: the status lines read for it in the error dialog
// in the status modes, the engine's words in an error box in the others.
void ShowRefusal(TFS115& engine, const ExchangeOutcome& outcome);

}  // namespace fp::doc
