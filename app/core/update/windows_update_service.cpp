/*
 * Finds, fetches and starts a newer installer, with any broken rule thrown as a coded exception.
 * checkForUpdate() reads the manifest and its signature, parses what the signature covers and
 * returns a release if it is newer. downloadInstaller() writes that release to a partial file,
 * checks size and digest and returns the final path, which installAndRestart() checks again before
 * the launch. The coroutines can outlive the service, so they test a QPointer after awaits, and
 * _downloads holds weak references through which close() and the destructor delete unfinished
 * files.
 */
#include "core/update/windows_update_service.h"

#include "core/update/file_sha256.h"
#include "core/update/manifest_signature.h"
#include "core/update/update_mark.h"
#include "core/update/update_response.h"
#include "core/update/update_settings.h"
#include "core/update/update_version.h"
#include "core/update/windows_update_exception.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QUrlQuery>

#include <nlohmann/json.hpp>
#include <QCoro/QCoroTimer>

#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include "core/update/win/installer_process.h"
#include "core/update/win/private_folder.h"
#endif

namespace quorvel {

using Json = nlohmann::ordered_json;

namespace {

using Clock = std::chrono::steady_clock;

const QString manifestPath = QStringLiteral("/downloads/windows-update.json");
const QString signatureSuffix = QStringLiteral(".sig");
const QString installerPrefix = QStringLiteral("quorvel-windows-x64-");
const QString partialSuffix = QStringLiteral(".partial");
constexpr qsizetype maxNoteLength = 600;

// Because it does not return, a call can end a switch case or a branch without a break or return.
[[noreturn]] void fail(const char *code) {
    throw WindowsUpdateException(QString::fromLatin1(code));
}

std::filesystem::path fsPath(const QString &path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    // The same byte encoding that QFile uses, so both interfaces name the same file.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

enum class PathKind { missing, regularFile, other };

// What is at `path` itself, without following a symbolic link.
PathKind pathKind(const QString &path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(fsPath(path), error);
    // Tested before the error, since a missing file may set that as well. Any other error gives
    // other, so a path that cannot be examined is refused and not taken for free.
    if (status.type() == std::filesystem::file_type::not_found)
        return PathKind::missing;
    if (error)
        return PathKind::other;
    return status.type() == std::filesystem::file_type::regular ? PathKind::regularFile : PathKind::other;
}

// The last segment of a URL's path ("quorvel-windows-x64-1.6.0.exe").
QString lastSegment(const QUrl &url) {
    const QString path = url.path(QUrl::FullyDecoded);
    // Without a slash lastIndexOf() gives -1, and the whole path is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isStrictUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding is run for its error flag. Being stateless, the decoder also reports a sequence cut
    // off at the end, such as a lone C3 byte.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool isAllowedHost(const QStringList &allowed, const QUrl &uri) {
    // The constructor has lower-cased the list, so an exact comparison is enough here.
    return allowed.contains(uri.host().toLower());
}

// No port in the URL; 443 written out is the scheme's default and counts as none.
bool hasNoPort(const QUrl &uri) {
    return uri.port() == -1 || uri.port() == 443;
}

bool hasNoUserInfo(const QUrl &uri) {
    // A bare @ before the host leaves the user info empty, so the authority is searched for the
    // sign too.
    return uri.userInfo().isEmpty() && !uri.authority(QUrl::FullyEncoded).contains(QLatin1Char('@'));
}

// A JSON integer as a signed 64-bit number; nothing for any other value or one beyond 64 bits.
std::optional<qint64> integerOf(const Json &value) {
    // The parser stores a non-negative integer as unsigned and a negative one as signed.
    // 9223372036854775807 still fits, one more gives nothing, and 1.0 is a floating-point value
    // and gives nothing either.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

QString textOf(const Json &value) {
    // get_ref() throws a JSON exception for a value that is no string, so callers test with
    // isText() first.
    return QString::fromStdString(value.get_ref<const std::string &>());
}

const Json *member(const Json &object, const char *key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool isText(const Json *value) {
    return value && value->is_string();
}

bool isObject(const Json *value) {
    return value && value->is_object();
}

// An ISO-8601 date-time in UTC; invalid when the text is none.
QDateTime isoDateTimeOf(const QString &text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        time = QDateTime::fromString(text, Qt::ISODate);
    // A time with an offset is converted: 12:00:00+02:00 becomes 10:00:00.
    return time.isValid() ? time.toUTC() : QDateTime();
}

// How long may still be waited: `limit`, or less when the deadline comes first. A deadline that
// has passed is a time-out.
std::chrono::milliseconds waitLimit(std::chrono::milliseconds limit, Clock::time_point deadline) {
    // With a limit of 10 s and 3 s left the answer is 3 s. The cast drops fractions, so less than
    // a whole millisecond already counts as passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        throw UpdateTransportError(UpdateTransportError::Kind::timedOut);
    return std::min(limit, left);
}

// For the clean-up, which must not create the folder: a missing one gives false. The entry itself
// is examined, so a link to a folder gives false too.
bool isPrivateFolder(const QString &folder) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
#else
    std::error_code error;
    return std::filesystem::symlink_status(fsPath(folder), error).type() ==
           std::filesystem::file_type::directory;
#endif
}

} // namespace

// The partial download: created only where nothing is (so a planted link or folder is never
// written through), and deleted again unless the caller keeps it. The service shares it with the
// download, so that closing the service deletes it at once, whatever the download is waiting for:
// the network, or the next turn of the digest. The application may end without another turn.
class WindowsUpdateService::PartialFile {
public:
    explicit PartialFile(const QString &path) : _file(path) {}
    ~PartialFile() { discard(); }
    PartialFile(const PartialFile &) = delete;
    PartialFile &operator=(const PartialFile &) = delete;

    void open() {
        // NewOnly makes the open fail when the name has been taken since the caller looked.
        // Without buffering, a full disk shows in the write that meets it.
        if (_cancelled || !_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            fail(update_codes::downloadFailed);
        // Set after the open has succeeded, so discard() does not delete a file that this object
        // did not make.
        _created = true;
    }

    void append(const QByteArray &bytes) {
        // A short write counts as a failure, because the file would have a hole in its content.
        if (_cancelled || _file.write(bytes) != bytes.size())
            fail(update_codes::downloadFailed);
    }

    void finish() {
        if (_cancelled)
            fail(update_codes::downloadFailed);
        // The result is kept from before close(), which resets the error state; the test below
        // covers a failure of either step.
        const bool flushed = _file.flush();
        _file.close();
        if (!flushed || _file.error() != QFileDevice::NoError)
            fail(update_codes::downloadFailed);
    }

    // The finished file opened again for its digest. The handle stays here, so that a cancel can
    // close it before deleting the file (Windows deletes no file that is still open).
    QIODevice &openForReading() {
        if (_cancelled || !_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            fail(update_codes::downloadFailed);
        return _file;
    }

    // After the digest: closed, so that it can be renamed.
    void closeReading() {
        // A cancel during the digest has closed the file already.
        if (_file.isOpen())
            _file.close();
    }

    // The file has been renamed into place: nothing left to delete.
    void release() { _kept = true; }

    // Stops the download: the file is closed and deleted now, and every later step fails.
    void cancel() {
        // The flag stays set, so a download resumed later fails at its next step and does not open
        // the file anew.
        _cancelled = true;
        discard();
    }
    bool cancelled() const { return _cancelled; }

    // May run several times for one file: from cancel(), from the handlers in downloadInstaller()
    // and from the destructor. Clearing _created makes the later calls do nothing, so they cannot
    // delete a newer file of the same name. The file is closed before it is removed.
    void discard() {
        if (_file.isOpen())
            _file.close();
        if (_created && !_kept && pathKind(_file.fileName()) == PathKind::regularFile)
            QFile::remove(_file.fileName());
        _created = false;
    }

private:
    QFile _file;
    bool _created = false;
    bool _kept = false;
    bool _cancelled = false;
};

namespace {

// Puts the verified file in place of the final name. A symbolic link or folder planted there is
// refused rather than replaced or followed.
void moveIntoPlace(const QString &partial, const QString &final) {
    const PathKind existing = pathKind(final);
    if (existing == PathKind::other)
        fail(update_codes::downloadFailed);
#ifdef Q_OS_WIN
    // QFile::rename() does not overwrite, so the earlier file has to go first.
    if (existing == PathKind::regularFile && !QFile::remove(final))
        fail(update_codes::downloadFailed);
    if (!QFile::rename(partial, final))
        fail(update_codes::downloadFailed);
#else
    // rename() replaces an earlier file in one step, so the old complete file stays until the new
    // verified one takes its place.
    std::error_code error;
    std::filesystem::rename(fsPath(partial), fsPath(final), error);
    if (error)
        fail(update_codes::downloadFailed);
#endif
}

} // namespace

const QString WindowsUpdateService::folderName = QStringLiteral("quorvel-update");

// The allowance plus the time the size takes at the slowest accepted rate, rounded up: 1500 bytes
// at 1000 per second add 1500 ms, and 1 byte at 3 per second adds 334 ms. A rate below 1 counts as
// 1, which avoids a division by zero. Clamping the size keeps a negative or huge value from giving
// a negative or overflowing time.
std::chrono::milliseconds WindowsUpdateTimeouts::installerTotal(qint64 bytes) const {
    const qint64 rate = std::max<qint64>(installerMinBytesPerSecond, 1);
    const qint64 size = std::clamp<qint64>(bytes, 0, WindowsUpdateService::maxInstallerBytes);
    return installerAllowance + std::chrono::milliseconds((size * 1000 + rate - 1) / rate);
}

WindowsUpdateService::WindowsUpdateService(QUrl manifestUri, QStringList allowedUpdateHosts,
                                           std::unique_ptr<UpdateHttpClient> httpClient, QObject *parent)
    : WindowsUpdateService(std::move(manifestUri), std::move(allowedUpdateHosts), UpdateTrust{},
                           std::move(httpClient), parent) {}

WindowsUpdateService::WindowsUpdateService(QUrl manifestUri, QStringList allowedUpdateHosts,
                                           UpdateTrust trust, std::unique_ptr<UpdateHttpClient> httpClient,
                                           QObject *parent)
    : QObject(parent), _manifestUri(std::move(manifestUri)), _trust(std::move(trust)),
      _httpClient(httpClient ? std::move(httpClient) : std::make_unique<UpdateHttpClient>()) {
    // Lower case here is what isAllowedHost() relies on.
    for (const QString &host : allowedUpdateHosts)
        _allowedUpdateHosts.append(host.toLower());
}

WindowsUpdateService::~WindowsUpdateService() {
    // A waiting download holds its partial file by itself, so the file would not go away with the
    // service.
    _cancelDownloads();
}

std::unique_ptr<WindowsUpdateService> WindowsUpdateService::fromBuildSettings() {
    UpdateSettings settings = UpdateSettings::fromBuild();
    return std::make_unique<WindowsUpdateService>(settings.manifestUri, settings.allowedUpdateHosts,
                                                  settings.trust,
                                                  std::make_unique<UpdateHttpClient>(settings.route));
}

QStringList WindowsUpdateService::installerArguments() {
    return {QStringLiteral("/VERYSILENT"), QStringLiteral("/SUPPRESSMSGBOXES"), QStringLiteral("/NORESTART"),
            QStringLiteral("/CLOSEAPPLICATIONS"), QStringLiteral("/AUTOUPDATE=1")};
}

void WindowsUpdateService::setTemporaryDirectoryProvider(TemporaryDirectoryProvider provider) {
    _temporaryDirectory = std::move(provider);
}

void WindowsUpdateService::setInstallerLauncher(InstallerLauncher launcher) {
    _launchInstaller = std::move(launcher);
}

void WindowsUpdateService::setProcessExit(ProcessExit exit) {
    _exitProcess = std::move(exit);
}

void WindowsUpdateService::close() {
    // Files come first, so a download woken by the closing client finds itself cancelled.
    _cancelDownloads();
    _httpClient->close();
}

void WindowsUpdateService::_cancelDownloads() {
    // The list is emptied before the loop, so a nested call finds nothing to do. References to
    // finished downloads have expired and are skipped.
    for (const std::weak_ptr<PartialFile> &download : std::exchange(_downloads, {})) {
        if (const std::shared_ptr<PartialFile> partial = download.lock())
            partial->cancel();
    }
}

QString WindowsUpdateService::_defaultTempDirectory() {
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
#endif
}

bool WindowsUpdateService::_defaultInstallerLauncher(const QString &program, const QStringList &arguments) {
    const QString folder = QFileInfo(program).absolutePath();
#ifdef Q_OS_WIN
    // CreateProcess itself, without handing over any handle and with no second try through the shell:
    // an installer that asks for administrator rights is not started (the start fails).
    std::vector<std::wstring> wideArguments;
    for (const QString &argument : arguments)
        wideArguments.push_back(argument.toStdWString());
    return win::startDetached(QDir::toNativeSeparators(program).toStdWString(), wideArguments,
                              QDir::toNativeSeparators(folder).toStdWString()) == 0;
#else
    return QProcess::startDetached(program, arguments, folder);
#endif
}

// --- URL rules ---------------------------------------------------------------

void WindowsUpdateService::_validateManifestUri(const QUrl &uri) const {
    // The path must match exactly; one more segment or a trailing slash is refused.
    const bool valid = uri.isValid() && uri.scheme() == QLatin1String("https") &&
                       isAllowedHost(_allowedUpdateHosts, uri) && hasNoPort(uri) && hasNoUserInfo(uri) &&
                       !uri.hasQuery() && !uri.hasFragment() && uri.path(QUrl::FullyEncoded) == manifestPath;
    if (!valid)
        fail(update_codes::invalidManifestUrl);
}

void WindowsUpdateService::_validateInstallerUri(const QUrl &uri, const QString &version,
                                                 qint64 buildNumber) const {
    // Version 1.6.0 must lie at /downloads/quorvel-windows-x64-1.6.0.exe, and with build 42 the
    // query must be build=42. This ties the file name to the version and build that were
    // announced.
    const QString path = QStringLiteral("/downloads/") + installerPrefix + version + QStringLiteral(".exe");
    bool valid = uri.isValid() && uri.scheme() == QLatin1String("https") &&
                 isAllowedHost(_allowedUpdateHosts, uri) && hasNoPort(uri) && hasNoUserInfo(uri) &&
                 !uri.hasFragment() && UpdateVersion::matches(version) &&
                 uri.path(QUrl::FullyEncoded) == path;
    if (valid) {
        const QList<std::pair<QString, QString>> items =
            QUrlQuery(uri.query(QUrl::FullyEncoded)).queryItems(QUrl::FullyDecoded);
        // A second item is refused, even a repeated build. The number is compared as text, so
        // build=042 does not pass for 42.
        valid = items.size() == 1 && items.first().first == QLatin1String("build") &&
                items.first().second == QString::number(buildNumber);
    }
    if (!valid)
        fail(update_codes::invalidInstallerUrl);
}

// --- Manifest ----------------------------------------------------------------

WindowsUpdateRelease WindowsUpdateService::_parseManifest(const Json &manifest) const {
    if (!manifest.is_object())
        fail(update_codes::invalidManifest);
    const Json *schemaVersion = member(manifest, "schemaVersion");
    // Read as a double, so both 1 and 1.0 are accepted.
    if (!schemaVersion || !schemaVersion->is_number() || schemaVersion->get<double>() != 1.0)
        fail(update_codes::invalidManifest);

    // These pointers refer into the manifest and are null for a missing key, which isText() and
    // isObject() accept as false.
    const Json *version = member(manifest, "version");
    const Json *buildNumberValue = member(manifest, "buildNumber");
    const Json *publishedAtUtc = member(manifest, "publishedAtUtc");
    const Json *installer = member(manifest, "installer");
    const Json *notes = member(manifest, "notes");
    // 0 stands for a missing or non-integer value, which the rule below refuses as well.
    const qint64 buildNumber = buildNumberValue ? integerOf(*buildNumberValue).value_or(0) : 0;
    // Settles the kinds of the values before they are read: textOf() and the dereference of
    // installer below depend on it.
    if (!isText(version) || buildNumber <= 0 || !isText(publishedAtUtc) || !isObject(installer) ||
        !isObject(notes))
        fail(update_codes::invalidManifest);

    const QString versionText = textOf(*version);
    if (!UpdateVersion::matches(versionText))
        fail(update_codes::invalidVersion);

    const Json *url = member(*installer, "url");
    const Json *sha256 = member(*installer, "sha256");
    const Json *bytesValue = member(*installer, "bytes");
    // Parsed before the test, which refuses an invalid time together with the other fields of the
    // wrong kind.
    const QDateTime published = isoDateTimeOf(textOf(*publishedAtUtc));
    if (!isText(url) || !isText(sha256) || !bytesValue || !bytesValue->is_number_integer() ||
        !published.isValid())
        fail(update_codes::invalidManifest);
    // Anchored, so 64 digits inside a longer text do not match.
    static const QRegularExpression digestPattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Fa-f0-9]{64}")));
    const QString digest = textOf(*sha256);
    if (!digestPattern.match(digest).hasMatch())
        fail(update_codes::invalidManifest);
    // Strict mode rejects a malformed address where the tolerant one would repair it.
    const QUrl installerUrl(textOf(*url), QUrl::StrictMode);
    if (!installerUrl.isValid() || installerUrl.isRelative())
        fail(update_codes::invalidManifest);
    _validateInstallerUri(installerUrl, versionText, buildNumber);

    WindowsUpdateRelease release;
    release.version = versionText;
    release.buildNumber = buildNumber;
    release.publishedAtUtc = published;
    release.url = installerUrl;
    release.sha256 = digest.toUpper();
    // A size beyond 64 bits is kept as the largest one; the download refuses it as too large.
    release.bytes = integerOf(*bytesValue).value_or(std::numeric_limits<qint64>::max());
    for (auto it = notes->begin(); it != notes->end(); ++it) {
        // A note that is no text or is too long is dropped and does not fail the manifest;
        // noteFor() then falls back to English. The length counts UTF-16 units: 600 are kept, 601
        // are not.
        if (!it.value().is_string())
            continue;
        const QString note = textOf(it.value());
        if (note.size() <= maxNoteLength)
            release.notes.insert(QString::fromStdString(it.key()), note);
    }
    return release;
}

// --- Requests ----------------------------------------------------------------

QCoro::Task<std::unique_ptr<UpdateResponse>>
WindowsUpdateService::_send(QUrl url, std::chrono::milliseconds limit, Clock::time_point deadline,
                            qint64 readBuffer, const char *notFoundCode) {
    // Worked out before the request is made, so a deadline that has passed throws without sending
    // one.
    const std::chrono::milliseconds headLimit = waitLimit(limit, deadline);
    std::unique_ptr<UpdateResponse> response = _httpClient->get(
        url, {{"Accept", "application/json, application/octet-stream"}, {"Cache-Control", "no-cache"}},
        readBuffer);
    co_await response->waitForHead(headLimit);
    const int status = response->status();
    // A redirect ends the request, since its target has not been through the URL rules.
    if (status >= 300 && status <= 399)
        fail(update_codes::redirectRejected);
    // With a null notFoundCode, a 404 ends as request_failed below.
    if (status == 404 && notFoundCode)
        fail(notFoundCode);
    if (status != 200)
        fail(update_codes::requestFailed);
    co_return response;
}

QCoro::Task<QByteArray> WindowsUpdateService::_readBounded(std::unique_ptr<UpdateResponse> response,
                                                           std::chrono::milliseconds chunkLimit,
                                                           Clock::time_point deadline, qint64 maxBytes,
                                                           const char *tooLargeCode) {
    QByteArray body;
    // Never more than one byte past the bound is read, and the request's read buffer is sized to
    // the bound as well, so no more than that is held anywhere.
    while (std::optional<QByteArray> chunk =
               co_await response->nextChunk(waitLimit(chunkLimit, deadline), maxBytes + 1 - body.size())) {
        // With a bound of 10 and 8 bytes held, at most 3 more are asked for. Receiving all 3 makes
        // 11, which shows that the body is too large without reading the rest.
        if (body.size() + chunk->size() > maxBytes)
            fail(tooLargeCode);
        body += *chunk;
    }
    co_return body;
}

QCoro::Task<QByteArray> WindowsUpdateService::_fetchSignedManifest(QUrl manifestUri,
                                                                   WindowsUpdateTimeouts timeouts) {
    QPointer<WindowsUpdateService> self(this);
    // One deadline covers both requests, so time spent on the manifest is taken from the
    // signature's share.
    const Clock::time_point deadline = Clock::now() + timeouts.manifestTotal;
    std::unique_ptr<UpdateResponse> response =
        co_await _send(manifestUri, timeouts.manifestHead, deadline, maxManifestBytes + 1);
    const QByteArray manifest = co_await _readBounded(std::move(response), timeouts.manifestChunk, deadline,
                                                      maxManifestBytes, update_codes::manifestTooLarge);
    // The next request needs the HTTP client, which goes away with the service.
    if (!self)
        throw UpdateTransportError(UpdateTransportError::Kind::failed);

    // The signature lies beside the manifest: the same URL with ".sig" after the path.
    QUrl signatureUri = manifestUri;
    signatureUri.setPath(manifestUri.path(QUrl::FullyEncoded) + signatureSuffix, QUrl::StrictMode);
    std::unique_ptr<UpdateResponse> signatureResponse = co_await _send(
        signatureUri, timeouts.manifestHead, deadline, maxSignatureBytes + 1, update_codes::signatureMissing);
    const QByteArray signature =
        co_await _readBounded(std::move(signatureResponse), timeouts.manifestChunk, deadline,
                              maxSignatureBytes, update_codes::signatureInvalid);
    if (!self)
        throw UpdateTransportError(UpdateTransportError::Kind::failed);
    // An empty body counts as no signature, the same as a 404.
    if (signature.isEmpty())
        fail(update_codes::signatureMissing);
    // Checked over the exact bytes received, before anything parses them; parsing and writing the
    // JSON again could change them.
    if (checkManifestSignature(manifest, signature, _trust.publicKey) != SignatureCheck::valid)
        fail(update_codes::signatureInvalid);
    co_return manifest;
}

void WindowsUpdateService::_checkFreshness(const WindowsUpdateRelease &release) const {
    // An invalid release date turns this test off.
    if (_trust.releaseDateUtc.isValid() && release.publishedAtUtc < _trust.releaseDateUtc)
        fail(update_codes::manifestStale);
    // Without a path there is no memory of earlier manifests, so a rollback cannot be noticed.
    if (_trust.markPath.isEmpty())
        return;
    const std::optional<UpdateMark> mark = UpdateMark::load(_trust.markPath);
    // Either value going back is enough to refuse. Equal values pass, so the same manifest can be
    // read on each check: after build 50, build 49 is refused and 50 is accepted.
    if (mark && (release.publishedAtUtc < mark->publishedAtUtc || release.buildNumber < mark->buildNumber))
        fail(update_codes::manifestRollback);
    const UpdateMark raised = mark ? mark->raisedTo(release.publishedAtUtc, release.buildNumber)
                                   : UpdateMark{release.publishedAtUtc, release.buildNumber};
    // A mark that cannot be written leaves the previous one in place; the check itself stands.
    if (!mark || raised.publishedAtUtc != mark->publishedAtUtc || raised.buildNumber != mark->buildNumber)
        raised.save(_trust.markPath);
}

QCoro::Task<std::optional<WindowsUpdateRelease>>
WindowsUpdateService::checkForUpdate(qint64 currentBuildNumber, QString currentVersion) {
    // Comes before any file or network work, so a wrong address leaves the disk untouched.
    _validateManifestUri(_manifestUri);
    _cleanDownloadFolder(currentVersion);
    const QUrl manifestUri = _manifestUri;
    // Throws when the service has gone during its requests, so the members used below still exist.
    const QByteArray body = co_await _fetchSignedManifest(manifestUri, _timeouts);

    if (!isStrictUtf8(body))
        fail(update_codes::invalidManifest);
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const Json manifest = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (manifest.is_discarded())
        fail(update_codes::invalidManifest);
    WindowsUpdateRelease release = _parseManifest(manifest);
    if (release.url.host().compare(manifestUri.host(), Qt::CaseInsensitive) != 0)
        fail(update_codes::invalidInstallerUrl);
    // Comes after the signature, the parsing and the host rule, because it may raise the stored
    // mark: a manifest refused by one of those must not block later ones.
    _checkFreshness(release);

    // The version decides first and the build number breaks a tie. Against a running 1.6.0 build
    // 42, 1.6.0 build 43 is offered, 1.6.0 build 42 is not, and neither is 1.5.9 with any build
    // number.
    const int order = UpdateVersion::parse(release.version).compareTo(UpdateVersion::parse(currentVersion));
    if (order < 0 || (order == 0 && release.buildNumber <= currentBuildNumber))
        co_return std::nullopt;
    co_return release;
}

// --- Download ----------------------------------------------------------------

QString WindowsUpdateService::_downloadFolder() const {
    QString base;
    try {
        base = _temporaryDirectory ? _temporaryDirectory() : _defaultTempDirectory();
    } catch (...) {
        fail(update_codes::downloadFailed);
    }
    if (base.isEmpty())
        fail(update_codes::downloadFailed);
    const QString folder = QDir::toNativeSeparators(QDir(base).absoluteFilePath(folderName));
#ifdef Q_OS_UNIX
    // A private folder of this user: created owner-only, and refused when something else (a link,
    // a file, another user's folder) already has its name.
    if (!QDir().mkpath(QDir(base).absolutePath()))
        fail(update_codes::downloadFailed);
    const QByteArray native = QFile::encodeName(folder);
    // An existing name is not yet a failure; the lstat() below decides whether it is a folder of
    // this user.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        fail(update_codes::downloadFailed);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        fail(update_codes::downloadFailed);
    // Tightens a folder that already existed: mode 0750 has group bits (0750 & 077 is 050), so it
    // is set to 0700.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        fail(update_codes::downloadFailed);
#else
    // The same on Windows: made owned by this user with an access list of its own, and refused when
    // a link, a file, another account's folder or one that others may write to has its name.
    if (!QDir().mkpath(QDir(base).absolutePath()) ||
        win::ensurePrivateFolder(folder.toStdWString()) != win::FolderCheck::ok)
        fail(update_codes::downloadFailed);
#endif
    return folder;
}

void WindowsUpdateService::_cleanDownloadFolder(const QString &currentVersion) const {
    QString base;
    try {
        base = _temporaryDirectory ? _temporaryDirectory() : _defaultTempDirectory();
    } catch (...) {
        // Clean-up is optional: trouble with the folder ends it quietly and the check goes on.
        return;
    }
    if (base.isEmpty())
        return;
    const QString folder = QDir(base).absoluteFilePath(folderName);
    if (!isPrivateFolder(folder))
        return;
    // Stays empty when the running version has another form; then partial files are removed and
    // installers are kept.
    std::optional<UpdateVersion> running;
    if (UpdateVersion::matches(currentVersion))
        running = UpdateVersion::parse(currentVersion);
    // Only plain files: a link or folder under one of these names is left alone.
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        // Every partial counts as left over, so a check must not start during a download. The
        // controller keeps to this by ignoring check() while it is busy.
        bool stale = name.endsWith(partialSuffix);
        if (!stale && running && name.startsWith(installerPrefix) && name.endsWith(QStringLiteral(".exe"))) {
            // The 4 is the length of ".exe": quorvel-windows-x64-1.5.0.exe gives 1.5.0. A running
            // 1.6.0 removes that one and keeps installers of 1.6.0 and later.
            const QString version =
                name.mid(installerPrefix.size(), name.size() - installerPrefix.size() - 4);
            stale = UpdateVersion::matches(version) && UpdateVersion::parse(version) < *running;
        }
        const QString path = QDir(folder).filePath(name);
        // The kind is looked at again, since the entry may have changed after the listing.
        if (stale && pathKind(path) == PathKind::regularFile)
            QFile::remove(path);
    }
}

QCoro::Task<QString> WindowsUpdateService::downloadInstaller(WindowsUpdateRelease release,
                                                             Progress progress) {
    // The release comes from the caller and its URL becomes a file name below, so the rules are
    // applied again.
    _validateInstallerUri(release.url, release.version, release.buildNumber);
    // Also refuses the largest 64-bit value, which _parseManifest() stores for a size it cannot
    // hold.
    if (release.bytes < 1 || release.bytes > maxInstallerBytes)
        fail(update_codes::invalidSize);

    const QString folder = _downloadFolder();
    // The name comes from a URL that passed the rules: the fixed prefix, a version of digits and
    // dots, and ".exe".
    const QString name = lastSegment(release.url);
    const QString partialPath = QDir::toNativeSeparators(QDir(folder).filePath(name + partialSuffix));
    const QString finalPath = QDir::toNativeSeparators(QDir(folder).filePath(name));
    switch (pathKind(partialPath)) {
    case PathKind::missing:
        break;
    case PathKind::regularFile:
        // A leftover of an interrupted download has to go, because open() accepts no existing
        // file.
        if (!QFile::remove(partialPath))
            fail(update_codes::downloadFailed);
        break;
    case PathKind::other:
        fail(update_codes::downloadFailed);
    }

    // The coroutine owns the file and the list refers to it weakly, so a finished download lets go
    // of it without having to sign off. Expired entries are swept here, which keeps the list
    // short.
    const auto partial = std::make_shared<PartialFile>(partialPath);
    std::erase_if(_downloads, [](const std::weak_ptr<PartialFile> &download) { return download.expired(); });
    _downloads.push_back(partial);
    try {
        QPointer<WindowsUpdateService> self(this);
        const WindowsUpdateTimeouts timeouts = _timeouts;
        const Clock::time_point deadline = Clock::now() + timeouts.installerTotal(release.bytes);
        std::unique_ptr<UpdateResponse> response =
            co_await _send(release.url, timeouts.installerHead, deadline, UpdateHttpClient::readBufferSize);
        if (!self)
            fail(update_codes::downloadFailed);
        // A response without a length passes; the count of the bytes received decides then.
        if (const std::optional<qint64> announced = response->contentLength();
            announced && *announced != release.bytes)
            fail(update_codes::sizeMismatch);

        // Opened after the response has been accepted, so a refused request creates no file.
        partial->open();
        qint64 total = 0;
        while (std::optional<QByteArray> chunk =
                   co_await response->nextChunk(waitLimit(timeouts.installerChunk, deadline))) {
            total += chunk->size();
            // Checked before the chunk is written: not one byte beyond the announced size reaches the disk.
            if (total > release.bytes)
                fail(update_codes::sizeMismatch);
            partial->append(*chunk);
            if (progress)
                progress(double(total) / double(release.bytes));
        }
        response.reset();
        partial->finish();
        // Catches a body that ended early, such as 900 bytes of an announced 1000.
        if (total != release.bytes)
            fail(update_codes::sizeMismatch);

        // The digest is taken from the file read back, so it covers what was stored and not just
        // what was received.
        const std::optional<QString> digest = co_await FileSha256::hexOfAsync(partial->openForReading());
        partial->closeReading();
        // A cancel during the digest has closed the file under it, so the result says nothing
        // about the download. Testing this first reports download_failed and not hash_mismatch.
        if (!digest || partial->cancelled())
            fail(update_codes::downloadFailed);
        if (*digest != release.sha256.toUpper())
            fail(update_codes::hashMismatch);

        moveIntoPlace(partialPath, finalPath);
        // After the rename the partial name is free; without this, the destructor could delete a
        // file that someone else has since put there.
        partial->release();
        if (progress)
            progress(1.0);
        co_return finalPath;
    } catch (const WindowsUpdateException &) {
        // The file is deleted before the caller hears of the failure. A coded exception keeps its
        // code, while any other, such as a time-out, becomes download_failed.
        partial->discard();
        throw;
    } catch (...) {
        partial->discard();
        fail(update_codes::downloadFailed);
    }
}

// --- Installation ------------------------------------------------------------

QCoro::Task<void> WindowsUpdateService::installAndRestart(WindowsUpdateRelease release, QString file) {
    _validateInstallerUri(release.url, release.version, release.buildNumber);
    const QFileInfo info(file);
    // A link is refused even when it leads to the right file, and the name must be the one the URL
    // gives.
    if (pathKind(file) != PathKind::regularFile || info.fileName() != lastSegment(release.url))
        fail(update_codes::installerMissing);
    // The cheap test comes first and spares reading a file whose size is already wrong.
    if (info.size() != release.bytes)
        fail(update_codes::installerChanged);
    QPointer<WindowsUpdateService> self(this);
    // Computed again although the download checked it, because the file has lain on disk since
    // then.
    const std::optional<QString> digest = co_await FileSha256::hexOfAsync(file);
    if (!self)
        fail(update_codes::installFailed);
    if (!digest || *digest != release.sha256.toUpper())
        fail(update_codes::installerChanged);

    const InstallerLauncher launch = _launchInstaller ? _launchInstaller : &_defaultInstallerLauncher;
    bool started = false;
    try {
        started = launch(QDir::toNativeSeparators(info.absoluteFilePath()), installerArguments());
    } catch (...) {
        // A launcher that throws counts as one that did not start the installer.
        started = false;
    }
    if (!started)
        fail(update_codes::installFailed);

    // Copied before the wait, so it can be called afterwards without reading the member. By
    // default the event loop is asked to end with the given code.
    const ProcessExit exitProcess =
        _exitProcess ? _exitProcess : [](int code) { QCoreApplication::exit(code); };
    // A precise timer: a coarse one may fire up to 5 % early.
    QTimer delay;
    delay.setTimerType(Qt::PreciseTimer);
    delay.setSingleShot(true);
    // The wait comes after a successful start, so the application stays up for restartDelay while
    // the installer begins to run.
    delay.start(_timeouts.restartDelay);
    co_await delay;
    // Without the service the application is already shutting down.
    if (self)
        exitProcess(0);
}

} // namespace quorvel
