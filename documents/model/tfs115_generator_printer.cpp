/*
 * Adapts the TFS115 engine to the GeneratorPrinter interface. The constructor forces "." as the
 * output separator and records the engine's count of reply timeouts, and the destructor resets the
 * separator to 0. Send makes one exchange that expects no reply, and Take sorts its outcome: a
 * refusal is kept until the next StatusStep shows it, silence is latched, and any other failure is
 * thrown. Silent is also true once the engine's timeout count has moved since construction, so
 * StatusStep must follow each Send for a refusal to reach the user.
 */
#include "documents/model/tfs115_generator_printer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/framing.h"
#include "core/whole_number.h"
#include "documents/model/document_exchange.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"

namespace fp::doc {

namespace {

// variant23 is checked first and wins over longForm; with neither set the plain form is read.
StatusRead ReadIn(StatusForm form) {
    return {.form = form.variant23  ? fp::StatusForm::Form23
                    : form.longForm ? fp::StatusForm::Long
                                    : fp::StatusForm::Plain};
}

// Two digits of the clock text "yyyy-mm-dd hh:mm" from `pos`.
int ClockField(const std::string& clock, std::size_t pos) {
    // The start is clamped to the text's length, so a short clock yields a part shorter than two
    // characters, and that part throws even when it parses. In the "yyyy-mm-dd hh:mm" layout,
    // positions 2, 5 and 8 pick the year's last two digits, the month and the day.
    const std::string part = clock.substr(std::min(pos, clock.size()), 2);
    if (const std::optional<int> value = ParseWholeNumber<int>(part); value && part.size() == 2)
        return *value;
    throw ConversionError("'" + part + "' is not a valid integer value");
}

}  // namespace

Tfs115GeneratorPrinter::Tfs115GeneratorPrinter(TFS115& engine)
    : engine_(engine), timeouts_(engine.ReplyTimeouts()) {
    engine_.OutputDecimalSeparator = '.';
}

Tfs115GeneratorPrinter::~Tfs115GeneratorPrinter() {
    engine_.OutputDecimalSeparator = 0;
}

cmd::BuildContext Tfs115GeneratorPrinter::BuildContext() const {
    return engine_.BuildContext();
}

std::string Tfs115GeneratorPrinter::ReadActiveRates(StatusForm form) {
    return engine_.ReadActiveRates(form.longForm, form.variant23);
}

std::vector<std::string> Tfs115GeneratorPrinter::ReadStatus(StatusForm form) {
    return engine_.ReadStatus(ReadIn(form));
}

void Tfs115GeneratorPrinter::Take(const ExchangeOutcome& outcome) {
    // Each command clears the refusal left by the previous one, so only the latest command's
    // refusal can be shown.
    refusal_.reset();
    switch (outcome.outcome) {
        case Outcome::Done: return;
        case Outcome::Refused: refusal_ = outcome; return;
        case Outcome::Silent: silent_ = true; return;
        default: ThrowFailure(outcome);
    }
}

void Tfs115GeneratorPrinter::Send(const Packet& packet) {
    Take(engine_.Exchange(packet.body, packet.options, CommandKind::NoReply));
}

bool Tfs115GeneratorPrinter::StatusStep(bool enq, bool dle) {
    if (Silent()) return true;  // the run sees it
    if (refusal_) {
        // std::exchange clears the stored refusal before it is shown, so each refusal is shown
        // only once; false then reports the failed step to the run.
        ShowRefusal(engine_, *std::exchange(refusal_, std::nullopt));
        return false;
    }
    // The status modes have read the printer's state with the command.
    if (engine_.StatusMode()) return true;
    // ENQ and DLE status bytes are queried only as the run asks, and only outside the status
    // modes.
    if (enq) engine_.QueryStatusByte(ctl::ENQ);
    if (dle) engine_.QueryStatusByte(ctl::DLE);
    return true;
}

void Tfs115GeneratorPrinter::DailyReport() {
    std::string clock;
    try {
        clock = engine_.ReadClock();
    } catch (const ConversionError&) {
        if (Silent()) return;  // the run notices the silence itself
        throw;
    }
    // The date fields come from characters 2–3, 5–6 and 8–9 of the clock text.
    const cmd::Date day{ClockField(clock, 2), ClockField(clock, 5), ClockField(clock, 8)};
    Take(engine_.Exchange(cmd::DailyReport(engine_.BuildContext(), day), opt::ChecksumAndWrap,
                          CommandKind::NoReply));
}

void Tfs115GeneratorPrinter::CancelTransaction() {
    engine_.CancelTransaction();
}

OpenDocument Tfs115GeneratorPrinter::CloseOpenDocument() {
    return engine_.CloseOpenDocument();
}

bool Tfs115GeneratorPrinter::Silent() const {
    // Silence is either latched by an exchange or shown by any timeout the engine counted after
    // this adapter was built.
    return silent_ || engine_.ReplyTimeouts() != timeouts_;
}

}  // namespace fp::doc
