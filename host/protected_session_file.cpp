/*
 * Stores one session string on disk, passing it through the protector on the way in and out.
 * Protector failures keep their own error codes, while failures of the file itself get the codes
 * declared in the class or the system's. Reading separates three outcomes: a value, a success
 * without a value when nothing is stored, and an error.
 */
#include "host/protected_session_file.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/file_replace.h"
#include "engine/local_data_dir.h"

namespace quorvel {

QString ProtectedSessionFile::defaultPath() {
    return QDir(localDataDir()).filePath(QStringLiteral("Vantiro/session.dat"));
}

ProtectedSessionFile::ProtectedSessionFile(DataProtector &protector, QString path)
    : _protector(protector), _path(std::move(path)) {}

ProtectedSessionFile::WriteResult ProtectedSessionFile::write(const std::string &value) const {
    // Sealing comes first, so when the protector fails the existing file has not been touched.
    const ProtectResult sealed = _protector.protect(ByteBuffer(value.begin(), value.end()));
    if (!sealed.ok) {
        return {false, sealed.errorCode};
    }
    // Sealed as it is, the session is still the member's alone to read.
    const QByteArray content(reinterpret_cast<const char *>(sealed.bytes.data()),
                             static_cast<qsizetype>(sealed.bytes.size()));
    if (!replaceFile(_path, content, FileAccess::ownerOnly)) {
        return {false, writeFault};
    }
    return {true, 0};
}

ProtectedSessionFile::ReadResult ProtectedSessionFile::read() const {
    std::error_code error;
    const auto status = std::filesystem::status(std::filesystem::path(_path.toStdU16String()), error);
    // Tested before the error code, which may be set for a missing file as well; the other order
    // could report a first start as a failure.
    if (status.type() == std::filesystem::file_type::not_found) {
        return {true, std::nullopt, 0};
    }
    if (error) {
        // The file may exist but cannot be looked at (for example a folder without access).
        return {false, std::nullopt, static_cast<std::uint32_t>(error.value())};
    }
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {false, std::nullopt, readFault};
    }
    const qint64 size = file.size();
    // An empty file means no stored session and is not handed to the protector, which would reject
    // it as damaged.
    if (size == 0) {
        return {true, std::nullopt, 0};
    }
    const QByteArray content = file.readAll();
    if (content.size() != size) {
        return {false, std::nullopt, readFault};
    }
    const ProtectResult plain = _protector.unprotect(ByteBuffer(content.begin(), content.end()));
    if (!plain.ok) {
        return {false, std::nullopt, plain.errorCode};
    }
    return {true, std::string(plain.bytes.begin(), plain.bytes.end()), 0};
}

ProtectedSessionFile::ClearResult ProtectedSessionFile::clear() const {
    QFile file(_path);
    // Removal also fails when there is no file, so the existence check decides whether that
    // failure matters.
    if (file.remove() || !QFileInfo::exists(_path)) {
        return {true, {}};
    }
    return {false, file.errorString()};
}

} // namespace quorvel
