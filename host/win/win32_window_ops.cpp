#include "host/win/win32_window_ops.h"

namespace quorvel {

void Win32WindowOps::minimize() {
    ShowWindow(_window, SW_MINIMIZE);
}

void Win32WindowOps::maximize() {
    ShowWindow(_window, SW_SHOWMAXIMIZED);
}

void Win32WindowOps::restore() {
    ShowWindow(_window, SW_RESTORE);
}

bool Win32WindowOps::isMaximized() const {
    return IsZoomed(_window) != FALSE;
}

void Win32WindowOps::startDrag() {
    // A click on the caption starts Windows' own move loop, which follows the pointer until the
    // button is released; SendMessage returns only then.
    ReleaseCapture();
    SendMessageW(_window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32WindowOps::close() {
    PostMessageW(_window, WM_CLOSE, 0, 0);
}

} // namespace quorvel
