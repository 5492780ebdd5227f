#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quorvel {

// The high-water mark of the self-update: the newest publication time and the highest build of
// the manifests this installation has accepted. A manifest below either is a replay of an older
// one and is refused. Kept as a small JSON file in the per-user data folder:
//   {"publishedAtUtc":"2026-12-10T08:30:00Z","buildNumber":18}
struct UpdateMark {
    QDateTime publishedAtUtc; // UTC
    qint64 buildNumber = 0;

    // <per-user data folder>/quorvel/update-mark.json
    static QString defaultPath();
    // The mark at `path`; nothing when the file is missing, unreadable or not a mark (so a damaged
    // file counts as no mark yet rather than stopping every update).
    static std::optional<UpdateMark> load(const QString &path);
    // Replaces the file as a whole (written beside it, then renamed over it); false on failure.
    bool save(const QString &path) const;

    // This mark raised to also cover a manifest published at `published` offering `build`.
    UpdateMark raisedTo(const QDateTime &published, qint64 build) const;
};

} // namespace quorvel
