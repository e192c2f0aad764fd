// "@RUN252/": an online printer checks the chain of its daily reports (each one dated no
// earlier than the one before) and prints what it found.

#include "simulator/clock.h"
#include "simulator/field_reader.h"
#include "simulator/online_model.h"
#include "simulator/printer_model.h"
#include "simulator/printout.h"
#include "simulator/state_rules.h"

namespace fpsim {

namespace {

constexpr long kChainCheck = 252;

Outcome VerifyReportChain(PrinterState& state, const Command& cmd) {
    RequireOnlineModel(state);
    Require(state, Need::Idle);
    FieldReader reader(cmd.fields);
    const long program = reader.Integer(err::BadParameter);
    if (!reader.Empty() || !cmd.params.empty()) throw Refusal{err::BadParameterCount};
    if (program != kChainCheck) throw Refusal{err::BadParameter};
    std::size_t broken = 0;  // the first report dated before the one in front of it
    for (std::size_t i = 1; i < state.records.size() && broken == 0; ++i)
        if (state.records[i].date.Key() < state.records[i - 1].date.Key()) broken = i + 1;
    BeginPrintout(state, "CIĄGŁOŚĆ ŁAŃCUCHA RAPORTÓW DOBOWYCH");
    Print(state, "Raporty dobowe: " + std::to_string(state.records.size()));
    Print(state, broken == 0 ? std::string("Łańcuch raportów ciągły")
                             : "Łańcuch przerwany przy raporcie " + std::to_string(broken));
    EndPrintout(state);
    return {};
}

}  // namespace

void RegisterReportChain(PrinterModel& model) {
    model.Register("@RUN", VerifyReportChain);
}

}  // namespace fpsim
