/*
 * Streams a device through an OpenSSL digest context. DeviceHasher holds the context, the block
 * buffer and a success flag; callers repeat step until it returns false, then ask result once,
 * which tells a finished device from a failed one. The blocking and the coroutine versions share
 * this loop and differ in the pause between steps.
 */
#include "core/update/file_sha256.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>

#include <QCoro/QCoroTimer>

#include "core/update/openssl_digest.h"

#include <chrono>
#include <memory>

namespace quorvel {

namespace {

// With blocks of 1 MiB, one turn hashes at most 8 MiB before the event loop runs again.
constexpr int blocksPerTurn = 8;

// One digest over one device open for reading, fed block by block from its current position.
class DeviceHasher {
public:
    explicit DeviceHasher(QIODevice &device)
        : _openssl(opensslDigest()), _device(device),
          _context(_openssl ? _openssl->newContext() : nullptr, _openssl ? _openssl->freeContext : nullptr) {
        _buffer.resize(FileSha256::blockSize);
        // Without libcrypto the context is null and the test stops there, so _openssl is not
        // dereferenced; step then returns false at once and result gives nothing.
        _ok = _context && _openssl->init(_context.get(), _openssl->sha256(), nullptr) == 1 &&
              _device.isReadable();
    }

    // Hashes up to `blocks` more blocks; false once the device is done or has failed. A device
    // closed between two steps has failed.
    bool step(int blocks) {
        for (int i = 0; i < blocks && _ok; ++i) {
            if (!_device.isReadable()) {
                _ok = false;
                break;
            }
            const qint64 read = _device.read(_buffer.data(), _buffer.size());
            if (read < 0) {
                _ok = false;
            } else if (read == 0) {
                // The end of the data stops the loop but leaves _ok set, which is how result knows
                // that the digest is complete.
                return false;
            } else if (_openssl->update(_context.get(), _buffer.constData(), std::size_t(read)) != 1) {
                _ok = false;
            }
        }
        return _ok;
    }

    std::optional<QString> result() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!_ok || _openssl->final(_context.get(), digest, &length) != 1)
            return std::nullopt;
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex().toUpper());
    }

private:
    const OpensslDigest *_openssl;
    QIODevice &_device;
    // Declared after _openssl because its initialiser reads that field. The deleter may be null,
    // since unique_ptr does not call it for a null context.
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX *)> _context;
    QByteArray _buffer;
    bool _ok = false;
};

} // namespace

std::optional<QString> FileSha256::hexOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    DeviceHasher hasher(file);
    while (hasher.step(blocksPerTurn)) {
    }
    return hasher.result();
}

QCoro::Task<std::optional<QString>> FileSha256::hexOfAsync(QString path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        co_return std::nullopt;
    // Awaited here rather than returned as a task, so `file` lives in this coroutine's frame until
    // the hashing ends.
    co_return co_await hexOfAsync(file);
}

QCoro::Task<std::optional<QString>> FileSha256::hexOfAsync(QIODevice &device) {
    DeviceHasher hasher(device);
    while (hasher.step(blocksPerTurn))
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return hasher.result();
}

} // namespace quorvel
