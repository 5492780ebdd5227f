/*
 * Builds what an update test needs: manifests, installer bytes, signatures, and a service whose
 * requests, launches and exits go to the fixture. Hash and size are computed from the installer
 * bytes, so a manifest and the release expected from it agree. UpdateFixture holds the server,
 * folder and key that makeService wires into a service; the same key signs the answers, through
 * serveSigned for queued responses or signing for a handler.
 */
#include "update_fixture.h"

#include "core/update/update_http_client.h"

#include <QCryptographicHash>
#include <QDir>

#include <sodium.h>

#include <stdexcept>

namespace quorvel::test {

QUrl manifestUrl(const QString &host) {
    return QUrl(QStringLiteral("https://%1/downloads/windows-update.json").arg(host));
}

QString installerUrl(const QString &version, qint64 build, const QString &host) {
    // The two-string arg fills %1 and %2 in one pass and leaves %3 for the build: version 1.6.0,
    // build 18 ends in "quorvel-windows-x64-1.6.0.exe?build=18".
    return QStringLiteral("https://%1/downloads/quorvel-windows-x64-%2.exe?build=%3")
        .arg(host, version)
        .arg(build);
}

QByteArray installerBytes(qint64 size, int seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2166136261u ^ quint32(seed);
    for (qint64 i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps, so a seed gives the same bytes on each run. The top byte is
        // taken because the lowest bit of this state merely flips at each step.
        state = state * 16777619u + 12345u;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

QString sha256Hex(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper());
}

Json manifestFor(const QByteArray &installer, const QString &version, qint64 build, const QString &host) {
    Json manifest;
    manifest["schemaVersion"] = 1;
    manifest["version"] = version.toStdString();
    manifest["buildNumber"] = build;
    manifest["publishedAtUtc"] = "2026-03-01T08:30:00Z";
    manifest["installer"] = {
        {"url", installerUrl(version, build, host).toStdString()},
        {"sha256", sha256Hex(installer).toStdString()},
        {"bytes", installer.size()},
    };
    manifest["notes"] = {{"zh", "修复了若干问题。"}, {"en", "Several fixes."}};
    return manifest;
}

QByteArray dump(const Json &json) {
    return QByteArray::fromStdString(json.dump());
}

WindowsUpdateRelease releaseFor(const QByteArray &installer, const QString &version, qint64 build) {
    WindowsUpdateRelease release;
    release.version = version;
    release.buildNumber = build;
    // Leaves the host at its default, so the result matches manifestFor only for a manifest on
    // primaryHost.
    release.url = QUrl(installerUrl(version, build));
    release.sha256 = sha256Hex(installer);
    release.bytes = installer.size();
    return release;
}

WindowsUpdateTimeouts fastTimeouts() {
    WindowsUpdateTimeouts timeouts;
    timeouts.manifestHead = std::chrono::milliseconds(1500);
    timeouts.manifestChunk = std::chrono::milliseconds(600);
    timeouts.installerHead = std::chrono::milliseconds(1500);
    timeouts.installerChunk = std::chrono::milliseconds(600);
    timeouts.manifestTotal = std::chrono::milliseconds(5000);
    timeouts.installerAllowance = std::chrono::milliseconds(5000);
    timeouts.installerMinBytesPerSecond = 1 << 20;
    return timeouts;
}

QDateTime fixtureReleaseDate() {
    return QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00Z"), Qt::ISODate);
}

SigningKey::SigningKey()
    : publicKey(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized),
      secretKey(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized) {
    // sodium_init returns 1 when the library is already started, as with a second key in one
    // process, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(publicKey.data()),
                        reinterpret_cast<unsigned char *>(secretKey.data()));
}

QByteArray SigningKey::signatureText(const QByteArray &bytes) const {
    // A detached Ed25519 signature has a fixed 64 bytes, so no length is asked for; base64 makes
    // 88 characters of them, 89 with the line break.
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(bytes.constData()),
                         static_cast<unsigned long long>(bytes.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signature.toBase64() + '\n';
}

QByteArray bodyOf(const FakeResponse &response) {
    if (response.chunks.isEmpty())
        return response.body;
    QByteArray body;
    for (const QByteArray &chunk : response.chunks)
        body += chunk;
    return body;
}

UpdateFixture::UpdateFixture() {
    server.listen();
}

std::unique_ptr<WindowsUpdateService> UpdateFixture::makeService(const QUrl &manifest,
                                                                 WindowsUpdateTimeouts timeouts) {
    const QStringList hosts{primaryHost, secondaryHost};
    auto client = std::make_unique<UpdateHttpClient>(UpdateRoute::toLoopback(hosts, QUrl(server.baseUrl())));
    auto service = std::make_unique<WindowsUpdateService>(manifest, hosts, trust(), std::move(client));
    service->setTimeouts(timeouts);
    // The callbacks keep a pointer to this fixture, so it must outlive the service.
    // launcherSucceeds is read at each launch, so a test may change it after this call.
    service->setTemporaryDirectoryProvider([this] { return temp.path(); });
    service->setInstallerLauncher([this](const QString &program, const QStringList &arguments) {
        launchedPrograms.append(program);
        launchedArguments.append(arguments);
        return launcherSucceeds;
    });
    service->setProcessExit([this](int code) { exitCodes.append(code); });
    return service;
}

UpdateTrust UpdateFixture::trust() const {
    return {key.publicKey, fixtureReleaseDate(), markPath()};
}

QString UpdateFixture::markPath() const {
    return QDir(temp.path()).filePath(QStringLiteral("data/quorvel/update-mark.json"));
}

void UpdateFixture::serveSigned(const FakeResponse &manifest) {
    server.enqueue(manifest);
    // Signed now, over the exact bytes of the body, so the two answers must be queued together and
    // in this order.
    server.enqueue(FakeResponse::raw(200, key.signatureText(bodyOf(manifest))));
}

Handler UpdateFixture::signing(Handler inner) const {
    // The service asks for the signature right after the manifest: the signature answered is that
    // of the manifest body last sent.
    auto lastManifest = std::make_shared<std::optional<QByteArray>>();
    // The last manifest is held by shared pointer because std::function copies its target: copies
    // of the handler then see the same one. The handler also uses this fixture's key and must not
    // outlive it.
    return [this, inner = std::move(inner), lastManifest](const RecordedRequest &request) {
        if (request.path.endsWith(QLatin1String(".sig"))) {
            // Tests for no manifest, not for an empty one: an empty body that was sent still gets
            // a signature.
            if (!*lastManifest)
                return FakeResponse::raw(404, "no manifest was sent");
            return FakeResponse::raw(200, key.signatureText(**lastManifest));
        }
        FakeResponse response = inner(request);
        if (request.path.endsWith(QLatin1String(".json")))
            *lastManifest = bodyOf(response);
        return response;
    };
}

QString UpdateFixture::downloadFolder() const {
    return QDir(temp.path()).filePath(WindowsUpdateService::folderName);
}

QString UpdateFixture::finalPath(const WindowsUpdateRelease &release) const {
    // The build is not part of the name, so two builds of one version share this path.
    return QDir(downloadFolder()).filePath(QStringLiteral("quorvel-windows-x64-%1.exe").arg(release.version));
}

QStringList UpdateFixture::partialFiles() const {
    // Gives bare names, not paths, and an empty list while the folder does not exist.
    return QDir(downloadFolder())
        .entryList({QStringLiteral("*.partial")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace quorvel::test
