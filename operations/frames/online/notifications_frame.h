#pragma once

#include "operations/frames/base/basic_frame.h"
#include "operations/model/online/notifications.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QTimer;

namespace fpservice {

// "Informacje o zdarzeniach": which events the printer announces on the PC2 link, and what it
// has announced. The frame works on its own link both ways: the settings it sends, the read
// of the events and the reply to that read.
class TNotificationsFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TNotificationsFrame(QWidget* parent = nullptr);

    QListWidget* Flags = nullptr;
    QCheckBox* SpecialFlag0 = nullptr;
    QCheckBox* SpecialFlag1 = nullptr;
    QComboBox* Action = nullptr;
    QPlainTextEdit* Received = nullptr;
    QCheckBox* AutoReceive = nullptr;
    QCheckBox* ClearQueues = nullptr;
    QTimer* ReceiveTimer = nullptr;

    fp::ops::online::FlagMask FlagMask() const;
    unsigned SpecialMask() const;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    // The settings go to the frame's own link, where the printer's notifications come.
    void Send() override;
    void ProcessReply(const std::string& reply) override;
    // One beat of ReceiveTimer: an ENQ or CAN waiting on the link starts the read.
    void ReceiveTick();
};

}  // namespace fpservice
