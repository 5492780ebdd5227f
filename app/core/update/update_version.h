#pragma once

#include <QString>

#include <compare>
#include <cstdint>

namespace quorvel {

// A release version: three decimal numbers joined by "." without leading zeros ("0" itself is
// allowed), compared numerically part by part, so 1.5.10 is newer than 1.5.2.
struct UpdateVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;

    // True when `text` is exactly a version in that form.
    static bool matches(const QString &text);
    // Throws WindowsUpdateException("invalid_version") unless `text` matches (or a part does not
    // fit in 64 bits).
    static UpdateVersion parse(const QString &text);

    // Negative, zero or positive as this version is older than, equal to or newer than `other`.
    int compareTo(const UpdateVersion &other) const;

    auto operator<=>(const UpdateVersion &other) const = default;
};

} // namespace quorvel
