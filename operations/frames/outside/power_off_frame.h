#pragma once

#include <QElapsedTimer>

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QLineEdit;
class QTimer;

namespace fpservice {

// "Autowyłączanie przy pracy bez zasilacza": asks a printer on protocol kind 3 whether it
// runs on its power supply, and switches it off after a while on the accumulator.
class TAutoPowerOffFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TAutoPowerOffFrame(QWidget* parent = nullptr);

    QCheckBox* PerformAutoPowerOff = nullptr;
    QLineEdit* AutoPowerOffTime = nullptr;
    QTimer* CheckPowerTimer = nullptr;

    // What the last power query found; nothing known counts as the accumulator.
    bool PowerSupply() const { return powerSupply_; }

    void Execute() override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void GetSendPackets(fp::ops::TPackets& packets) override;
    void Send() override;
    void Read() override;
    void ProcessReply(const std::string& reply) override;
    // One beat of CheckPowerTimer.
    void CheckPowerTick();

private:
    void RestartCountdown() { countdown_.start(); }
    void AutoPowerOffToggled(bool on);

    bool powerSupply_ = false;
    QElapsedTimer countdown_;
};

}  // namespace fpservice
