#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "host/data_protector.h"

namespace quorvel {

// The login session kept on disk sealed by a DataProtector. The file holds exactly the sealed bytes.
// Each operation opens and closes the file; nothing is kept in memory between calls.
class ProtectedSessionFile {
public:
    // System error codes reported when the file itself cannot be written or read.
    static constexpr std::uint32_t writeFault = 29; // ERROR_WRITE_FAULT
    static constexpr std::uint32_t readFault = 30;  // ERROR_READ_FAULT

    struct WriteResult {
        bool ok = false;
        std::uint32_t errorCode = 0;
    };
    struct ReadResult {
        bool ok = false;
        std::optional<std::string> value; // none when no session is stored
        std::uint32_t errorCode = 0;
    };
    struct ClearResult {
        bool ok = false;
        QString errorMessage;
    };

    // "Vantiro/session.dat" in the local data folder (see localDataDir).
    static QString defaultPath();

    ProtectedSessionFile(DataProtector &protector, QString path);

    const QString &path() const { return _path; }

    // Seals `value` and replaces the file with it (see replaceFile): a failed write keeps the previous
    // session, a link at the path is replaced rather than written through, and the file is readable
    // by its owner only.
    WriteResult write(const std::string &value) const;
    ReadResult read() const;
    // Deletes the file; a file that does not exist counts as deleted.
    ClearResult clear() const;

private:
    DataProtector &_protector;
    QString _path;
};

} // namespace quorvel
