#pragma once

#include <memory>

namespace quorvel {

// Tells a running coroutine whether the object that started it still exists.
// The owner ends it as the first step of its destructor, before any member is
// destroyed, so a coroutine resumed while the members go away sees it ended.
class Lifetime {
public:
    class Watch {
    public:
        explicit operator bool() const { return *_alive; }

    private:
        friend class Lifetime;
        explicit Watch(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}
        std::shared_ptr<const bool> _alive;
    };

    Lifetime() : _alive(std::make_shared<bool>(true)) {}
    ~Lifetime() { end(); }

    Lifetime(const Lifetime &) = delete;
    Lifetime &operator=(const Lifetime &) = delete;

    Watch watch() const { return Watch(_alive); }
    void end() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive;
};

} // namespace quorvel
