#pragma once

#include <functional>

namespace fp {

// What a blocking transfer does while it waits: keep the window painted and notice the
// cancel key. Both are optional; a console caller leaves them empty.
struct WaitHooks {
    std::function<void()> pump;             // called every few milliseconds while waiting
    std::function<bool()> cancelRequested;  // true while the cancel key is down
};

}  // namespace fp
