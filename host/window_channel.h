#pragma once

#include <memory>

#include "engine/method_channel.h"
#include "host/window_ops.h"

namespace quorvel {

// Answers one call of the window-control channel on `window`. Method names are compared exactly
// (case-sensitively); any other name gets the not-implemented reply. Never answers with an error.
void handleWindowCall(WindowOps &window, const MethodCall &call, const MethodResult &result);

// The host's window-control channel: installs its handler on creation, removes it on destruction.
class WindowChannel {
public:
    WindowChannel(BinaryMessenger *messenger, std::unique_ptr<WindowOps> window);

private:
    std::unique_ptr<WindowOps> _window;
    MethodChannel _channel;
};

} // namespace quorvel
