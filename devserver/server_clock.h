#pragma once

#include "iso_time.h"

#include <atomic>
#include <chrono>

namespace quorvel::devserver {

// The service's clock: the machine's clock plus an offset that the test controls
// can move forward. Time-driven behaviour is evaluated against it on each request.
class ServerClock {
public:
    Millis now() const {
        auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
        return wall + _offset.load();
    }
    void advance(Millis by) { _offset += by; }
    void reset() { _offset = 0; }
    Millis offset() const { return _offset.load(); }

private:
    std::atomic<Millis> _offset{0};
};

} // namespace quorvel::devserver
