#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace quorvel {

namespace detail {

// Yields the task's value, or nothing after recording its failure when it is
// the first one to fail.
template <typename T>
QCoro::Task<std::optional<T>> settle(QCoro::Task<T> task, std::shared_ptr<std::exception_ptr> first) {
    try {
        co_return co_await task;
    } catch (...) {
        if (!*first)
            *first = std::current_exception();
    }
    co_return std::nullopt;
}

template <typename... T, std::size_t... I>
QCoro::Task<std::tuple<T...>> collect(std::tuple<QCoro::Task<T>...> tasks, std::index_sequence<I...>) {
    auto first = std::make_shared<std::exception_ptr>();
    std::tuple<QCoro::Task<std::optional<T>>...> settled{settle(std::move(std::get<I>(tasks)), first)...};
    std::tuple<std::optional<T>...> results{co_await std::get<I>(settled)...};
    if (*first)
        std::rethrow_exception(*first);
    co_return std::tuple<T...>{std::move(*std::get<I>(results))...};
}

} // namespace detail

// Awaits requests that are already running together. Yields all their values
// when every one succeeds; otherwise, once every one has ended, raises the
// failure that happened first.
template <typename... T> QCoro::Task<std::tuple<T...>> allSucceeded(std::tuple<QCoro::Task<T>...> tasks) {
    return detail::collect(std::move(tasks), std::index_sequence_for<T...>{});
}

} // namespace quorvel
