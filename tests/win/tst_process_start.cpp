#include <objbase.h>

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

} // namespace

void testProcessStart(Checker &check) {
    check.group("utf8FromWide");
    utf8Conversion(check);
    check.group("command line");
    commandLineSplitting(check);
    check.group("ComApartment");
    comApartment(check);
}

} // namespace quorvel::test
