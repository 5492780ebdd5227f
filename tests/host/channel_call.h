#pragma once

#include <exception>
#include <string>

#include <QCoro/QCoroTask>

#include "engine/method_channel.h"

namespace quorvel::test {

// What an application-side call on a channel ended with, for comparing in tests.
struct CallOutcome {
    enum class Kind { success, platformError, missingPlugin, formatError };
    Kind kind = Kind::success;
    EncodableValue value;   // success
    std::string code;       // platformError
    std::string message;    // platformError
    EncodableValue details; // platformError
};

// Invokes `method` on `channel` and waits (running the event loop) until the call completes.
inline CallOutcome callAndWait(const MethodChannel &channel, std::string method,
                               EncodableValue arguments = {}) {
    auto call = [](const MethodChannel &target, std::string name,
                   EncodableValue args) -> QCoro::Task<CallOutcome> {
        CallOutcome outcome;
        try {
            outcome.value = co_await target.invokeMethod(std::move(name), std::move(args));
        } catch (const PlatformException &error) {
            outcome.kind = CallOutcome::Kind::platformError;
            outcome.code = error.code();
            outcome.message = error.message();
            outcome.details = error.details();
        } catch (const MissingPluginException &) {
            outcome.kind = CallOutcome::Kind::missingPlugin;
        } catch (const MessageFormatException &) {
            outcome.kind = CallOutcome::Kind::formatError;
        }
        co_return outcome;
    };
    return QCoro::waitFor(call(channel, std::move(method), std::move(arguments)));
}

// Waits for `task` and returns what it threw (null when it completed). QCoro::waitFor itself never
// returns when the awaited task throws, so failures are caught inside a coroutine of our own.
template <typename T> std::exception_ptr failureOf(QCoro::Task<T> task) {
    struct Failure {
        std::exception_ptr error;
    };
    auto run = [](QCoro::Task<T> awaited) -> QCoro::Task<Failure> {
        try {
            co_await awaited;
        } catch (...) {
            co_return Failure{std::current_exception()};
        }
        co_return Failure{};
    };
    return QCoro::waitFor(run(std::move(task))).error;
}

} // namespace quorvel::test
