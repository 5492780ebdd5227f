#pragma once

#include "data/models/login_session.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

namespace quorvel {

class BinaryMessenger;
class MethodChannel;

// Raised when the plain session file exists but cannot be deleted.
class SessionFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by SecureSessionStore::write when the host has no protected storage
// to offer on this computer (a Linux desktop without a Secret Service, a
// keyring prompt the member refused). Nothing was stored, and the plain file
// is gone; the session can still be used for this run.
class ProtectedStorageUnavailable : public std::runtime_error {
public:
    ProtectedStorageUnavailable() : std::runtime_error("no protected storage on this computer") {}
};

// The older plain-text session file. The client only reads it (to carry a
// session over into protected storage) and deletes it; it never writes it.
//
// A value type holding only the path, so a running operation keeps its own
// copy and never depends on the object that started it.
class FileSessionStore {
public:
    explicit FileSessionStore(QString path = defaultPath());

    // LOCALAPPDATA when it is set; otherwise the temporary directory on
    // Windows and the per-user data directory elsewhere (the temporary
    // directory is shared between users there); then "Vantiro/session.json".
    static QString defaultPath();

    const QString &path() const { return _path; }

    // The stored session, or nothing. A file that cannot be read or decoded
    // is deleted and counts as nothing; never fails. Only a file counts: a
    // folder (or anything else that is not a file) at the path is left alone.
    QCoro::Task<std::optional<LoginSession>> read() const;
    // Deletes the file if there is one; throws SessionFileError when that fails.
    QCoro::Task<void> clear() const;

private:
    QString _path;
};

// The login session in the host's protected storage, reached through the
// secure-session channel, with a one-time carry-over of the plain file.
class SecureSessionStore {
public:
    // The messenger must outlive every operation of this store.
    explicit SecureSessionStore(BinaryMessenger *messenger, FileSessionStore fileStore = FileSessionStore());
    ~SecureSessionStore();

    SecureSessionStore(const SecureSessionStore &) = delete;
    SecureSessionStore &operator=(const SecureSessionStore &) = delete;

    // The stored session, or nothing. Every failure (channel error, missing
    // handler, malformed text or record, failed carry-over) clears both
    // stores and yields nothing; never fails.
    QCoro::Task<std::optional<LoginSession>> read() const;
    // Stores the session in protected storage, then deletes the plain file.
    // The channel's error, or a failure to delete the plain file, propagates;
    // when the host has no protected storage at all, ProtectedStorageUnavailable
    // does (after the plain file has been deleted all the same).
    QCoro::Task<void> write(LoginSession session) const;
    // Clears protected storage (its error is ignored), then deletes the plain
    // file; only the latter's failure propagates.
    QCoro::Task<void> clear() const;

    const FileSessionStore &fileStore() const { return _fileStore; }

private:
    // Operations keep the channel alive through their own reference, so the
    // store may be destroyed while one of them waits for the host.
    std::shared_ptr<const MethodChannel> _channel;
    FileSessionStore _fileStore;
};

} // namespace quorvel
