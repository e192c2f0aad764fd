#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>

#include "sequences/model/player.h"

// The clocks a replay waits with: real time, with or without a window to keep alive.
namespace fp {

// Real time for a run with nobody to press Stop: each wait is slept whole.
class SteadyReplayClock : public ReplayClock {
public:
    std::int64_t NowMs() override { return SteadyMs(); }
    bool Wait(std::int64_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return true;
    }
    bool Stopped() override { return false; }
};

// Real time in a window: waits in 1 ms sleeps, letting `pump` keep the window alive (and its
// Stop button usable) before each look at `stopped`.
class PumpingReplayClock : public ReplayClock {
public:
    PumpingReplayClock(std::function<void()> pump, std::function<bool()> stopped)
        : pump_(std::move(pump)), stopped_(std::move(stopped)) {}

    std::int64_t NowMs() override { return SteadyMs(); }
    bool Wait(std::int64_t ms) override {
        pump_();
        if (stopped_()) return false;
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !stopped_();
    }
    bool Stopped() override {
        pump_();
        return stopped_();
    }

private:
    std::function<void()> pump_;
    std::function<bool()> stopped_;
};

}  // namespace fp
