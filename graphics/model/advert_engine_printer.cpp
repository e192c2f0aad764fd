#include "graphics/model/advert_engine_printer.h"

#include "core/errors.h"
#include "core/framing.h"
#include "core/status_byte.h"

namespace fp::adv {

void EngineAdvertPrinter::ClearInput() {
    engine_.ClearInput();
}

PrinterAnswer EngineAdvertPrinter::Send(const std::string& command) {
    engine_.Send(command, opt::ChecksumAndWrap);
    const std::uint8_t status = engine_.QueryStatusAfterReply(ctl::ENQ);
    if (status == 0) return {Answer::Silent, 0, {}};
    if (EnqAccepted(status)) return {};
    const int code = engine_.ReadLastErrorCode();
    return {Answer::Refused, code, engine_.DescribeError(code)};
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
