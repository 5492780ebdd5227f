#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::devserver {

// Milliseconds since the Unix epoch, the server's one unit of time.
using Millis = std::int64_t;

inline constexpr Millis seconds(std::int64_t s) {
    return s * 1000;
}
inline constexpr Millis minutes(std::int64_t m) {
    return m * 60'000;
}
inline constexpr Millis hours(std::int64_t h) {
    return h * 3'600'000;
}
inline constexpr Millis days(std::int64_t d) {
    return d * 86'400'000;
}

// "2025-03-01T08:30:00Z": whole seconds in UTC.
std::string formatIso(Millis at);

// Reads an ISO-8601 date-time such as "2025-03-01T08:30:00", "…00.123", "…00Z" or
// "…00+07:00". A zone designator makes it UTC-based; without one the text is local
// time of this machine (the client sends its own local time, and the devserver
// runs beside it). Nothing when the text does not parse.
std::optional<Millis> parseIso(std::string_view text);

} // namespace quorvel::devserver
