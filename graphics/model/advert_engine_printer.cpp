#include "graphics/model/advert_engine_printer.h"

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

}  // namespace fp::adv
