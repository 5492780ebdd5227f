// The Windows-layer tests: built with the MinGW cross compiler and run under Wine (or on Windows).
#include <windows.h>

#include <cstdio>
#include <string_view>

#include "host/win/window_frame.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

constexpr wchar_t windowClassName[] = L"quorvel-win-test";

LRESULT CALLBACK testWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (win::handleFrameMessage(window, message, wParam, lParam, &result)) {
        return result;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void registerWindowClass() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = testWindowProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = windowClassName;
    ::RegisterClassExW(&windowClass);
}

} // namespace

TestWindow::TestWindow(DWORD style, int x, int y, int width, int height) {
    _handle = ::CreateWindowExW(0, windowClassName, L"quorvel test", style, x, y, width, height, nullptr,
                                nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

TestWindow::~TestWindow() {
    if (_handle != nullptr && ::IsWindow(_handle)) {
        ::DestroyWindow(_handle);
    }
}

void pumpMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

std::wstring ownPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace quorvel::test

int main(int argc, char **argv) {
    using namespace quorvel::test;
    if (argc == 2 && std::string_view(argv[1]) == consoleParentFlag) {
        return runConsoleParent();
    }
    if (argc == 2 && std::string_view(argv[1]) == consoleChildFlag) {
        return runConsoleChild();
    }
    if (argc >= 2 && std::string_view(argv[1]) == installerChildFlag) {
        return runInstallerChild();
    }
    registerWindowClass();
    Checker check;
    testProcessStart(check);
    testDpapiDataProtector(check);
    testWindowFrame(check);
    testWin32WindowOps(check);
    testResources(check);
    testInstallerProcess(check);
    testPrivateFolder(check);
    std::printf("windows layer: %d passed, %d failed\n", check.passed(), check.failed());
    return check.failed() == 0 ? 0 : 1;
}
