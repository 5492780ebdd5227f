#include "data/storage/session_store.h"

#include "engine/channel_names.h"
#include "engine/local_data_dir.h"
#include "engine/method_channel.h"
#include "engine/platform_exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace quorvel {

namespace {

// A stored session: a JSON object in its LoginSession form. Throws on text
// that is not JSON (ill-formed UTF-8 and runaway nesting included), on a
// value that is not an object and on a record that cannot be read.
LoginSession sessionFromText(std::string_view text) {
    const Json value = parseJson(text);
    if (!value.is_object())
        throw FormatError("stored session is not a JSON object");
    return LoginSession::fromJson(value);
}

// Only a file is the stored plain session: a regular file, a link to one, or a link that leads
// nowhere (deleted like a broken file). Anything else found at the path, a folder above all, is
// not ours: it is neither read nor deleted, and it does not stand in the way of signing in or out.
bool fileIsPresent(const QString &path) {
    const QFileInfo info(path);
    return info.isFile() || (info.isSymLink() && !info.exists());
}

QCoro::Task<void> clearBoth(std::shared_ptr<const MethodChannel> channel, FileSessionStore fileStore) {
    try {
        co_await channel->invokeMethod("clear");
    } catch (...) {
        // The protected store may be missing or unable to delete; the plain
        // file is deleted regardless and the session counts as gone.
    }
    co_await fileStore.clear();
}

// The host's answer to "write" when it has no protected storage to offer: "secure_write_failed"
// with the system error code ERROR_SERVICE_NOT_ACTIVE (the Secret Service cannot be reached).
bool meansNoProtectedStorage(const PlatformException &error) {
    constexpr std::int64_t serviceNotActive = 1062;
    const auto *code = error.details().getIf<std::int64_t>();
    return error.code() == "secure_write_failed" && code != nullptr && *code == serviceNotActive;
}

QCoro::Task<void> writeBoth(std::shared_ptr<const MethodChannel> channel, FileSessionStore fileStore,
                            LoginSession session) {
    EncodableMap arguments;
    arguments.emplace("value", EncodableValue(session.toJson().dump()));
    bool unavailable = false;
    try {
        co_await channel->invokeMethod("write", EncodableValue(std::move(arguments)));
    } catch (const PlatformException &error) {
        if (!meansNoProtectedStorage(error))
            throw;
        unavailable = true;
    }
    // No plain copy is left in either case: nothing of this session stays on disk unprotected.
    co_await fileStore.clear();
    if (unavailable)
        throw ProtectedStorageUnavailable();
}

QCoro::Task<std::optional<LoginSession>> readProtected(std::shared_ptr<const MethodChannel> channel,
                                                       FileSessionStore fileStore) {
    bool failed = false;
    try {
        const EncodableValue stored = co_await channel->invokeMethod("read");
        if (const std::string *text = stored.getIf<std::string>(); text != nullptr && !text->empty())
            co_return sessionFromText(*text);
        if (!stored.isNull() && !stored.is<std::string>())
            throw FormatError(std::string("secure session read returned ") + kindName(stored.kind()));
        // Nothing in protected storage: carry a plain-file session over once.
        std::optional<LoginSession> legacy = co_await fileStore.read();
        if (legacy)
            co_await writeBoth(channel, fileStore, *legacy);
        co_return legacy;
    } catch (...) {
        failed = true;
    }
    if (failed) {
        // A broken stored session is deleted rather than retried at every start.
        try {
            co_await clearBoth(channel, fileStore);
        } catch (...) {
        }
    }
    co_return std::nullopt;
}

} // namespace

FileSessionStore::FileSessionStore(QString path) : _path(std::move(path)) {}

QString FileSessionStore::defaultPath() {
    return QDir(localDataDir()).filePath(QStringLiteral("Vantiro/session.json"));
}

QCoro::Task<std::optional<LoginSession>> FileSessionStore::read() const {
    // Copied first: the coroutine must not depend on this object.
    const QString path = _path;
    if (!fileIsPresent(path))
        co_return std::nullopt;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw SessionFileError("plain session file cannot be opened");
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw SessionFileError("plain session file cannot be read");
        co_return sessionFromText(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (...) {
    }
    // Unreadable or malformed: delete it so it is not tried again.
    QFile::remove(path);
    co_return std::nullopt;
}

QCoro::Task<void> FileSessionStore::clear() const {
    const QString path = _path;
    if (fileIsPresent(path) && !QFile::remove(path))
        throw SessionFileError("plain session file cannot be deleted");
    co_return;
}

SecureSessionStore::SecureSessionStore(BinaryMessenger *messenger, FileSessionStore fileStore)
    : _channel(std::make_shared<const MethodChannel>(messenger, secureSessionChannelName)),
      _fileStore(std::move(fileStore)) {}

SecureSessionStore::~SecureSessionStore() = default;

QCoro::Task<std::optional<LoginSession>> SecureSessionStore::read() const {
    return readProtected(_channel, _fileStore);
}

QCoro::Task<void> SecureSessionStore::write(LoginSession session) const {
    return writeBoth(_channel, _fileStore, std::move(session));
}

QCoro::Task<void> SecureSessionStore::clear() const {
    return clearBoth(_channel, _fileStore);
}

} // namespace quorvel
