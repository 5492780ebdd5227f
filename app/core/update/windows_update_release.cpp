/*
 * Looks a note up by language and falls back to English, without adding an entry for a missing
 * key.
 */
#include "core/update/windows_update_release.h"

namespace quorvel {

QString WindowsUpdateRelease::noteFor(const QString &languageSubtag) const {
    const QString language = languageSubtag == QLatin1String("tl") ? QStringLiteral("fil") : languageSubtag;
    if (const auto it = notes.constFind(language); it != notes.constEnd())
        return *it;
    return notes.value(QStringLiteral("en"));
}

} // namespace quorvel
