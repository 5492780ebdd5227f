#include "engine/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorvel {

namespace {

bool failed(QString *error, const QString &reason) {
    if (error != nullptr)
        *error = reason;
    return false;
}

} // namespace

bool replaceFile(const QString &path, const QByteArray &content, FileAccess access, QString *error) {
    const QFileInfo info(path);
    // A folder that cannot be created shows up as a file that cannot be opened.
    QDir().mkpath(info.absolutePath());
    // QSaveFile writes through a link to the file it leads to; the link goes first, so the new
    // content lands at the path itself.
    if (info.isSymLink() && !QFile::remove(path))
        return failed(error, QStringLiteral("cannot remove the link at ") + path);
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count: with a buffer, the flush
    // at commit() can lose bytes and still report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(error, file.errorString());
    // Set on the new file before anything is in it; the rename keeps it.
    if (access == FileAccess::ownerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return failed(error, file.errorString());
    }
    if (file.write(content) != content.size() || !file.commit())
        return failed(error, file.errorString());
    return true;
}

} // namespace quorvel
