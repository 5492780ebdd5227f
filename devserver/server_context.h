#pragma once

#include "options.h"
#include "server_clock.h"
#include "store.h"
#include "update_files.h"

#include <functional>
#include <mutex>
#include <optional>
#include <regex>
#include <string>

namespace quorvel::devserver {

// Faults the test controls inject into ordinary requests (see test_controls.h).
struct FaultInjection {
    int latencyMs = 0;
    int failRemaining = 0;
    int failStatus = 503;
    int failCode = 50300;
    std::string failMessage;
    // Only requests whose path matches fail; none means every request.
    std::optional<std::regex> failPath;
    // A body sent instead of the envelope (for example an HTML error page), with its type.
    std::optional<std::string> failBody;
    std::string failContentType;
    // The answer announces its full length but the connection closes after half of it.
    bool failCut = false;
};

// Everything a request handler may touch. `mutex` guards `store`, `faults` and
// `updates`; cpp-httplib serves on a thread pool, so every handler holds it.
struct ServerContext {
    Options options;
    int boundPort = 0;
    std::mutex mutex;
    Store store;
    ServerClock clock;
    FaultInjection faults;
    UpdateFiles updates;
    // One line to the console; safe from any thread.
    std::function<void(const std::string &)> console = [](const std::string &) {};

    // Drops all state and loads the seed again (the caller holds `mutex`).
    void resetToSeed();
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(boundPort); }
};

} // namespace quorvel::devserver
