/*
 * Forwards each window operation to the host as a named call without arguments over one method
 * channel, suspending the caller until the reply arrives.
 */
#include "core/window/desktop_window.h"

#include "engine/channel_names.h"

namespace quorvel {

DesktopWindow::DesktopWindow(BinaryMessenger *messenger) : _channel(messenger, windowChannelName) {}

QCoro::Task<void> DesktopWindow::minimize() {
    co_await _channel.invokeMethod("minimize");
}

QCoro::Task<bool> DesktopWindow::toggleMaximize() {
    const EncodableValue result = co_await _channel.invokeMethod("toggleMaximize");
    const bool *maximized = result.getIf<bool>();
    // The null test must come first: a reply holding something other than a bool gives false.
    co_return maximized != nullptr &&*maximized;
}

QCoro::Task<void> DesktopWindow::startDrag() {
    co_await _channel.invokeMethod("startDrag");
}

QCoro::Task<void> DesktopWindow::close() {
    co_await _channel.invokeMethod("close");
}

} // namespace quorvel
