#pragma once

#include <QCoro/QCoroTask>

#include "engine/method_channel.h"

namespace quorvel {

// The application's side of the window-control channel: moves, maximizes, minimizes and closes the
// host's top-level window. Each operation fails (PlatformException, MissingPluginException) when the
// host answers with an error, does not implement the method, or has no handler on the channel.
// A call in flight does not need this object any more: it may be destroyed before the reply arrives.
class DesktopWindow {
public:
    explicit DesktopWindow(BinaryMessenger *messenger);

    QCoro::Task<void> minimize();
    // True when the window is maximized after the change; a reply without a value counts as false.
    QCoro::Task<bool> toggleMaximize();
    // Completes when the system's move of the window has ended.
    QCoro::Task<void> startDrag();
    // Completes before the window closes.
    QCoro::Task<void> close();

private:
    MethodChannel _channel;
};

} // namespace quorvel
