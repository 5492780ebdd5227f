#pragma once
// The frame of the main window on Windows: styles without a system caption, the dark-mode and
// corner attributes that follow the Windows theme, the minimum tracking size, the resize border
// and the maximized inset. Plain Win32; the Qt host calls these with the window's handle.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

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

// Handles the messages that make the caption-less frame work. Returns true when the message is
// fully handled and *result holds the answer; false lets normal processing continue.
bool handleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result);

} // namespace quorvel::win
