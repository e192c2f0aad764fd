#pragma once

#include <sys/prctl.h>

// Sleeps of this thread end when they are due while it lives: the kernel's default slack
// (50 µs) would make every timed wait late by up to that much.
namespace fp {

class PreciseTimerScope {
public:
    PreciseTimerScope() : previous_(prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL)) {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    }
    ~PreciseTimerScope() {
        if (previous_ > 0)
            prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(previous_), 0UL, 0UL, 0UL);
    }
    PreciseTimerScope(const PreciseTimerScope&) = delete;
    PreciseTimerScope& operator=(const PreciseTimerScope&) = delete;

private:
    long previous_;
};

}  // namespace fp
