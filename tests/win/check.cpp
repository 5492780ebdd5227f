/*
 * Turns compared values into quoted, escaped text for failure messages; the list forms call the
 * string forms for each element, and those share one escaping routine.
 */
#include "check.h"

#include <cstring>

namespace quorvel::test {

namespace {

// Printable ASCII as it is; anything else as \xNN (a byte) or \uNNNN (a UTF-16 unit).
void appendEscaped(std::string &out, unsigned long code, const char *format) {
    // Escaping the backslash keeps the output unambiguous: a literal \x41 in the text prints as
    // \\x41, unlike an escaped byte.
    if (code == '"' || code == '\\') {
        out += '\\';
        out += static_cast<char>(code);
    } else if (code >= 0x20 && code < 0x7f) {
        out += static_cast<char>(code);
    } else {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, format, code);
        out += buffer;
    }
}

} // namespace

// Byte by byte, so broken UTF-8 is visible as such.
std::string describe(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Without the cast to unsigned char, a negative char such as byte 0xE9 would widen to a
        // huge number and print more than two digits.
        appendEscaped(out, static_cast<unsigned char>(c), "\\x%02lx");
    }
    return out + "\"";
}

std::string describe(std::wstring_view text) {
    std::string out = "L\"";
    for (const wchar_t c : text) {
        appendEscaped(out, static_cast<unsigned long>(c), "\\u%04lx");
    }
    return out + "\"";
}

std::string describe(const std::vector<std::string> &list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        out += (i == 0 ? "" : ", ") + describe(list[i]);
    }
    return out + "]";
}

std::string describe(const std::vector<std::wstring> &list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        out += (i == 0 ? "" : ", ") + describe(list[i]);
    }
    return out + "]";
}

const char *Checker::fileName(const char *path) {
    const char *slash = std::strrchr(path, '/');
    const char *backslash = std::strrchr(path, '\\');
    // A path may mix both separators and the later one wins: a\b/c.cpp gives c.cpp.
    const char *last = slash > backslash ? slash : backslash;
    return last == nullptr ? path : last + 1;
}

} // namespace quorvel::test
