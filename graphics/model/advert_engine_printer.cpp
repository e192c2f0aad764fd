/*
 * Adapts the TFS115 engine to AdvertPrinter. Send performs one checksummed, wrapped upload
 * exchange per command and maps its outcome to a PrinterAnswer. SendOrThrow runs a plan through
 * RunSend with a host that ignores progress and turns any early end into fp::Error.
 */
#include "graphics/model/advert_engine_printer.h"

#include "core/error_tables.h"
#include "core/errors.h"
#include "core/framing.h"

namespace fp::adv {

void EngineAdvertPrinter::ClearInput() {
    engine_.ClearInput();
}

PrinterAnswer EngineAdvertPrinter::Send(const std::string& command) {
    const ExchangeOutcome out =
        engine_.Exchange(command, opt::ChecksumAndWrap, CommandKind::Upload);
    switch (out.outcome) {
        // Done gives the default answer: Accepted with code 0.
        case Outcome::Done: return {};
        // A refusal's code is the printer's: described from the printer's table.
        case Outcome::Refused: return {Answer::Refused, out.code, ErrorDescription(out.code)};
        case Outcome::Silent: return {Answer::Silent, 0, {}};
        // Any other outcome throws with the engine's text, which RunSend catches as a failed run.
        default: throw Error(out.text);
    }
}

namespace {

class QuietHost : public AdvertSendHost {
public:
    void Sent(const AdvertStep&, int, int) override {}
};

}  // namespace

void SendOrThrow(TFS115& engine, const std::vector<AdvertStep>& steps) {
    EngineAdvertPrinter printer(engine);
    QuietHost host;
    const SendResult result = RunSend(steps, printer, host);
    if (result.end != SendEnd::Done) throw Error(result.message);
}

}  // namespace fp::adv
