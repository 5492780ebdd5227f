/*
 * Turns method calls from the messenger into window operations and sends one reply for each. The
 * constructor takes ownership of the window, then gives the channel a handler with a plain pointer
 * to it.
 */
#include "host/window_channel.h"

#include "engine/channel_names.h"

namespace quorvel {

void handleWindowCall(WindowOps &window, const MethodCall &call, const MethodResult &result) {
    const std::string &method = call.method;
    if (method == "minimize") {
        window.minimize();
        result.success();
    } else if (method == "toggleMaximize") {
        if (window.isMaximized()) {
            window.restore();
        } else {
            window.maximize();
        }
        // Reads the state again after the change, so the reply tells what the window did and not
        // what was asked.
        result.success(window.isMaximized());
    } else if (method == "isMaximized") {
        result.success(window.isMaximized());
    } else if (method == "startDrag") {
        window.startDrag();
        result.success();
    } else if (method == "close") {
        window.close();
        result.success();
    } else {
        result.notImplemented();
    }
}

WindowChannel::WindowChannel(BinaryMessenger *messenger, std::unique_ptr<WindowOps> window)
    : _window(std::move(window)), _channel(messenger, windowChannelName) {
    // The channel is declared after the window and so destroyed first, which keeps this pointer
    // valid.
    _channel.setMethodCallHandler(
        [window = _window.get()](const MethodCall &call, const MethodResult &result) {
            handleWindowCall(*window, call, result);
        });
}

} // namespace quorvel
