#pragma once

#include <optional>

#include "documents/model/generation_run.h"

namespace fp {
class TFS115;
}

namespace fp::doc {

// The program's one engine as a generation run sees it, in the window and in fpcli alike.
// Amounts go out with "." while it lives. Each command is one exchange read as the error mode
// says; a command or a read over TCP or the hub that ended without a reply makes it silent
// for good.
class Tfs115GeneratorPrinter : public GeneratorPrinter {
public:
    explicit Tfs115GeneratorPrinter(TFS115& engine);
    ~Tfs115GeneratorPrinter() override;
    Tfs115GeneratorPrinter(const Tfs115GeneratorPrinter&) = delete;
    Tfs115GeneratorPrinter& operator=(const Tfs115GeneratorPrinter&) = delete;

    cmd::BuildContext BuildContext() const override;
    std::string ReadActiveRates(StatusForm form) override;
    std::vector<std::string> ReadStatus(StatusForm form) override;
    // A failure other than a refusal or silence throws the engine's exception, with its text.
    void Send(const Packet& packet) override;
    bool StatusStep(bool enq, bool dle) override;
    void DailyReport() override;
    void CancelTransaction() override;
    OpenDocument CloseOpenDocument() override;
    bool Silent() const override;

private:
    TFS115& engine_;
    // A command's outcome: a refusal kept for the status step, silence kept, the rest thrown.
    void Take(const ExchangeOutcome& outcome);

    unsigned timeouts_;  // the engine's count of unanswered reads when the run began
    bool silent_ = false;
    std::optional<ExchangeOutcome> refusal_;  // of the last command, not yet shown
};

}  // namespace fp::doc
