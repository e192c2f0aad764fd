#include "read_last_error_frame.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>

#include "last_error.h"
#include "memo_frame.h"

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
    form->addRow(Utf8(fp::ops::kLastErrorCodeCaption), CodeLB);
    form->addRow(Utf8(fp::ops::kLastErrorDescriptionCaption), DescriptionLB);
    Body()->addLayout(form);
    Body()->addStretch(1);
}

void TReadLastErrorFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, fp::ops::LastErrorRequest(Engine().IgnoredParameter()));
}

void TReadLastErrorFrame::ProcessReply(const std::string& reply) {
    const auto error = fp::ops::DecodeLastError(reply, Engine().Kind());
    CodeLB->setText(Utf8(error.code));
    DescriptionLB->setText(Utf8(error.description));
}

}  // namespace fpservice
