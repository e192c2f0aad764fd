#pragma once

#include <utility>

namespace fp {

// Runs its action when the scope is left, however it is left (restoring a mode, a flag).
template <typename F>
class ScopeGuard {
public:
    explicit ScopeGuard(F action) : action_(std::move(action)) {}
    ~ScopeGuard() {
        if (active_) action_();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    void Dismiss() { active_ = false; }

private:
    F action_;
    bool active_ = true;
};

}  // namespace fp
