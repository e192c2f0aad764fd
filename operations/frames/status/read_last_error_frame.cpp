/*
 * Shows the printer's last error code and its description. The constructor puts two
 * mouse-selectable labels into a form in the frame body. GetPackets appends one last-error request
 * after the packets the base frame adds. ProcessReply decodes the reply for the engine's kind and
 * writes both fields into the labels.
 */
#include "operations/frames/status/read_last_error_frame.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/last_error.h"
#include "shell/qt_text.h"

namespace fpservice {

TReadLastErrorFrame::TReadLastErrorFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    auto* form = new QFormLayout;
    CodeLB = new QLabel(this);
    CodeLB->setObjectName(QStringLiteral("CodeLB"));
    CodeLB->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DescriptionLB = new QLabel(this);
    DescriptionLB->setObjectName(QStringLiteral("DescriptionLB"));
    DescriptionLB->setWordWrap(true);
    DescriptionLB->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(FromEngine(fp::ops::kLastErrorCodeCaption), CodeLB);
    form->addRow(FromEngine(fp::ops::kLastErrorDescriptionCaption), DescriptionLB);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

void TReadLastErrorFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    // The request takes the engine's ignored-parameter value; calling the base first keeps its
    // packets ahead of this request.
    fp::ops::AddPacket(packets, fp::ops::LastErrorRequest(Engine().IgnoredParameter()));
}

void TReadLastErrorFrame::ProcessReply(const std::string& reply) {
    const auto error = fp::ops::DecodeLastError(reply, Engine().Kind());
    CodeLB->setText(FromEngine(error.code));
    DescriptionLB->setText(FromEngine(error.description));
}

}  // namespace fpservice
