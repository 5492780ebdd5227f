#pragma once

namespace quorvel {

// The operations the window-control channel performs on the host's top-level window.
class WindowOps {
public:
    virtual ~WindowOps() = default;
    virtual void minimize() = 0;
    virtual void maximize() = 0;
    virtual void restore() = 0;
    // True when the window is maximized and not minimized.
    virtual bool isMaximized() const = 0;
    // Starts the system's interactive move; returns when the move has ended, or at once where the
    // windowing system runs the move on its own.
    virtual void startDrag() = 0;
    // Asks the window to close; the close happens later, from the event loop.
    virtual void close() = 0;
};

} // namespace quorvel
