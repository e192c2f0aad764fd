#pragma once

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <utility>

#include "sequences/model/player.h"

namespace fpservice {

// Waits in short sleeps with the window alive, so that Stop stays usable.
class WindowReplayClock : public fp::ReplayClock {
public:
    explicit WindowReplayClock(std::function<bool()> stopped) : stopped_(std::move(stopped)) {}

    std::int64_t NowMs() override { return fp::SteadyMs(); }
    bool Wait(std::int64_t ms) override {
        QCoreApplication::processEvents();
        if (stopped_()) return false;
        if (ms > 0) QThread::msleep(1);
        return !stopped_();
    }
    bool Stopped() override {
        QCoreApplication::processEvents();
        return stopped_();
    }

private:
    std::function<bool()> stopped_;
};

}  // namespace fpservice
