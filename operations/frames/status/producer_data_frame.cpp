/*
 * Shows the printer's unique number, taken from its full status reply, next to the protocol the
 * engine uses. Execute fills the two protocol labels from the engine's kind before running the
 * base exchange. GetPackets adds one status command built with the engine's ignored parameter.
 * ProcessReply parses the reply as a status report, shows its last line as the unique number and
 * then fails on a bad checksum.
 */
#include "operations/frames/status/producer_data_frame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/command_builders.h"
#include "core/errors.h"
#include "core/framing.h"
#include "engine/status_reply.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace {

// Each label can be selected with the mouse so its text can be copied, and it is added to the
// given layout in call order.
QLabel* AddLine(QWidget* parent, QBoxLayout* body, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->addWidget(label);
    return label;
}

}  // namespace

TProducerDataFrame::TProducerDataFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    // The status query as the engine asks it: no checksum of ours, a reply of at most 1 kB.
    SetSendOptions(fp::opt::Wrap);
    SetReplyLimit(1024);
    ButtonRead->setText(QStringLiteral("Odczytaj"));
    UniqueNumberLB = AddLine(this, Body(), "UniqueNumberLB");
    ProtocolLB = AddLine(this, Body(), "ProtocolLB");
    ProtocolKindLB = AddLine(this, Body(), "ProtocolKindLB");
    Body()->addStretch(1);
}

void TProducerDataFrame::Execute() {
    const fp::ProtocolKind kind = Engine().Kind();
    // An earlier printer's number must not stay up when this read fails.
    UniqueNumberLB->clear();
    ProtocolLB->setText(QStringLiteral("Protokół komunikacyjny: ") +
                        QString::fromLatin1(fp::ProtocolKindName(kind)));
    ProtocolKindLB->setText(QStringLiteral("Rodzaj protokołu: %1").arg(static_cast<int>(kind)));
    // The protocol labels are filled before the exchange, so they are shown even when the read
    // fails.
    TSendAndReadFrame::Execute();
}

void TProducerDataFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    fp::cmd::BuildContext ctx;
    ctx.ignoredParameter = Engine().IgnoredParameter();
    fp::ops::AddPacket(packets, fp::cmd::StatusCommand(ctx, false, false, true));
}

void TProducerDataFrame::ProcessReply(const std::string& reply) {
    const fp::StatusReport report =
        fp::ParseStatusReply(reply, Engine().Kind() == fp::ProtocolKind::Taxi, false);
    if (!report.parsed) throw fp::Error(fp::NotAStatusReplyMessage(reply));
    // The number is shown before the checksum test, so with a bad checksum it stays on screen
    // while the error is raised.
    UniqueNumberLB->setText(FromEngine(report.lines.back()));
    if (report.checksum && !report.checksum->ok)
        throw fp::Error(fp::ReplyChecksumErrorMessage(*report.checksum));
}

}  // namespace fpservice
