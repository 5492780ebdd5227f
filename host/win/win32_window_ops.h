/*
 * Carries out window commands on one native window handle; the handle is only stored here, and the
 * class declares no destructor that would destroy the window.
 */
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "host/window_ops.h"

namespace quorvel {

// Window control on a Win32 top-level window.
class Win32WindowOps : public WindowOps {
public:
    explicit Win32WindowOps(HWND window) : _window(window) {}

    void minimize() override;
    void maximize() override;
    void restore() override;
    bool isMaximized() const override;
    void startDrag() override;
    void close() override;

private:
    HWND _window;
};

} // namespace quorvel
