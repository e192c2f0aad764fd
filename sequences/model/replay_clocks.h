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

// Waits are slept in slices of at most 1 ms: on a busy machine a long sleep is woken later
// than a short one.
inline constexpr std::int64_t kWaitSliceUs = 1000;
// A sleep ends this much late as the thread is woken (more on a loaded machine), so the last
// stretch of a wait is spent awake, yielding to whoever needs the processor.
inline constexpr std::int64_t kAwakeUs = 100;

inline void SleepSlice(std::int64_t us) {
    if (us <= 0) return;
    if (us > kAwakeUs) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::min(us - kAwakeUs, kWaitSliceUs)));
        return;
    }
    const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
    while (std::chrono::steady_clock::now() < due) std::this_thread::yield();
}

// Real time for a run with nobody to press Stop.
class SteadyReplayClock : public ReplayClock {
public:
    std::int64_t NowUs() override { return SteadyUs(); }
    bool Wait(std::int64_t us) override {
        SleepSlice(us);
        return true;
    }
    bool Stopped() override { return false; }

private:
    PreciseTimerScope precise_;
};

// Real time in a window: between slices `pump` keeps the window alive (and its Stop button
// usable) before each look at `stopped`.
class PumpingReplayClock : public ReplayClock {
public:
    PumpingReplayClock(std::function<void()> pump, std::function<bool()> stopped)
        : pump_(std::move(pump)), stopped_(std::move(stopped)) {}

    std::int64_t NowUs() override { return SteadyUs(); }
    bool Wait(std::int64_t us) override {
        pump_();
        if (stopped_()) return false;
        SleepSlice(us);
        return !stopped_();
    }
    bool Stopped() override {
        pump_();
        return stopped_();
    }

private:
    std::function<void()> pump_;
    std::function<bool()> stopped_;
    PreciseTimerScope precise_;
};

}  // namespace fp
