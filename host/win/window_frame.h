#pragma once
// The frame of the main window on Windows: styles without a system caption, the dark-mode and
// corner attributes that follow the Windows theme, the minimum tracking size, the resize border
// (which gives way to the content's controls) and the maximized inset. Plain Win32; the Qt host calls these
// with the window's handle.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <optional>

namespace quorvel::win {

// Minimum tracking size in physical pixels (deliberately not scaled by the monitor's DPI).
inline constexpr LONG minimumTrackWidth = 980;
inline constexpr LONG minimumTrackHeight = 680;

// Pop-up, system menu, resizable frame, minimize and maximize boxes; no caption. The visible,
// disabled and clipping bits the window already has are kept. The frame is extended one pixel into
// the client area so the system still draws its drop shadow.
void applyFrameStyles(HWND window);

// The current user's "AppsUseLightTheme" value; empty when it cannot be read.
std::optional<DWORD> readAppsUseLightTheme();

// Sets the immersive dark-mode attribute from the Windows theme (left alone when the theme value
// cannot be read) and, in every case, asks for round corners.
void applyWindowTheme(HWND window);

// Whether a control of the content (a window button, a scroll bar, a sidebar item) lies under a
// point given in client coordinates and physical pixels. The resize border lies over the content,
// so such a control takes the pointer there instead of the border.
using ControlHitTest = std::function<bool(POINT clientPoint)>;

// Handles the messages that make the caption-less frame work. Returns true when the message is
// fully handled and *result holds the answer; false lets normal processing continue. Within the
// resize border a point answers as client area when `isControlAt` says a control lies under it.
bool handleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result,
                        const ControlHitTest &isControlAt = {});

} // namespace quorvel::win
