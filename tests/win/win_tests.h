#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "check.h"

namespace quorvel::test {

// The arguments the test runner starts this program with (see CMakeLists.txt).
inline const std::vector<std::string> runnerArguments{"two words", "plain"};

// One function per tested unit of host/win; each runs its table of cases through the checker.
void testProcessStart(Checker &check);
void testDpapiDataProtector(Checker &check);
void testWindowFrame(Checker &check);
void testWin32WindowOps(Checker &check);
void testResources(Checker &check);

// A top-level window of a private class whose procedure answers the frame messages the way the host
// window does, then falls back to the default procedure. Destroyed with the object.
class TestWindow {
public:
    TestWindow(DWORD style, int x, int y, int width, int height);
    ~TestWindow();
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;

    HWND handle() const { return _handle; }

private:
    HWND _handle = nullptr;
};

// Hands every pending message of this thread to its window, so shows and resizes have settled.
void pumpMessages();

} // namespace quorvel::test
