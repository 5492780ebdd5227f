#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUrl>

namespace quorvel {

// A newer build described by an accepted update manifest.
struct WindowsUpdateRelease {
    QString version;
    qint64 buildNumber = 0;
    QDateTime publishedAtUtc;     // when the manifest was published, in UTC
    QUrl url;                     // the installer
    QString sha256;               // 64 upper-case hexadecimal digits
    qint64 bytes = 0;             // the installer's size
    QMap<QString, QString> notes; // release notes by language subtag ("zh", "en", ...)

    // The note for a language subtag ("tl" counts as "fil"); the English note when that language
    // has none; the empty text when English has none either.
    QString noteFor(const QString &languageSubtag) const;

    bool operator==(const WindowsUpdateRelease &other) const = default;
};

} // namespace quorvel
