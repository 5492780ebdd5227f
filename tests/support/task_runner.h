#pragma once

// Runs a QCoro::Task to its end on a nested event loop and keeps its value or its
// exception. (QCoro::waitFor never returns when the task throws.)

#include "data/network/api_exception.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace quorvel::test {

template <typename T> struct TaskOutcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool finished = false;      // false when the time ran out first
    std::optional<Value> value; // set when the task returned
    std::exception_ptr error;   // set when the task threw

    bool succeeded() const { return finished && !error; }

    // The exception of the task as E, when it threw one of that type.
    template <typename E> std::optional<E> errorAs() const {
        if (!error)
            return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E &e) {
            return e;
        } catch (...) {
            return std::nullopt;
        }
    }
    std::optional<ApiException> apiError() const { return errorAs<ApiException>(); }
};

namespace detail {

template <typename T> struct TaskRun {
    TaskOutcome<T> outcome;
    QPointer<QEventLoop> loop;
};

template <typename T> QCoro::Task<void> driveTask(QCoro::Task<T> task, std::shared_ptr<TaskRun<T>> run) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            run->outcome.value.emplace();
        } else {
            run->outcome.value.emplace(co_await task);
        }
    } catch (...) {
        run->outcome.error = std::current_exception();
    }
    run->outcome.finished = true;
    if (run->loop)
        run->loop->quit();
}

} // namespace detail

// Waits at most `limit` for the task; a task still running afterwards goes on in the background.
template <typename T>
TaskOutcome<T> runTask(QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto run = std::make_shared<detail::TaskRun<T>>();
    QEventLoop loop;
    run->loop = &loop;
    auto driver = detail::driveTask<T>(std::move(task), run);
    if (!run->outcome.finished) {
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        loop.exec();
    }
    run->loop = nullptr;
    return run->outcome;
}

// Requests still running end with their client; their callers resume from the event loop. Called
// after the client is gone, this lets them run to their end rather than leave them suspended when
// the test program exits.
inline void finishEndedRequests() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace quorvel::test
