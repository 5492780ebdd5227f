#pragma once

#include <QCoro/QCoroTask>

namespace quorvel {

// Starts an operation without waiting for it and drops its failure. The title bars use it for the
// window bridge, whose failures (a host without the window channel) change nothing and show nothing.
inline void startIgnoringFailure(QCoro::Task<void> task) {
    [](QCoro::Task<void> running) -> QCoro::Task<void> {
        try {
            co_await std::move(running);
        } catch (...) {
        }
    }(std::move(task));
}

} // namespace quorvel
