#pragma once
// A small check helper for the Windows-layer tests, which are built with the MinGW cross compiler
// where there is no Qt: each failing check prints its group, its case and both values, and the
// program's exit code tells whether any check failed.

#include <concepts>
#include <cstdio>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::test {

// Printable forms of the values the tests compare.
std::string describe(std::string_view text);
std::string describe(std::wstring_view text);
std::string describe(const std::vector<std::string> &list);
std::string describe(const std::vector<std::wstring> &list);
inline std::string describe(const char *text) {
    return text == nullptr ? "null" : describe(std::string_view(text));
}
inline std::string describe(const std::string &text) {
    return describe(std::string_view(text));
}
inline std::string describe(const wchar_t *text) {
    return text == nullptr ? "null" : describe(std::wstring_view(text));
}
inline std::string describe(const std::wstring &text) {
    return describe(std::wstring_view(text));
}
inline std::string describe(bool value) {
    return value ? "true" : "false";
}
template <std::integral T> std::string describe(T value) {
    return std::to_string(value);
}
template <class T> std::string describe(const std::optional<T> &value) {
    return value ? describe(*value) : std::string("empty");
}

class Checker {
public:
    // Names the group of checks (one tested unit) and the table row that follow.
    void group(std::string name) {
        _group = std::move(name);
        _row.clear();
    }
    void row(std::string name) { _row = std::move(name); }

    template <class Actual, class Expected>
    bool equal(const Actual &actual, const Expected &expected, std::string_view what,
               std::source_location where = std::source_location::current()) {
        bool same;
        if constexpr (std::integral<Actual> && std::integral<Expected> && !std::same_as<Actual, bool>) {
            same = std::cmp_equal(actual, expected);
        } else {
            same = actual == expected;
        }
        return record(same, what, where,
                      [&] { return describe(actual) + ", expected " + describe(expected); });
    }

    bool that(bool condition, std::string_view what,
              std::source_location where = std::source_location::current()) {
        return record(condition, what, where, [] { return std::string("false"); });
    }

    int passed() const { return _passed; }
    int failed() const { return _failed; }

private:
    template <class Details>
    bool record(bool ok, std::string_view what, const std::source_location &where, Details details) {
        if (ok) {
            ++_passed;
            return true;
        }
        ++_failed;
        std::printf("FAIL %s:%u [%s%s%s] %.*s: %s\n", fileName(where.file_name()), where.line(),
                    _group.c_str(), _row.empty() ? "" : " / ", _row.c_str(), static_cast<int>(what.size()),
                    what.data(), details().c_str());
        std::fflush(stdout);
        return false;
    }
    static const char *fileName(const char *path);

    std::string _group;
    std::string _row;
    int _passed = 0;
    int _failed = 0;
};

} // namespace quorvel::test
