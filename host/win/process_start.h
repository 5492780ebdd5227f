#pragma once
// Process start-up on Windows: console attachment, COM apartment, command-line arguments.
// Plain Win32 and the standard library, so this part builds without Qt.

#include <string>
#include <vector>

namespace quorvel::win {

// Where the process's console came from.
enum class ConsoleSource { none, parent, created };

// Attaches to the console of the parent process. Without one, and only while a debugger is
// attached, opens a new console and points the standard streams at it. A parent's console keeps the
// streams the parent handed over, so "quorvel.exe > file" still writes to the file.
ConsoleSource attachConsole();

// Whether the standard streams are pointed at the console: only at a console this process made.
bool redirectsStandardStreams(ConsoleSource source);

// Initialises COM for the calling thread as a single-threaded apartment for the object's lifetime.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool _initialized = false;
};

// The process command line split by the Windows rules, without the program path, each argument
// converted from UTF-16 to UTF-8; an argument that is not valid UTF-16 becomes empty.
std::vector<std::string> commandLineArguments();

// The same for a given command line (its first argument is the program path and is dropped).
std::vector<std::string> argumentsFromCommandLine(const wchar_t *commandLine);

// Strict UTF-16 to UTF-8 conversion; empty when the text holds an unpaired surrogate.
std::string utf8FromWide(const wchar_t *text);

} // namespace quorvel::win
