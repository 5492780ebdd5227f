#include <windowsx.h>

#include <optional>

#include "host/win/window_frame.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

constexpr wchar_t personalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t lightThemeValue[] = L"AppsUseLightTheme";

// Keeps whatever the current user had under the theme value and puts it back when done.
class SavedThemeValue {
public:
    SavedThemeValue() {
        DWORD size = sizeof(_data);
        _present = ::RegGetValueW(HKEY_CURRENT_USER, personalizeKey, lightThemeValue, RRF_RT_ANY, &_type,
                                  _data, &size) == ERROR_SUCCESS;
        _size = size;
    }
    ~SavedThemeValue() {
        if (_present) {
            ::RegSetKeyValueW(HKEY_CURRENT_USER, personalizeKey, lightThemeValue, _type, _data, _size);
        } else {
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, personalizeKey, lightThemeValue);
        }
    }
    SavedThemeValue(const SavedThemeValue &) = delete;
    SavedThemeValue &operator=(const SavedThemeValue &) = delete;

private:
    bool _present = false;
    DWORD _type = 0;
    BYTE _data[256]{};
    DWORD _size = 0;
};

void themeValue(Checker &check) {
    enum class Stored { dword, text, none };
    struct Row {
        const char *name;
        Stored stored;
        DWORD value;
        std::optional<DWORD> expected;
    };
    const Row rows[] = {
        {"dark (0)", Stored::dword, 0, 0u},
        {"light (1)", Stored::dword, 1, 1u},
        {"missing", Stored::none, 0, std::nullopt},
        {"stored as text", Stored::text, 0, std::nullopt},
    };
    const SavedThemeValue saved;
    for (const Row &row : rows) {
        check.row(row.name);
        LSTATUS status = ERROR_SUCCESS;
        if (row.stored == Stored::dword) {
            status = ::RegSetKeyValueW(HKEY_CURRENT_USER, personalizeKey, lightThemeValue, REG_DWORD,
                                       &row.value, sizeof(row.value));
        } else if (row.stored == Stored::text) {
            constexpr wchar_t text[] = L"0";
            status = ::RegSetKeyValueW(HKEY_CURRENT_USER, personalizeKey, lightThemeValue, REG_SZ, text,
                                       sizeof(text));
        } else {
            status = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, personalizeKey, lightThemeValue);
            if (status == ERROR_FILE_NOT_FOUND) {
                status = ERROR_SUCCESS;
            }
        }
        if (check.equal(status, ERROR_SUCCESS, "preparing the registry value")) {
            check.equal(win::readAppsUseLightTheme(), row.expected, "readAppsUseLightTheme");
        }
    }
}

void minimumTrackSize(Checker &check) {
    check.row("WM_GETMINMAXINFO");
    MINMAXINFO info{};
    info.ptMinTrackSize = {1, 1};
    info.ptMaxTrackSize = {4000, 3000};
    LRESULT result = 12345;
    check.that(
        win::handleFrameMessage(nullptr, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info), &result),
        "the message is handled");
    check.equal(result, 0, "result");
    check.equal(info.ptMinTrackSize.x, 980, "minimum track width");
    check.equal(info.ptMinTrackSize.y, 680, "minimum track height");
    check.equal(info.ptMaxTrackSize.x, 4000, "maximum track width stays");

    // Windows applies the minimum to every size change of a resizable window, not only to dragging.
    check.row("resizing a real window below the minimum");
    const TestWindow window(WS_POPUP | WS_THICKFRAME, 100, 100, 1200, 800);
    ::SetWindowPos(window.handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT rect{};
    ::GetWindowRect(window.handle(), &rect);
    check.equal(rect.right - rect.left, 980, "window width");
    check.equal(rect.bottom - rect.top, 680, "window height");
}

void frameStyles(Checker &check) {
    constexpr LONG_PTR frame = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    struct Row {
        const char *name;
        DWORD createdWith;
        LONG_PTR kept;
    };
    const Row rows[] = {
        {"hidden captioned window", WS_OVERLAPPEDWINDOW, 0},
        {"visible window with clipping", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
         WS_VISIBLE | WS_CLIPCHILDREN},
        {"bare pop-up", WS_POPUP, 0},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        const TestWindow window(row.createdWith, 100, 100, 1200, 800);
        if (!check.that(window.handle() != nullptr, "window created")) {
            continue;
        }
        win::applyFrameStyles(window.handle());
        const LONG_PTR style = ::GetWindowLongPtrW(window.handle(), GWL_STYLE);
        check.equal(style & frame, frame, "frame bits");
        check.equal(style & WS_CAPTION, 0, "caption bits");
        // (Windows gives every top-level window WS_CLIPSIBLINGS, so that bit tells nothing here.)
        check.equal(style & (WS_VISIBLE | WS_CLIPCHILDREN), row.kept, "kept bits");
    }
}

LRESULT hitTestAt(HWND window, int x, int y) {
    LRESULT result = -1;
    if (!win::handleFrameMessage(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), &result)) {
        return -2;
    }
    return result;
}

// The resize border is 8 pixels inside the window's edges at 96 DPI (Wine's default).
void hitTesting(Checker &check) {
    struct Row {
        const char *name;
        int x;
        int y;
        int left; // 0 measures x from the left edge, 1 from the right
        int top;  // 0 measures y from the top edge, 1 from the bottom
        LRESULT expected;
    };
    const Row rows[] = {
        {"top-left corner", 0, 0, 0, 0, HTTOPLEFT},
        {"top-right corner", 1, 0, 1, 0, HTTOPRIGHT},
        {"bottom-left corner", 0, 1, 0, 1, HTBOTTOMLEFT},
        {"bottom-right corner", 1, 1, 1, 1, HTBOTTOMRIGHT},
        {"left edge", 7, 300, 0, 0, HTLEFT},
        {"just inside the left edge", 8, 300, 0, 0, HTCLIENT},
        {"right edge", 8, 300, 1, 0, HTRIGHT},
        {"just inside the right edge", 9, 300, 1, 0, HTCLIENT},
        {"top edge", 500, 7, 0, 0, HTTOP},
        {"just below the top edge", 500, 8, 0, 0, HTCLIENT},
        {"bottom edge", 500, 1, 0, 1, HTBOTTOM},
        {"middle", 600, 400, 0, 0, HTCLIENT},
    };
    // Left of the primary monitor, as on a second screen there: coordinates are negative.
    for (const int originX : {100, -1500}) {
        const TestWindow window(WS_POPUP | WS_THICKFRAME, originX, 100, 1200, 800);
        RECT rect{};
        ::GetWindowRect(window.handle(), &rect);
        for (const Row &row : rows) {
            check.row(std::string(row.name) + (originX < 0 ? " (negative x)" : ""));
            const int x = row.left == 0 ? rect.left + row.x : rect.right - row.x;
            const int y = row.top == 0 ? rect.top + row.y : rect.bottom - row.y;
            check.equal(hitTestAt(window.handle(), x, y), row.expected, "hit test");
        }
    }

    check.row("maximized window has no resize border");
    const TestWindow window(WS_POPUP | WS_THICKFRAME, 100, 100, 1200, 800);
    ::ShowWindow(window.handle(), SW_SHOWMAXIMIZED);
    pumpMessages();
    RECT rect{};
    ::GetWindowRect(window.handle(), &rect);
    check.that(::IsZoomed(window.handle()) != FALSE, "window is maximized");
    check.equal(hitTestAt(window.handle(), rect.left + 8, rect.top + 8), HTCLIENT,
                "hit test near the corner");
}

// The content's controls lie under the resize border too: there they take the pointer, and the
// border answers only where no control is. The layout of a 1200 x 800 window at 96 DPI: the three
// window buttons at the top right, a scroll bar along the right edge below them, the sidebar items
// along the left edge. (Client coordinates; the test's controls are rectangles.)
void hitTestingAroundControls(Checker &check) {
    const RECT controls[] = {
        {1200 - 3 * 46, 0, 1200, 40}, // minimize, maximize, close
        {1200 - 10, 56, 1200, 700},   // scroll bar
        {0, 120, 232, 164},           // sidebar items
        {0, 168, 232, 212},
    };
    const win::ControlHitTest isControlAt = [&](POINT point) {
        for (const RECT &control : controls) {
            if (::PtInRect(&control, point)) {
                return true;
            }
        }
        return false;
    };
    struct Row {
        const char *name;
        int x; // client coordinates
        int y;
        LRESULT expected;
    };
    const Row rows[] = {
        {"close button's corner", 1199, 0, HTCLIENT},
        {"top of the close button", 1180, 3, HTCLIENT},
        {"top of the minimize button", 1200 - 3 * 46 + 2, 1, HTCLIENT},
        {"right end of the close button", 1196, 30, HTCLIENT},
        {"scroll bar at the right edge", 1197, 300, HTCLIENT},
        {"left end of a sidebar item", 0, 130, HTCLIENT},
        {"left end of the second sidebar item", 5, 200, HTCLIENT},
        {"top edge beside the window buttons", 600, 2, HTTOP},
        {"top-left corner", 1, 1, HTTOPLEFT},
        {"right edge between the buttons and the scroll bar", 1198, 48, HTRIGHT},
        {"right edge below the scroll bar", 1198, 750, HTRIGHT},
        {"left edge between sidebar items", 3, 166, HTLEFT},
        {"left edge above the sidebar items", 3, 90, HTLEFT},
        {"bottom-right corner", 1199, 799, HTBOTTOMRIGHT},
        {"inside, away from the border", 600, 400, HTCLIENT},
    };
    const TestWindow window(WS_POPUP | WS_THICKFRAME, 100, 100, 1200, 800);
    RECT rect{};
    ::GetWindowRect(window.handle(), &rect);
    for (const Row &row : rows) {
        check.row(row.name);
        LRESULT result = -1;
        check.that(win::handleFrameMessage(window.handle(), WM_NCHITTEST, 0,
                                           MAKELPARAM(rect.left + row.x, rect.top + row.y), &result,
                                           isControlAt),
                   "handled");
        check.equal(result, row.expected, "hit test");
    }
}

// The client area is the whole window; a maximized window's client area is the monitor's work area,
// although Windows places the window's frame outside it.
void clientArea(Checker &check) {
    const TestWindow window(WS_OVERLAPPEDWINDOW, 100, 100, 1200, 800);
    win::applyFrameStyles(window.handle());
    const RECT windowRect{100, 100, 1300, 900};
    struct Row {
        const char *name;
        WPARAM withValidRectangles;
    };
    const Row rows[] = {{"size query with one rectangle", FALSE}, {"size query with valid rectangles", TRUE}};
    for (const Row &row : rows) {
        check.row(row.name);
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = windowRect;
        LRESULT result = -1;
        check.that(win::handleFrameMessage(window.handle(), WM_NCCALCSIZE, row.withValidRectangles,
                                           reinterpret_cast<LPARAM>(&params), &result),
                   "handled");
        check.equal(result, 0, "result");
        check.that(::EqualRect(&params.rgrc[0], &windowRect) != FALSE, "client rectangle is the window");
    }

    check.row("normal window");
    RECT client{};
    ::GetClientRect(window.handle(), &client);
    check.equal(client.right, 1200, "client width");
    check.equal(client.bottom, 800, "client height");

    check.row("maximized window");
    ::ShowWindow(window.handle(), SW_SHOWMAXIMIZED);
    pumpMessages();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(window.handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{};
    ::GetWindowRect(window.handle(), &frame);
    check.that(frame.left < monitor.rcWork.left && frame.bottom > monitor.rcWork.bottom,
               "the frame lies beyond the work area");
    RECT clientOnScreen{};
    ::GetClientRect(window.handle(), &clientOnScreen);
    ::MapWindowPoints(window.handle(), nullptr, reinterpret_cast<POINT *>(&clientOnScreen), 2);
    check.equal(clientOnScreen.left, monitor.rcWork.left, "client left");
    check.equal(clientOnScreen.top, monitor.rcWork.top, "client top");
    check.equal(clientOnScreen.right, monitor.rcWork.right, "client right");
    check.equal(clientOnScreen.bottom, monitor.rcWork.bottom, "client bottom");
}

} // namespace

void testWindowFrame(Checker &check) {
    check.group("readAppsUseLightTheme");
    themeValue(check);
    check.group("minimum size");
    minimumTrackSize(check);
    check.group("applyFrameStyles");
    frameStyles(check);
    check.group("hit testing");
    hitTesting(check);
    check.group("hit testing around controls");
    hitTestingAroundControls(check);
    check.group("client area");
    clientArea(check);
}

} // namespace quorvel::test
