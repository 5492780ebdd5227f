/*
 * Turns the command line into an Options value, starting from the defaults and overwriting them
 * one argument at a time. Parsing stops at the first mistake and reports it in the error field,
 * which callers must check before using the options. If an option is repeated, the last one wins.
 */
#include "options.h"

#include <charconv>
#include <regex>

namespace quorvel::devserver {

namespace {

// Accepts a number only if it fills the whole text and lies within the limits, both included.
// "80x", " 80", "+80" and an empty text fail, and out is then left untouched.
bool parseNumber(const std::string &text, std::int64_t min, std::int64_t max, std::int64_t &out) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

} // namespace

// The defaults named here repeat those in Options and must be changed along with them; 2097152 is
// 2 * 1024 * 1024.
std::string usageText() {
    return "Usage: quorvel-devserver [options]\n"
           "  --port N              listen on 127.0.0.1:N (default 8787; 0 picks a free port)\n"
           "  --fixed-otp CODE      every e-mail code is CODE (six digits), for tests\n"
           "  --test-controls       serve the test controls under /__test/\n"
           "  --update-version V    version of the update offered at /downloads (default 1.6.0)\n"
           "  --update-build N      build number of that update (default 18)\n"
           "  --installer-size N    size in bytes of the generated installer (default 2097152)\n"
           "  --quiet               no line per request on the console\n"
           "  --help                this text\n";
}

ParsedOptions parseOptions(const std::vector<std::string> &args) {
    ParsedOptions parsed;
    Options &o = parsed.options;
    // Returns a copy of the result with the message set; options read before the mistake stay in
    // it.
    auto fail = [&](const std::string &message) {
        parsed.error = message;
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Takes the next argument as the value and moves the loop index past it, so it is not read
        // as an option. In "--port --quiet" the second word is therefore taken as the port and
        // refused.
        auto value = [&](std::string &out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        std::int64_t n = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later mistake still sets the error.
            parsed.showHelp = true;
        } else if (arg == "--port") {
            if (!value(v) || !parseNumber(v, 0, 65535, n))
                return fail("--port needs a number from 0 to 65535");
            o.port = static_cast<int>(n);
        } else if (arg == "--fixed-otp") {
            if (!value(v) || !std::regex_match(v, std::regex("^[0-9]{6}$")))
                return fail("--fixed-otp needs six digits");
            o.fixedOtp = v;
        } else if (arg == "--test-controls") {
            o.testControls = true;
        } else if (arg == "--update-version") {
            // Requires three parts without leading zeros: 1.10.0 passes, 1.06.0 and 1.6 do not.
            if (!value(v) ||
                !std::regex_match(v, std::regex(R"(^(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*)$)")))
                return fail("--update-version needs a version such as 1.6.0");
            o.updateVersion = v;
        } else if (arg == "--update-build") {
            if (!value(v) || !parseNumber(v, 1, 1'000'000'000, n))
                return fail("--update-build needs a positive number");
            o.updateBuild = n;
        } else if (arg == "--installer-size") {
            if (!value(v) || !parseNumber(v, 1, 256 * 1024 * 1024, n))
                return fail("--installer-size needs a size from 1 to 268435456 bytes");
            o.installerBytes = static_cast<std::size_t>(n);
        } else if (arg == "--quiet") {
            o.quietRequests = true;
        } else {
            return fail("unknown option: " + arg);
        }
    }
    return parsed;
}

} // namespace quorvel::devserver
