/*
 * Frames that each send one request and show its decoded reply. OneShotReadFrame holds a request
 * string, a decoder function and a flag for whether the base reply handling runs. Its GetPackets
 * adds Request() after the base packets, and its ProcessReply clears the memo and shows the
 * decoder's lines. Most frames here only pass a request and a decoder to it, while TEFTFrame
 * builds its request from a combo box. The e-receipt state and version/CRC frames derive straight
 * from the base frames and supply their own packets and display.
 */
#include "operations/frames/status/one_shot_read_frames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>

#include "operations/frames/status/memo_frame.h"
#include "operations/model/replies/ereceipt_state.h"
#include "operations/model/replies/online_reads.h"
#include "shell/qt_text.h"

namespace fpservice {

OneShotReadFrame::OneShotReadFrame(std::string request, Decoder decode, bool checked,
                                   QWidget* parent)
    : TSendAndReadFrame(parent), request_(std::move(request)), decode_(decode), checked_(checked) {
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void OneShotReadFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    // Request() is virtual so a subclass can build the packet from its controls at send time; the
    // stored request_ is only the default.
    fp::ops::AddPacket(packets, Request());
}

void OneShotReadFrame::ProcessReply(const std::string& reply) {
    if (checked_) TSendAndReadFrame::ProcessReply(reply);
    Memo->clear();
    // The memo is cleared after the optional base handling; if that throws, the previous reply
    // stays on screen.
    AppendLines(Memo, decode_(CommunicationObject()->FromPrinterCharset(reply)));
}

TEReceiptStateFrame::TEReceiptStateFrame(QWidget* parent) : TSendAndReadFrame(parent) {
    State = new QLabel(this);
    State->setObjectName(QStringLiteral("State"));
    State->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Body()->addWidget(State);
    Body()->addStretch(1);
}

void TEReceiptStateFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendAndReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(fp::ops::kEReceiptStateRequest));
}

// The base ProcessReply is not called here, so the reply goes straight to EReceiptStateText.
void TEReceiptStateFrame::ProcessReply(const std::string& reply) {
    State->setText(
        FromEngine(fp::ops::EReceiptStateText(CommunicationObject()->FromPrinterCharset(reply))));
}

TReadDeviceIdFrame::TReadDeviceIdFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kDeviceIdRequest), fp::ops::DecodeDeviceId, false,
                       parent) {}

// Of the one-shot reads here, key dates is the only one built with checked set to true.
TKeyDatesFrame::TKeyDatesFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kKeyDatesRequest), fp::ops::DecodeKeyDates, true,
                       parent) {}

TActualizerVersionFrame::TActualizerVersionFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kActualizerVersionRequest),
                       fp::ops::DecodeActualizerVersion, false, parent) {}

TRepositoryCommunicationStatusFrame::TRepositoryCommunicationStatusFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kRepositoryCommunicationRequest),
                       fp::ops::DecodeRepositoryCommunication, false, parent) {}

TOwnershipTypeFrame::TOwnershipTypeFrame(QWidget* parent)
    : OneShotReadFrame(std::string(fp::ops::kOwnershipTypeRequest), fp::ops::DecodeOwnershipType,
                       false, parent) {}

TEFTFrame::TEFTFrame(QWidget* parent)
    : OneShotReadFrame({}, fp::ops::DecodeEftResult, false, parent) {
    ForceType = new QComboBox(this);
    ForceType->setObjectName(QStringLiteral("ForceType"));
    // Only one item is added, so index 0 is the only force type the user can pick.
    ForceType->addItem(FromEngine(fp::ops::kEftFirstForceType));
    Body()->insertWidget(0, ForceType);
}

std::string TEFTFrame::Request() const {
    // max maps an empty selection (-1) to 0.
    return fp::ops::EftRequest(std::max(0, ForceType->currentIndex()));
}

TVersionAndCRCFrame::TVersionAndCRCFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    TimeLB = new QLabel(this);
    TimeLB->setObjectName(QStringLiteral("TimeLB"));
    TimeTB = new QSlider(Qt::Horizontal, this);
    TimeTB->setObjectName(QStringLiteral("TimeTB"));
    // The slider gives 1 to 60 seconds, which both packet getters pass to VersionAndCrcRequest.
    TimeTB->setRange(1, 60);
    connect(TimeTB, &QSlider::valueChanged, this, [this](int seconds) {
        TimeLB->setText(FromEngine(fp::ops::DisplayTimeCaption(seconds)));
    });
    // Set after the connection so a change also updates the label. The explicit setText below
    // covers the case where the default equals the value setRange left and no signal fires.
    TimeTB->setValue(fp::ops::kDefaultDisplaySeconds);
    TimeLB->setText(FromEngine(fp::ops::DisplayTimeCaption(TimeTB->value())));
    Body()->addWidget(TimeLB);
    Body()->addWidget(TimeTB);
    Memo = AddMemo(this);
    Body()->addWidget(Memo, 1);
}

void TVersionAndCRCFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    // GetPackets passes false and GetSendPackets passes true to the same builder, both with the
    // slider's current seconds.
    fp::ops::AddPacket(packets, fp::ops::VersionAndCrcRequest(false, TimeTB->value()));
}

void TVersionAndCRCFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    fp::ops::AddPacket(packets, fp::ops::VersionAndCrcRequest(true, TimeTB->value()));
}

void TVersionAndCRCFrame::ProcessReply(const std::string& reply) {
    Memo->clear();
    AppendLines(Memo,
                fp::ops::DecodeVersionAndCrc(CommunicationObject()->FromPrinterCharset(reply)));
}

}  // namespace fpservice
