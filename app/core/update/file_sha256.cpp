#include "core/update/file_sha256.h"

#include <QByteArray>
#include <QFile>

#include <QCoro/QCoroTimer>

#include <openssl/evp.h>

#include <chrono>
#include <memory>

namespace quorvel {

namespace {

constexpr int blocksPerTurn = 8;

// One digest over one open file, fed block by block.
class FileHasher {
public:
    explicit FileHasher(const QString &path) : _file(path), _context(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        _buffer.resize(FileSha256::blockSize);
        _ok = _context && EVP_DigestInit_ex(_context.get(), EVP_sha256(), nullptr) == 1 &&
              _file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Hashes up to `blocks` more blocks; false once the file is done or has failed.
    bool step(int blocks) {
        for (int i = 0; i < blocks && _ok; ++i) {
            const qint64 read = _file.read(_buffer.data(), _buffer.size());
            if (read < 0) {
                _ok = false;
            } else if (read == 0) {
                return false;
            } else if (EVP_DigestUpdate(_context.get(), _buffer.constData(), std::size_t(read)) != 1) {
                _ok = false;
            }
        }
        return _ok;
    }

    std::optional<QString> result() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!_ok || EVP_DigestFinal_ex(_context.get(), digest, &length) != 1)
            return std::nullopt;
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex().toUpper());
    }

private:
    QFile _file;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context;
    QByteArray _buffer;
    bool _ok = false;
};

} // namespace

std::optional<QString> FileSha256::hexOf(const QString &path) {
    FileHasher hasher(path);
    while (hasher.step(blocksPerTurn)) {
    }
    return hasher.result();
}

QCoro::Task<std::optional<QString>> FileSha256::hexOfAsync(QString path) {
    FileHasher hasher(path);
    while (hasher.step(blocksPerTurn))
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return hasher.result();
}

} // namespace quorvel
