/*
 * Checks, parses and orders three-part version numbers. Checking and parsing share one pattern,
 * but the check looks at the form alone, so a text it accepts can still make parse throw when a
 * part is too large.
 */
#include "core/update/update_version.h"

#include "core/update/windows_update_exception.h"

#include <QRegularExpression>

namespace quorvel {

namespace {

const QRegularExpression &versionPattern() {
    // Anchored on the whole text: a trailing line break does not slip through as it would with "$".
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"((0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*))")));
    return pattern;
}

} // namespace

bool UpdateVersion::matches(const QString &text) {
    return versionPattern().match(text).hasMatch();
}

UpdateVersion UpdateVersion::parse(const QString &text) {
    const QRegularExpressionMatch match = versionPattern().match(text);
    if (!match.hasMatch())
        throw WindowsUpdateException(update_codes::invalidVersion);
    UpdateVersion version;
    std::uint64_t *parts[] = {&version.major, &version.minor, &version.patch};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *parts[i] = match.captured(i + 1).toULongLong(&ok, 10);
        // The pattern sets no limit on the digits, so overflow shows up only here:
        // 18446744073709551616 is the smallest part that fails.
        if (!ok)
            throw WindowsUpdateException(update_codes::invalidVersion);
    }
    return version;
}

int UpdateVersion::compareTo(const UpdateVersion &other) const {
    // The defaulted comparison follows the order in which the members are declared, so major must
    // stay first and patch last.
    const auto order = *this <=> other;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace quorvel
