/*
 * Adapts the plan runner's target to the engine. Packets either go into the engine's collect
 * buffer or are exchanged one at a time. reached_ records whether anything may have reached the
 * printer, and sent_ against packets_ drives the LongRun's progress.
 */
#include "documents/windows/engine_plan_target.h"

#include <QMessageBox>

#include "documents/model/document_exchange.h"
#include "documents/windows/long_run.h"
#include "engine/engine_errors.h"
#include "engine/tfs115.h"

namespace fpdocs {

EnginePlanTarget::EnginePlanTarget(fp::TFS115& engine, QWidget* parent, LongRun* run, int packets)
    : engine_(engine), parent_(parent), run_(run), packets_(packets) {}

void EnginePlanTarget::ClearInput() {
    engine_.ClearInput();
}

void EnginePlanTarget::BeginCollect() {
    engine_.BeginCollect();
}

void EnginePlanTarget::EndCollect() {
    // reached_ is set before EndCollect, so it stays true even when writing or checking the
    // collected commands throws.
    reached_ = true;
    engine_.EndCollect();
    // The collected commands reach the printer only now: their result is read here.
    engine_.CheckPrinterError();
}

void EnginePlanTarget::CancelCollect() {
    engine_.CancelCollect();
}

bool EnginePlanTarget::StopPressed() {
    // Without a run there is no Stop to heed. Otherwise the run gets the count sent so far and the
    // total, e.g. 3 of 12.
    return run_ && run_->Step(sent_, packets_);
}

bool EnginePlanTarget::Send(const fp::doc::Packet& packet) {
    ++sent_;
    if (engine_.Collecting()) {
        // Gathered now, written and checked at the end.
        engine_.Send(packet.body, packet.options);
        return true;
    }
    const fp::ExchangeOutcome out =
        engine_.Exchange(packet.body, packet.options, fp::CommandKind::NoReply);
    // A command lost in silence or noise may have been done all the same.
    if (out.outcome != fp::Outcome::LinkLost) reached_ = true;
    if (out.Done()) return true;
    if (out.outcome != fp::Outcome::Refused) fp::doc::ThrowFailure(out);
    // A refusal of a packet that does not check errors is passed over. Otherwise it is shown, and
    // false tells the plan that the packet failed.
    if (!packet.checkError) return true;
    fp::doc::ShowRefusal(engine_, out);
    return false;
}

bool EnginePlanTarget::AskStop(const std::string& question) {
    return AskStopAfterPrinterError(parent_, question);
}

void EnginePlanTarget::RaisePrinterError() {
    throw fp::EFS115Error("Błąd drukarki fiskalnej!");
}

bool AskStopAfterPrinterError(QWidget* parent, const std::string& questionUtf8) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Błąd"),
                    QString::fromStdString(questionUtf8), QMessageBox::No | QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("PrinterErrorQuestion"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace fpdocs
