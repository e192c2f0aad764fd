#pragma once

#include <QPointer>
#include <string>

#include "documents/model/send_plan.h"

class QWidget;

namespace fp {
class TFS115;
}

namespace fpdocs {

class LongRun;

// A document's plan sent through the engine from a window: each command is one exchange, read
// as the error mode says. A refusal is shown (the error dialog in the status modes), and on a
// line asks the plan's question in an error box (No goes on, OK stops); any other failure
// throws the engine's exception; between packets the run shows its progress and heeds Stop.
class EnginePlanTarget : public fp::doc::PlanTarget {
public:
    EnginePlanTarget(fp::TFS115& engine, QWidget* parent, LongRun* run, int packets);

    void ClearInput() override;
    void BeginCollect() override;
    void EndCollect() override;
    void CancelCollect() override;
    bool Send(const fp::doc::Packet& packet) override;
    bool AskStop(const std::string& question) override;
    void RaisePrinterError() override;
    bool StopPressed() override;
    // Some command of the plan reached the printer: it may have begun the document.
    bool Reached() const { return reached_; }

private:
    fp::TFS115& engine_;
    QPointer<QWidget> parent_;
    LongRun* run_;
    int packets_;
    int sent_ = 0;
    bool reached_ = false;
};

// The error box of a printer error during a document: true for OK (stop).
bool AskStopAfterPrinterError(QWidget* parent, const std::string& questionUtf8);

}  // namespace fpdocs
