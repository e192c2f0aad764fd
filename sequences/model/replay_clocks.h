#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

#include "core/timer_slack.h"
#include "sequences/model/player.h"

// The clocks a replay waits with: real time, with or without a window to keep alive.
namespace fp {

inline std::int64_t SteadyUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Real time for a run with nobody to press Stop: each wait is slept whole.
class SteadyReplayClock : public ReplayClock {
public:
    std::int64_t NowUs() override { return SteadyUs(); }
    bool Wait(std::int64_t us) override {
        if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
        return true;
    }
    bool Stopped() override { return false; }

private:
    PreciseTimerScope precise_;
};

// Real time in a window: sleeps in slices short enough for the window to stay alive (and its
// Stop button usable), letting `pump` run it before each look at `stopped`. The last slice
// ends when the wait is due.
class PumpingReplayClock : public ReplayClock {
public:
    PumpingReplayClock(std::function<void()> pump, std::function<bool()> stopped)
        : pump_(std::move(pump)), stopped_(std::move(stopped)) {}

    std::int64_t NowUs() override { return SteadyUs(); }
    bool Wait(std::int64_t us) override {
        pump_();
        if (stopped_()) return false;
        if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(std::min(us, kSliceUs)));
        return !stopped_();
    }
    bool Stopped() override {
        pump_();
        return stopped_();
    }

private:
    static constexpr std::int64_t kSliceUs = 5000;
    std::function<void()> pump_;
    std::function<bool()> stopped_;
    PreciseTimerScope precise_;
};

}  // namespace fp
