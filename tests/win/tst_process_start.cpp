#include <objbase.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/win/process_start.h"
#include "win_tests.h"

namespace quorvel::test {

namespace {

void utf8Conversion(Checker &check) {
    struct Row {
        const char *name;
        const wchar_t *text;
        std::string expected;
    };
    const Row rows[] = {
        {"null", nullptr, ""},
        {"empty", L"", ""},
        {"ascii", L"quorvel --lang en", "quorvel --lang en"},
        {"two-byte letters", L"caf\u00e9 \u00fc", "caf\xc3\xa9 \xc3\xbc"},
        {"three-byte letters", L"\u4efb\u52a1 \u0e44\u0e17\u0e22",
         "\xe4\xbb\xbb\xe5\x8a\xa1 \xe0\xb9\x84\xe0\xb8\x97\xe0\xb8\xa2"},
        {"surrogate pair", L"a\xd83d\xde00z", "a\xf0\x9f\x98\x80z"},
        {"lone high surrogate at the end", L"abc\xd83d", ""},
        {"high surrogate before a letter",
         L"\xd83d"
         L"a",
         ""},
        {"lone low surrogate",
         L"a\xde00"
         L"b",
         ""},
        {"swapped pair", L"\xde00\xd83d", ""},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        check.equal(win::utf8FromWide(row.text), row.expected, "utf8FromWide");
    }
}

void commandLineSplitting(Checker &check) {
    using List = std::vector<std::string>;
    struct Row {
        const char *name;
        const wchar_t *commandLine;
        List expected;
    };
    const Row rows[] = {
        {"program only", L"quorvel.exe", {}},
        {"empty command line", L"", {}},
        {"words", L"quorvel.exe one two", {"one", "two"}},
        {"runs of blanks and tabs", L"quorvel.exe  one\t\ttwo ", {"one", "two"}},
        {"quoted program path with blanks",
         L"\"C:\\Program Files\\quorvel\\quorvel.exe\" --lang en",
         {"--lang", "en"}},
        {"program path ending in a backslash-quote", L"\"C:\\dir\\\" next", {"next"}},
        {"quoted argument", L"q.exe \"two words\" x", {"two words", "x"}},
        {"empty quoted argument", L"q.exe \"\" x", {"", "x"}},
        {"quotes inside a word", L"q.exe a\"b c\"d", {"ab cd"}},
        {"escaped quote", L"q.exe a\\\"b", {"a\"b"}},
        {"backslash pair before a closing quote", L"q.exe \"a\\\\\" b", {"a\\", "b"}},
        {"backslashes before other letters stay", L"q.exe C:\\dir\\\\file", {"C:\\dir\\\\file"}},
        {"non-ASCII", L"q.exe \u4efb\u52a1 caf\u00e9", {"\xe4\xbb\xbb\xe5\x8a\xa1", "caf\xc3\xa9"}},
        {"unpaired surrogate empties only its argument",
         L"q.exe a\xd83d"
         L"b ok",
         {"", "ok"}},
    };
    for (const Row &row : rows) {
        check.row(row.name);
        check.equal(win::argumentsFromCommandLine(row.commandLine), row.expected, "argumentsFromCommandLine");
    }
    check.row("this process");
    check.equal(win::commandLineArguments(), runnerArguments, "commandLineArguments");
}

// A thread can be in one apartment at a time: asking for the multi-threaded one tells which is set.
void comApartment(Checker &check) {
    {
        check.row("inside the scope");
        const win::ComApartment apartment;
        const HRESULT again = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        check.equal(static_cast<long>(again), static_cast<long>(RPC_E_CHANGED_MODE),
                    "multi-threaded init while the single-threaded apartment is held");
        if (SUCCEEDED(again)) {
            ::CoUninitialize();
        }
    }
    check.row("after the scope");
    const HRESULT after = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    check.equal(static_cast<long>(after), static_cast<long>(S_OK),
                "multi-threaded init once the apartment is gone");
    if (SUCCEEDED(after)) {
        ::CoUninitialize();
    }
}

// The file the console test's child writes its standard streams into.
std::wstring consoleTestFile() {
    wchar_t folder[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"quorvel-console-test.txt";
}

// Starts this program again in one of its child modes and waits for it; gives its exit code, or
// nothing when it could not be started. `streams`, when given, becomes its standard output and error.
std::optional<DWORD> runSelf(const char *flag, DWORD creationFlags, HANDLE streams = nullptr) {
    wchar_t program[MAX_PATH]{};
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" ";
    for (const char *c = flag; *c != '\0'; ++c) {
        commandLine += static_cast<wchar_t>(*c);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (streams != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = streams;
        startup.hStdError = streams;
    }
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program, commandLine.data(), nullptr, nullptr, streams != nullptr, creationFlags,
                          nullptr, nullptr, &startup, &process)) {
        return std::nullopt;
    }
    ::WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return exitCode;
}

std::string readAndDelete(const std::wstring &file) {
    std::string content;
    HANDLE in = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in != INVALID_HANDLE_VALUE) {
        char buffer[4096];
        DWORD read = 0;
        while (::ReadFile(in, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
            content.append(buffer, read);
        }
        ::CloseHandle(in);
    }
    ::DeleteFileW(file.c_str());
    // The streams are in text mode: line ends arrive as CR LF.
    std::erase(content, '\r');
    return content;
}

// "quorvel.exe > file" typed at a console: the host, a program without a console of its own,
// attaches to that console, and its output still goes to the file. Played by three processes: this
// one starts a console program with a console of its own, which starts the "host" without a console
// and with its standard streams in a file.
void consoleStreams(Checker &check) {
    check.row("the parent's console, standard streams in a file");
    const std::optional<DWORD> exitCode = runSelf(consoleParentFlag, CREATE_NEW_CONSOLE);
    const std::string output = readAndDelete(consoleTestFile());
    if (!check.that(exitCode.has_value(), "console parent started")) {
        return;
    }
    check.equal(*exitCode, 10 + static_cast<int>(win::ConsoleSource::parent),
                "exit code: attached to the parent's console");
    check.equal(output, std::string("standard output\nstandard error\n"), "what reached the file");

    check.row("which consoles get the standard streams");
    check.that(!win::redirectsStandardStreams(win::ConsoleSource::none), "no console");
    check.that(!win::redirectsStandardStreams(win::ConsoleSource::parent), "the parent's console");
    check.that(win::redirectsStandardStreams(win::ConsoleSource::created), "a console made here");
}

} // namespace

int runConsoleParent() {
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE file = ::CreateFileW(consoleTestFile().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    // DETACHED_PROCESS: the child starts without a console, as the GUI host does.
    const std::optional<DWORD> exitCode = runSelf(consoleChildFlag, DETACHED_PROCESS, file);
    ::CloseHandle(file);
    return exitCode ? static_cast<int>(*exitCode) : 1;
}

int runConsoleChild() {
    const win::ConsoleSource source = win::attachConsole();
    std::fputs("standard output\n", stdout);
    std::fflush(stdout);
    std::fputs("standard error\n", stderr);
    std::fflush(stderr);
    return 10 + static_cast<int>(source);
}

void testProcessStart(Checker &check) {
    check.group("utf8FromWide");
    utf8Conversion(check);
    check.group("command line");
    commandLineSplitting(check);
    check.group("ComApartment");
    comApartment(check);
    check.group("console");
    consoleStreams(check);
}

} // namespace quorvel::test
