/*
 * Sets which events the printer announces and shows what it has announced. Send builds one
 * settings packet from the action, the event flag mask and the port-hold mask, and writes it
 * straight to the frame's port. A read sends a fixed request. ProcessReply then decodes the
 * answer, logs a timestamped heading and the event texts, and mirrors the flags back into the
 * check boxes. It can also send packets that clear the announced queues. While AutoReceive is
 * checked, ReceiveTimer polls the port for one byte each second, and a notification signal starts
 * the same read path.
 */
#include "operations/frames/online/notifications_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "frameio/packet_checks.h"
#include "operations/frames/base/check_list.h"
#include "operations/frames/base/frame_form.h"
#include "operations/frames/status/memo_frame.h"
#include "shell/qt_text.h"

namespace fpservice {

namespace online = fp::ops::online;
using online::FlagMask;

namespace {

// ReceiveTimer fires once per second while automatic receiving is on.
constexpr int kReceiveIntervalMs = 1000;
// How long each timer beat waits for the single signal byte.
constexpr std::uint32_t kPollMs = 10;

}  // namespace

TNotificationsFrame::TNotificationsFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    auto* columns = new QHBoxLayout;
    auto* flagsBox = new QGroupBox(QStringLiteral(" Flagi "), this);
    auto* flagsLayout = new QVBoxLayout(flagsBox);
    // The check list is built from kNotificationFlags; CheckedMask and SetCheckedMask convert
    // between its checked items and a FlagMask.
    Flags = NewCheckList(flagsBox, "Flags", online::kNotificationFlags);
    flagsLayout->addWidget(Flags);
    columns->addWidget(flagsBox, 1);

    auto* right = new QVBoxLayout;
    auto* holdBox = new QGroupBox(QStringLiteral(" Blokuj port PC na 5 sekund po "), this);
    auto* holdLayout = new QVBoxLayout(holdBox);
    SpecialFlag0 = new QCheckBox(QStringLiteral("zakończeniu paragonu"), holdBox);
    SpecialFlag0->setObjectName(QStringLiteral("SpecialFlag0"));
    SpecialFlag1 =
        new QCheckBox(QStringLiteral("zakończeniu wydruku (innego niż paragon)"), holdBox);
    SpecialFlag1->setObjectName(QStringLiteral("SpecialFlag1"));
    holdLayout->addWidget(SpecialFlag0);
    holdLayout->addWidget(SpecialFlag1);
    right->addWidget(holdBox);

    auto* actionBox = new QGroupBox(QStringLiteral(" Akcja "), this);
    auto* actionLayout = new QVBoxLayout(actionBox);
    Action = new QComboBox(actionBox);
    Action->setObjectName(QStringLiteral("Action"));
    for (const char* text : online::kNotificationActions) Action->addItem(FromEngine(text));
    // The combo starts at kDefaultNotificationAction, not at the first item.
    Action->setCurrentIndex(online::kDefaultNotificationAction);
    actionLayout->addWidget(Action);
    right->addWidget(actionBox);

    auto* receivedBox = new QGroupBox(QStringLiteral(" Informacje odebrane "), this);
    auto* receivedLayout = new QVBoxLayout(receivedBox);
    Received = AddMemo(receivedBox, QStringLiteral("Received"));
    receivedLayout->addWidget(Received);
    right->addWidget(receivedBox, 1);
    auto* options = new QHBoxLayout;
    AutoReceive = new QCheckBox(QStringLiteral("Odbieraj automatycznie"), this);
    AutoReceive->setObjectName(QStringLiteral("AutoReceive"));
    ClearQueues = new QCheckBox(QStringLiteral("Czyść"), this);
    ClearQueues->setObjectName(QStringLiteral("ClearQueues"));
    options->addWidget(AutoReceive);
    options->addWidget(ClearQueues);
    options->addStretch(1);
    right->addLayout(options);
    columns->addLayout(right, 1);
    Body()->addLayout(columns, 1);

    ReceiveTimer = new QTimer(this);
    ReceiveTimer->setObjectName(QStringLiteral("ReceiveTimer"));
    ReceiveTimer->setInterval(kReceiveIntervalMs);
    connect(ReceiveTimer, &QTimer::timeout, this, [this] { ReceiveTick(); });
    // The timer runs only while AutoReceive is checked. The toggled signal also follows
    // programmatic changes, so restored settings start or stop it too.
    connect(AutoReceive, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            ReceiveTimer->start();
        else
            ReceiveTimer->stop();
    });
}

FlagMask TNotificationsFrame::FlagMask() const {
    return CheckedMask(Flags);
}

// Combines the two hold boxes into bits; both checked gives kHoldAfterReceipt |
// kHoldAfterPrintout, and neither gives 0.
unsigned TNotificationsFrame::SpecialMask() const {
    return (SpecialFlag0->isChecked() ? online::kHoldAfterReceipt : 0u) |
           (SpecialFlag1->isChecked() ? online::kHoldAfterPrintout : 0u);
}

void TNotificationsFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    // The action is chosen by the combo's text, converted to 1250 and mapped by
    // NotificationAction, not by its index.
    fp::ops::AddPacket(packets, online::NotificationsBody(
                                    online::NotificationAction(To1250(Action->currentText())),
                                    FlagMask(), SpecialMask()));
}

void TNotificationsFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    fp::ops::AddPacket(packets, std::string(online::kNotificationsRequest));
}

void TNotificationsFrame::ProcessReply(const std::string& reply) {
    // A heading with the current HH:mm:ss time is logged on every reply, even one with nothing
    // decoded.
    TSendOrReadFrame::ProcessReply(reply);
    const online::Notifications read = online::DecodeNotifications(reply);
    Received->appendPlainText(FromEngine(online::NotificationsHeading(
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString())));
    // Flags are optional in the decoded reply; only when present are the boxes updated, the texts
    // logged and queues cleared.
    if (read.flags) {
        SetCheckedMask(Flags, *read.flags);
        AppendLines(Received, online::NotificationTexts(*read.flags));
        // With "Czyść" checked, each clearing body derived from the read flags goes out as its own
        // packet.
        if (ClearQueues->isChecked()) {
            for (const std::string& body : online::QueueClearings(*read.flags)) SendPacket(body);
        }
    }
    if (read.special) {
        // Each hold box follows its own bit of the read special mask.
        SpecialFlag0->setChecked(*read.special & online::kHoldAfterReceipt);
        SpecialFlag1->setChecked(*read.special & online::kHoldAfterPrintout);
    }
}

void TNotificationsFrame::Send() {
    auto& engine = Engine();
    fp::ops::TPackets packets;
    GetSendPackets(packets);
    // Every packet, including any the base adds, is checksummed and wrapped before it is written
    // to this frame's port.
    for (const auto& packet : packets) engine.Send(packet, fp::opt::ChecksumAndWrap, Port());
}

void TNotificationsFrame::ReceiveTick() {
    // A beat does nothing when automatic receiving is off or there is no communication object.
    if (!AutoReceive->isChecked() || !CommunicationObject()) return;
    // Never inside another exchange: the byte the poll takes may belong to its reply.
    if (ActionRunning() || CommunicationObject()->Exchanging()) return;
    RunQuietly([this] {
        std::string byte;
        // One byte is taken, waiting at most kPollMs; only a notification signal leads to Read,
        // and any other byte taken here is dropped.
        Engine().ReceiveWithTimeout(byte, 1, Port(), kPollMs);
        if (online::IsNotificationSignal(byte)) Read();
    });
}

}  // namespace fpservice
