// The installer start of the self-update (app/core/update/win): the command line it builds and a real
// start of a copy of this program, which reports what it got.
#include <windows.h>

#include <shellapi.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "core/update/win/installer_process.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

using WideList = std::vector<std::wstring>;

// The command line split again by the Windows rules, the program included.
WideList split(const std::wstring &commandLine) {
    WideList parts;
    int count = 0;
    wchar_t **list = ::CommandLineToArgvW(commandLine.c_str(), &count);
    if (list == nullptr) {
        return parts;
    }
    for (int i = 0; i < count; ++i) {
        parts.emplace_back(list[i]);
    }
    ::LocalFree(list);
    return parts;
}

void quoting(Checker &check) {
    struct Row {
        const char *name;
        std::wstring argument;
        std::wstring expected;
    };
    const Row rows[] = {
        {"plain word", L"/VERYSILENT", L"/VERYSILENT"},
        {"equals sign", L"/AUTOUPDATE=1", L"/AUTOUPDATE=1"},
        {"empty", L"", L"\"\""},
        {"blank", L"two words", L"\"two words\""},
        {"tab", L"a\tb", L"\"a\tb\""},
        {"line break", L"a\nb", L"\"a\nb\""},
        {"quote", L"a\"b", L"\"a\\\"b\""},
        {"only a quote", L"\"", L"\"\\\"\""},
        {"backslashes alone stay", L"C:\\dir\\\\file\\", L"C:\\dir\\\\file\\"},
        {"backslash before a quote", L"a\\\"b", L"\"a\\\\\\\"b\""},
        {"two backslashes before a quote", L"a\\\\\"", L"\"a\\\\\\\\\\\"\""},
        {"trailing backslash with a blank", L"C:\\my dir\\", L"\"C:\\my dir\\\\\""},
        {"shell characters need nothing", L"a&b|c>d%PATH%^", L"a&b|c>d%PATH%^"},
        {"non-ASCII", L"\u4efb\u52a1 caf\u00e9", L"\"\u4efb\u52a1 caf\u00e9\""},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        check.equal(win::quoteArgument(row.argument), row.expected, "quoteArgument");
        // Read back as the second of three arguments, so the quoting ends where it should.
        const std::wstring line = win::commandLineFor(L"C:\\p.exe", {row.argument, L"next"});
        check.equal(split(line), WideList{L"C:\\p.exe", row.argument, L"next"}, "read back");
    }
}

void commandLines(Checker &check) {
    struct Row {
        const char *name;
        std::wstring program;
        WideList arguments;
        std::wstring expected;
    };
    const Row rows[] = {
        {"program path in quotes",
         L"C:\\Users\\a b\\setup.exe",
         {L"/NORESTART"},
         L"\"C:\\Users\\a b\\setup.exe\" /NORESTART"},
        {"program path ending in a backslash is not escaped", L"C:\\dir\\", {L"x"}, L"\"C:\\dir\\\" x"},
        {"no arguments", L"C:\\setup.exe", {}, L"\"C:\\setup.exe\""},
        {"program path with a quote", L"C:\\a\"b.exe", {L"x"}, L""},
        {"empty program path", L"", {L"x"}, L""},
        {"NUL in an argument", L"C:\\setup.exe", {std::wstring(L"a\0b", 3)}, L""},
        {"NUL in the program path", std::wstring(L"C:\\a\0.exe", 9), {}, L""},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        check.equal(win::commandLineFor(row.program, row.arguments), row.expected, "commandLineFor");
    }
}

std::wstring readWideFile(const std::wstring &file) {
    std::wstring content;
    HANDLE in = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
        return content;
    }
    wchar_t buffer[2048];
    DWORD read = 0;
    while (::ReadFile(in, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
        content.append(buffer, read / sizeof(wchar_t));
    }
    ::CloseHandle(in);
    return content;
}

bool writeWideFile(const std::wstring &file, const std::wstring &content) {
    HANDLE out =
        ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(content.size() * sizeof(wchar_t));
    const bool ok = ::WriteFile(out, content.data(), size, &written, nullptr) && written == size;
    ::CloseHandle(out);
    return ok;
}

// Waits for `file` to appear (the child renames its report into place when it is complete).
bool waitForFile(const std::wstring &file, DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds; waited += 50) {
        if (::GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return true;
        }
        ::Sleep(50);
    }
    return false;
}

// Deleting the copy fails while the child still runs from it.
void deleteWhenFree(const std::wstring &file) {
    for (int attempt = 0; attempt < 100 && !::DeleteFileW(file.c_str()); ++attempt) {
        ::Sleep(50);
    }
}

// A real start: a copy of this program in a folder whose name holds a blank and shell characters
// plays the installer. It is given an inheritable pipe's write handle by number; a child that
// inherited it could write through it. It reports its working directory, whether that handle was
// open in it, and its command line as it arrived.
void realStart(Checker &check) {
    check.row("start of a copy of this program");
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"quorvel start test & (x)";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring program = folder + L"\\quorvel setup 1.6.0.exe";
    const std::wstring report = folder + L"\\report.bin";
    ::DeleteFileW(report.c_str());
    if (!check.that(::CopyFileW(ownPath().c_str(), program.c_str(), FALSE) != 0, "program copied")) {
        return;
    }

    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE pipeRead = nullptr;
    HANDLE pipeWrite = nullptr;
    if (!check.that(::CreatePipe(&pipeRead, &pipeWrite, &inheritable, 0) != 0, "pipe made")) {
        return;
    }
    const WideList arguments{
        std::wstring(installerChildFlag, installerChildFlag + sizeof(installerChildFlag) - 1),
        report,
        std::to_wstring(reinterpret_cast<std::uintptr_t>(pipeWrite)),
        L"/VERYSILENT",
        L"/SUPPRESSMSGBOXES",
        L"/NORESTART",
        L"/CLOSEAPPLICATIONS",
        L"/AUTOUPDATE=1",
        L"two words",
        L"",
        L"say \"hi\"",
        L"C:\\trailing dir\\",
        L"\u4efb\u52a1",
        L"%TEMP% & del x",
    };
    const unsigned long started = win::startDetached(program, arguments, folder);
    check.equal(started, 0, "startDetached error code");
    const bool reported = started == 0 && waitForFile(report, 30000);
    if (check.that(reported, "the child reported")) {
        const std::wstring content = readWideFile(report);
        const size_t first = content.find(L'\n');
        const size_t second = first == std::wstring::npos ? first : content.find(L'\n', first + 1);
        if (check.that(second != std::wstring::npos, "report complete")) {
            check.equal(content.substr(0, first), folder, "working directory");
            check.equal(content.substr(first + 1, second - first - 1), std::wstring(L"none"),
                        "the pipe handle in the child");
            const std::wstring commandLine = content.substr(second + 1);
            check.equal(commandLine, win::commandLineFor(program, arguments), "command line as sent");
            WideList expected{program};
            expected.insert(expected.end(), arguments.begin(), arguments.end());
            check.equal(split(commandLine), expected, "arguments as read back");
        }
    }
    DWORD waiting = 1;
    check.that(::PeekNamedPipe(pipeRead, nullptr, 0, nullptr, &waiting, nullptr) != 0 && waiting == 0,
               "nothing came through the pipe");
    ::CloseHandle(pipeRead);
    ::CloseHandle(pipeWrite);
    deleteWhenFree(program);
    ::DeleteFileW(report.c_str());
    ::RemoveDirectoryW(folder.c_str());
}

void failedStarts(Checker &check) {
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    struct Row {
        const char *name;
        std::wstring program;
    };
    const Row rows[] = {
        {"missing program", std::wstring(temp) + L"quorvel-missing-setup.exe"},
        {"a folder, not a program", std::wstring(temp)},
        {"program path with a quote", std::wstring(temp) + L"a\"b.exe"},
        {"empty program path", L""},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        check.that(win::startDetached(row.program, {L"/VERYSILENT"}, temp) != 0, "refused");
    }
}

} // namespace

// The child of the real start: argv[2] is the report file, argv[3] the number of the parent's pipe
// handle. The handle is tried first, before this process opens anything that could reuse its number.
int runInstallerChild() {
    int count = 0;
    wchar_t **list = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (list == nullptr || count < 4) {
        return 1;
    }
    const std::wstring report = list[2];
    const auto handle =
        reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::wcstoull(list[3], nullptr, 10)));
    ::LocalFree(list);
    bool inherited = false;
    if (::GetFileType(handle) == FILE_TYPE_PIPE) {
        DWORD written = 0;
        inherited = ::WriteFile(handle, "leak", 4, &written, nullptr) != 0;
    }
    wchar_t directory[MAX_PATH]{};
    ::GetCurrentDirectoryW(MAX_PATH, directory);
    const std::wstring content =
        std::wstring(directory) + L"\n" + (inherited ? L"inherited" : L"none") + L"\n" + ::GetCommandLineW();
    const std::wstring partial = report + L".tmp";
    if (!writeWideFile(partial, content) ||
        !::MoveFileExW(partial.c_str(), report.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return 1;
    }
    return 0;
}

void testInstallerProcess(Checker &check) {
    check.group("installer command line");
    quoting(check);
    commandLines(check);
    check.group("installer start");
    realStart(check);
    failedStarts(check);
}

} // namespace quorvel::test
