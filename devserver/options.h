#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::devserver {

struct Options {
    int port = 8787;                     // 0 picks a free port (printed at start)
    std::optional<std::string> fixedOtp; // every code sent is this one (tests)
    bool testControls = false;           // serve /__test/...
    std::string updateVersion = "1.6.0";
    std::int64_t updateBuild = 18;
    std::size_t installerBytes = 2 * 1024 * 1024;
    bool quietRequests = false; // no line per request on the console
};

struct ParsedOptions {
    Options options;
    bool showHelp = false;
    std::string error; // non-empty: the command line was wrong
};

ParsedOptions parseOptions(const std::vector<std::string> &args);
std::string usageText();

} // namespace quorvel::devserver
