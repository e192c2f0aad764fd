#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace fp {

// What a blocking transfer does while it waits: keep the window painted and notice the
// cancel key. Both are optional; a console caller leaves them empty.
struct WaitHooks {
    std::function<void()> pump;             // called every few milliseconds while waiting
    std::function<bool()> cancelRequested;  // true while the cancel key is down
};

// A pause that keeps the window painted: sleeps in short slices, pumping between them.
inline void WaitPumping(const WaitHooks& hooks, std::chrono::milliseconds total) {
    constexpr auto kSlice = std::chrono::milliseconds(10);
    const auto until = std::chrono::steady_clock::now() + total;
    for (auto now = std::chrono::steady_clock::now(); now < until;
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(kSlice, until - now));
        if (hooks.pump) hooks.pump();
    }
}

}  // namespace fp
