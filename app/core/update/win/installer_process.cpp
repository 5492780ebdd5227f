#include "core/update/win/installer_process.h"

#include <windows.h>

namespace quorvel::win {

namespace {

bool needsQuotes(std::wstring_view argument) {
    return argument.empty() || argument.find_first_of(L" \t\n\v\"") != std::wstring_view::npos;
}

bool holdsNul(std::wstring_view text) {
    return text.find(L'\0') != std::wstring_view::npos;
}

} // namespace

std::wstring quoteArgument(std::wstring_view argument) {
    if (!needsQuotes(argument))
        return std::wstring(argument);
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t ch : argument) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        if (ch == L'"') {
            // 2n + 1 backslashes and the quote read back as n backslashes and a literal quote.
            quoted.append(2 * backslashes + 1, L'\\');
        } else {
            // Backslashes before anything but a quote are taken literally.
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted.push_back(ch);
    }
    // Doubled, so the closing quote is not escaped by them.
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring commandLineFor(std::wstring_view program, const std::vector<std::wstring> &arguments) {
    if (program.empty() || program.find(L'"') != std::wstring_view::npos || holdsNul(program))
        return {};
    std::wstring line = L"\"";
    line.append(program);
    line.push_back(L'"');
    for (const std::wstring &argument : arguments) {
        if (holdsNul(argument))
            return {};
        line.push_back(L' ');
        line.append(quoteArgument(argument));
    }
    return line;
}

unsigned long startDetached(const std::wstring &program, const std::vector<std::wstring> &arguments,
                            const std::wstring &workingDirectory) {
    std::wstring commandLine = commandLineFor(program, arguments);
    if (commandLine.empty() || holdsNul(workingDirectory))
        return ERROR_INVALID_PARAMETER;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // The program is named by its full path as well, so no search path and no reading of an
    // unquoted path decides what is started. DETACHED_PROCESS: the installer does not share a
    // console this process may have attached to.
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                          DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT, nullptr,
                          workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup,
                          &process)) {
        const DWORD error = ::GetLastError();
        return error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : error;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return ERROR_SUCCESS;
}

} // namespace quorvel::win
