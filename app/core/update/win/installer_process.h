#pragma once
// Starting the downloaded installer on Windows: plain Win32 and the standard library, so this part
// builds and is tested without Qt.

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::win {

// One argument quoted so that the Windows command-line rules (CommandLineToArgvW and the C run-time)
// read it back unchanged: as it is when it holds no blank, tab, line break or quote and is not
// empty; otherwise in quotes, with the backslashes before a quote (and before the closing quote)
// doubled and each quote escaped.
std::wstring quoteArgument(std::wstring_view argument);

// The full command line for `program` and `arguments`: the program path always in quotes (it is
// read by other rules than the arguments, and a path cannot hold a quote), then each argument
// quoted as above, separated by one blank. Empty when the program path is empty or holds a quote,
// or when any part holds a NUL character: such a line could not name what was meant.
std::wstring commandLineFor(std::wstring_view program, const std::vector<std::wstring> &arguments);

// Starts `program` (a full path) as a new process with `arguments`, directly through CreateProcess
// and never through the shell, in `workingDirectory`, without handing it any of this process's
// handles, and without waiting for it. Gives 0 when the process was started, else the Windows error
// code. A program that asks for administrator rights gives ERROR_ELEVATION_REQUIRED: it is not
// started another way, since the installer is meant to run with the member's own rights.
unsigned long startDetached(const std::wstring &program, const std::vector<std::wstring> &arguments,
                            const std::wstring &workingDirectory);

} // namespace quorvel::win
