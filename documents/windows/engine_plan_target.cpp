#include "documents/windows/engine_plan_target.h"

#include <QMessageBox>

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
    engine_.EndCollect();
    // The collected commands reach the printer only now: their result is read here.
    engine_.CheckPrinterError();
}

void EnginePlanTarget::CancelCollect() {
    engine_.CancelCollect();
}

bool EnginePlanTarget::StopPressed() {
    return run_ && run_->Step(sent_, packets_);
}

bool EnginePlanTarget::Send(const fp::doc::Packet& packet) {
    ++sent_;
    const bool collecting = engine_.Collecting();
    // A write that did not go out has been reported by the engine: the rest stays unsent.
    if (!engine_.Send(packet.body, packet.options) && !collecting) throw fp::ECommError("");
    if (!packet.checkError || collecting) return true;
    try {
        engine_.CheckPrinterError();
    } catch (const fp::EFS115Error&) {
        return false;
    }
    return true;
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
