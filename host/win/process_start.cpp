/*
 * Prepares a Windows process before the rest of the host starts: it finds a console for
 * diagnostics, sets up COM for the thread and turns the wide command line into UTF-8 arguments.
 * The parts are independent of each other. Console and COM failures are tolerated, and a command
 * line that cannot be split gives an empty list.
 */
#include "host/win/process_start.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <io.h>
#include <iostream>

namespace quorvel::win {

namespace {

// Points one C stream at the new console; when that fails, duplicates standard output onto it.
void redirectStream(FILE *stream, int descriptor) {
    FILE *reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) {
        _dup2(_fileno(stdout), descriptor);
    }
}

} // namespace

ConsoleSource attachConsole() {
    ConsoleSource source = ConsoleSource::none;
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        source = ConsoleSource::parent;
    } else if (::IsDebuggerPresent() && ::AllocConsole()) {
        source = ConsoleSource::created;
    }
    if (redirectsStandardStreams(source)) {
        redirectStream(stdout, 1);
        redirectStream(stderr, 2);
        // Called after both C streams are reopened, so that the C++ streams work with the new
        // targets.
        std::ios::sync_with_stdio();
    }
    return source;
}

bool redirectsStandardStreams(ConsoleSource source) {
    // The streams a parent handed over (its console, a file, a pipe) are left as they are.
    return source == ConsoleSource::created;
}

ComApartment::ComApartment() {
    const HRESULT result = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Success includes the case where COM was already initialised on this thread, which also needs
    // a matching uninitialise. A refused call, such as one with a conflicting apartment model,
    // must not be balanced.
    _initialized = SUCCEEDED(result);
}

ComApartment::~ComApartment() {
    if (_initialized) {
        ::CoUninitialize();
    }
}

std::string utf8FromWide(const wchar_t *text) {
    if (text == nullptr || *text == L'\0') {
        return {};
    }
    // A length of -1 makes the count include the terminator: "abc" gives 4 and a string of 3.
    // Invalid UTF-16 gives 0.
    const int size =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string result(static_cast<size_t>(size - 1), '\0');
    if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, result.data(), size, nullptr,
                              nullptr) != size) {
        return {};
    }
    return result;
}

std::vector<std::string> commandLineArguments() {
    return argumentsFromCommandLine(::GetCommandLineW());
}

std::vector<std::string> argumentsFromCommandLine(const wchar_t *commandLine) {
    std::vector<std::string> arguments;
    if (commandLine == nullptr) {
        return arguments;
    }
    int count = 0;
    wchar_t **list = ::CommandLineToArgvW(commandLine, &count);
    if (list == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        // An argument that cannot be converted still takes its place as an empty string, so the
        // positions of later arguments do not shift.
        arguments.push_back(utf8FromWide(list[i]));
    }
    ::LocalFree(list);
    return arguments;
}

} // namespace quorvel::win
