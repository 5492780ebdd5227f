#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QIODevice;

namespace quorvel {

// The SHA-256 digest of a file's content as 64 upper-case hexadecimal digits, computed by streaming
// the file through OpenSSL (core/update/openssl_digest.h) in blocks (never the whole file in
// memory). Nothing when the file cannot be read to its end or libcrypto cannot be loaded.
class FileSha256 {
public:
    static constexpr qint64 blockSize = 1 << 20;

    // The whole file at once, blocking the caller.
    static std::optional<QString> hexOf(const QString &path);
    // The same on the event loop, giving it a turn after every few blocks so the window stays
    // responsive while a large installer is hashed.
    static QCoro::Task<std::optional<QString>> hexOfAsync(QString path);
    // The same over `device`, open for reading, from its current position to its end; nothing as
    // well once the device is closed between two turns. `device` must outlive the task.
    static QCoro::Task<std::optional<QString>> hexOfAsync(QIODevice &device);
};

} // namespace quorvel
