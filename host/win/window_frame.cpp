#include "host/win/window_frame.h"

#include <dwmapi.h>
#include <windowsx.h>

#include <cwchar>

namespace quorvel::win {

namespace {

// Attribute numbers of the desktop window manager; older SDK headers lack their names.
constexpr DWORD immersiveDarkModeAttribute = 20;
constexpr DWORD windowCornerPreferenceAttribute = 33;
constexpr DWORD roundCorners = 2;
constexpr int resizeBorderLogical = 8;

UINT dpiOf(HWND window) {
    const UINT dpi = ::GetDpiForWindow(window);
    return dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi;
}

// Windows places a maximized window's frame beyond the edges of its monitor; the client area stops at
// the monitor's work area, so no content is cut off and the taskbar stays uncovered.
void clipToWorkArea(RECT *proposed) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (::GetMonitorInfoW(::MonitorFromRect(proposed, MONITOR_DEFAULTTONEAREST), &monitor)) {
        ::IntersectRect(proposed, proposed, &monitor.rcWork);
    }
}

LRESULT hitTest(HWND window, LPARAM lParam, const ControlHitTest &isControlAt) {
    if (::IsZoomed(window)) {
        return HTCLIENT;
    }
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    const int border =
        ::MulDiv(resizeBorderLogical, static_cast<int>(dpiOf(window)), USER_DEFAULT_SCREEN_DPI);
    const bool left = x < rect.left + border;
    const bool right = x >= rect.right - border;
    const bool top = y < rect.top + border;
    const bool bottom = y >= rect.bottom - border;
    if (!(left || right || top || bottom)) {
        return HTCLIENT;
    }
    // The border lies over the content: a control there (the close button's corner, a scroll bar
    // along the right edge, the start of a sidebar item) is clicked, not resized from.
    if (isControlAt) {
        POINT client{x, y};
        if (::ScreenToClient(window, &client) && isControlAt(client)) {
            return HTCLIENT;
        }
    }
    if (top && left)
        return HTTOPLEFT;
    if (top && right)
        return HTTOPRIGHT;
    if (bottom && left)
        return HTBOTTOMLEFT;
    if (bottom && right)
        return HTBOTTOMRIGHT;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    if (top)
        return HTTOP;
    if (bottom)
        return HTBOTTOM;
    return HTCLIENT;
}

} // namespace

void applyFrameStyles(HWND window) {
    // The clipping bits belong to whoever created the window (Qt needs them for native children).
    const LONG_PTR kept = WS_VISIBLE | WS_DISABLED | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    const LONG_PTR style = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                           (::GetWindowLongPtrW(window, GWL_STYLE) & kept);
    ::SetWindowLongPtrW(window, GWL_STYLE, style);
    // The whole window is client area (WM_NCCALCSIZE), so the system frame that carries the drop
    // shadow is gone; extending the frame one pixel into the (opaquely painted) client area gives the
    // shadow back.
    const MARGINS shadowMargins{0, 0, 0, 1};
    ::DwmExtendFrameIntoClientArea(window, &shadowMargins);
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<DWORD> readAppsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = ::RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

void applyWindowTheme(HWND window) {
    if (const std::optional<DWORD> light = readAppsUseLightTheme()) {
        const BOOL dark = *light == 0 ? TRUE : FALSE;
        ::DwmSetWindowAttribute(window, immersiveDarkModeAttribute, &dark, sizeof(dark));
    }
    const DWORD corners = roundCorners;
    ::DwmSetWindowAttribute(window, windowCornerPreferenceAttribute, &corners, sizeof(corners));
}

bool handleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result,
                        const ControlHitTest &isControlAt) {
    switch (message) {
    case WM_GETMINMAXINFO: {
        auto *info = reinterpret_cast<MINMAXINFO *>(lParam);
        info->ptMinTrackSize.x = minimumTrackWidth;
        info->ptMinTrackSize.y = minimumTrackHeight;
        *result = 0;
        return true;
    }
    case WM_NCCALCSIZE: {
        // Either form starts with the proposed window rectangle, which is left as the client area: the
        // whole window is client, the resize border included (see hitTest).
        auto *proposed = wParam != FALSE ? &reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0]
                                         : reinterpret_cast<RECT *>(lParam);
        if (::IsZoomed(window)) {
            clipToWorkArea(proposed);
        }
        *result = 0;
        return true;
    }
    case WM_NCHITTEST:
        *result = hitTest(window, lParam, isControlAt);
        return true;
    case WM_SETTINGCHANGE:
        if (lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t *>(lParam), L"ImmersiveColorSet") == 0) {
            applyWindowTheme(window);
        }
        return false;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyWindowTheme(window);
        return false;
    default:
        return false;
    }
}

} // namespace quorvel::win
