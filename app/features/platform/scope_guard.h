#pragma once

#include <utility>

namespace quorvel {

// Runs a function when the scope ends, however it ends: normal return,
// co_return or an exception. Used to clear the progress flags an operation sets.
template <typename Fn> class ScopeGuard {
public:
    explicit ScopeGuard(Fn fn) : _fn(std::move(fn)) {}
    ~ScopeGuard() { _fn(); }

    ScopeGuard(const ScopeGuard &) = delete;
    ScopeGuard &operator=(const ScopeGuard &) = delete;

private:
    Fn _fn;
};

} // namespace quorvel
