#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "check.h"

namespace quorvel::test {

// The arguments the test runner starts this program with (see CMakeLists.txt).
inline const std::vector<std::string> runnerArguments{"two words", "plain"};

// Child modes of this program for the console test. The parent has a console of its own and starts
// the child without one, its standard streams in a file; the child attaches the way the host does,
// writes a line to each standard stream and ends with 10 + the ConsoleSource it got, which the
// parent passes on as its own exit code.
inline constexpr char consoleParentFlag[] = "--console-parent";
inline constexpr char consoleChildFlag[] = "--console-child";
int runConsoleParent();
int runConsoleChild();

// Child mode for the installer start test: the child writes what it got into a report file.
inline constexpr char installerChildFlag[] = "--installer-child";
int runInstallerChild();

// One function per tested unit of host/win; each runs its table of cases through the checker.
void testProcessStart(Checker &check);
void testDpapiDataProtector(Checker &check);
void testWindowFrame(Checker &check);
void testWin32WindowOps(Checker &check);
void testResources(Checker &check);
// The Windows parts of the self-update (app/core/update/win).
void testInstallerProcess(Checker &check);
void testPrivateFolder(Checker &check);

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

// The full path of this test program.
std::wstring ownPath();

} // namespace quorvel::test
