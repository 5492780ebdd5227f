#include "host/win/win32_window_ops.h"
#include "host/win/window_frame.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

// The host's window: frame styles applied, shown.
class ShownWindow {
public:
    ShownWindow() : _window(WS_OVERLAPPEDWINDOW, 100, 100, 1200, 800) {
        win::applyFrameStyles(_window.handle());
        ::ShowWindow(_window.handle(), SW_SHOWNORMAL);
        pumpMessages();
    }
    HWND handle() const { return _window.handle(); }

private:
    TestWindow _window;
};

void showStates(Checker &check) {
    enum class Op { minimize, maximize, restore };
    struct Row {
        const char *name;
        std::vector<Op> steps;
        bool maximized;
        bool minimized;
    };
    const Row rows[] = {
        {"maximize", {Op::maximize}, true, false},
        {"restore a maximized window", {Op::maximize, Op::restore}, false, false},
        {"minimize", {Op::minimize}, false, true},
        {"maximize a minimized window", {Op::minimize, Op::maximize}, true, false},
        {"minimize a maximized window", {Op::maximize, Op::minimize}, false, true},
        {"restore a window minimized from maximized", {Op::maximize, Op::minimize, Op::restore}, true, false},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        const ShownWindow window;
        Win32WindowOps ops(window.handle());
        for (const Op step : row.steps) {
            switch (step) {
            case Op::minimize:
                ops.minimize();
                break;
            case Op::maximize:
                ops.maximize();
                break;
            case Op::restore:
                ops.restore();
                break;
            }
            pumpMessages();
        }
        check.equal(ops.isMaximized(), row.maximized, "isMaximized");
        check.equal(::IsIconic(window.handle()) != FALSE, row.minimized, "minimized");
    }
}

// close() only posts the request: the window is still there when it returns, and goes once the
// message loop has handed WM_CLOSE to the window.
void closeRequest(Checker &check) {
    check.row("close");
    const ShownWindow window;
    Win32WindowOps ops(window.handle());
    ops.close();
    check.that(::IsWindow(window.handle()) != FALSE, "window still exists right after close()");
    MSG message{};
    const bool posted = ::PeekMessageW(&message, window.handle(), WM_CLOSE, WM_CLOSE, PM_REMOVE) != FALSE;
    if (check.that(posted, "WM_CLOSE is waiting in the queue")) {
        ::DispatchMessageW(&message);
        check.that(::IsWindow(window.handle()) == FALSE, "window destroyed once WM_CLOSE is dispatched");
    }
}

} // namespace

void testWin32WindowOps(Checker &check) {
    check.group("Win32WindowOps");
    showStates(check);
    closeRequest(check);
}

} // namespace quorvel::test
