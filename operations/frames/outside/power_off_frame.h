#pragma once

#include <chrono>
#include <functional>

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
    // Where the countdown reads the time; a test moves it on instead of waiting.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock);

private:
    void RestartCountdown() { countdownStart_ = clock_(); }
    void AutoPowerOffToggled(bool on);

    bool powerSupply_ = false;
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point countdownStart_;
};

}  // namespace fpservice
