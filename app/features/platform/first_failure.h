#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace quorvel {

// Awaits several requests that were started together and remembers the first
// one to fail, in the order the failures happened. Each tracked request yields
// its value, or nothing when it failed; after all of them have been awaited,
// rethrowIfAny raises the first failure.
class FirstFailure {
public:
    FirstFailure() : _first(std::make_shared<std::exception_ptr>()) {}

    template <typename T> QCoro::Task<std::optional<T>> track(QCoro::Task<T> task) const {
        return settle(std::move(task), _first);
    }

    bool failed() const { return static_cast<bool>(*_first); }
    void rethrowIfAny() const {
        if (*_first)
            std::rethrow_exception(*_first);
    }

private:
    // Takes its state by value so it never depends on the FirstFailure object.
    template <typename T>
    static QCoro::Task<std::optional<T>> settle(QCoro::Task<T> task,
                                                std::shared_ptr<std::exception_ptr> first) {
        try {
            co_return co_await task;
        } catch (...) {
            if (!*first)
                *first = std::current_exception();
        }
        co_return std::nullopt;
    }

    std::shared_ptr<std::exception_ptr> _first;
};

} // namespace quorvel
