#pragma once

#include <QByteArray>
#include <QString>

namespace quorvel {

// Who may read a file this program writes.
enum class FileAccess { usual, ownerOnly };

// Replaces the file at `path` with `content`, creating missing folders. The content goes to a new
// file beside the old one, which is then synced and renamed over it, so a write that fails (a full
// disk, a folder that takes no new files) leaves the old file as it was. A symbolic link at `path`
// is replaced itself and never written through: the file it leads to stays untouched. With
// `ownerOnly` the new file is readable and writable by its owner alone from the moment it exists.
// Returns false on any failure, with the reason in `error` when one is given.
bool replaceFile(const QString &path, const QByteArray &content, FileAccess access = FileAccess::usual,
                 QString *error = nullptr);

} // namespace quorvel
