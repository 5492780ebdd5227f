#pragma once

#include "core/update/windows_update_release.h"
#include "core/update/windows_update_service.h"
#include "support/fake_http_server.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel::test {

using Json = nlohmann::ordered_json;

inline const QString primaryHost = QStringLiteral("www.quorvel.example");
inline const QString secondaryHost = QStringLiteral("quorvel.example");

// "https://<host>/downloads/windows-update.json"
QUrl manifestUrl(const QString &host = primaryHost);
// "https://<host>/downloads/quorvel-windows-x64-<version>.exe?build=<build>"
QString installerUrl(const QString &version, qint64 build, const QString &host = primaryHost);
// `size` bytes that differ with `seed`.
QByteArray installerBytes(qint64 size, int seed = 1);
QString sha256Hex(const QByteArray &bytes);
// A valid manifest for `installer` offered as version `version`, build `build`, on `host`.
Json manifestFor(const QByteArray &installer, const QString &version = QStringLiteral("1.6.0"),
                 qint64 build = 18, const QString &host = primaryHost);
QByteArray dump(const Json &json);
// The release a manifest for `installer` describes.
WindowsUpdateRelease releaseFor(const QByteArray &installer, const QString &version = QStringLiteral("1.6.0"),
                                qint64 build = 18);

// Short time limits, so stalls are seen in a fraction of a second.
WindowsUpdateTimeouts fastTimeouts();

// The release date the fixture's services run with: before every manifest manifestFor writes.
QDateTime fixtureReleaseDate();

// An Ed25519 key pair made for one test (crypto_sign_keypair).
struct SigningKey {
    SigningKey();
    QByteArray publicKey; // 32 bytes
    QByteArray secretKey; // 64 bytes

    // The signature file of `bytes`: the padded base64 of the detached signature and a line break.
    QByteArray signatureText(const QByteArray &bytes) const;
};

// The whole body a response sends (its body, or its chunks one after another).
QByteArray bodyOf(const FakeResponse &response);

using Handler = std::function<FakeResponse(const RecordedRequest &)>;

// A loopback server standing in for the update hosts, a private temporary folder, and a service
// wired to both: its HTTP client routes the pinned https origin to the server, its launcher and
// process exit only record what they were asked.
class UpdateFixture {
public:
    UpdateFixture();

    FakeHttpServer server;
    QTemporaryDir temp;
    QStringList launchedPrograms;
    QList<QStringList> launchedArguments;
    QList<int> exitCodes;
    bool launcherSucceeds = true;
    SigningKey key; // the key the fixture's services trust

    std::unique_ptr<WindowsUpdateService> makeService(const QUrl &manifest = manifestUrl(),
                                                      WindowsUpdateTimeouts timeouts = fastTimeouts());
    // The trust of makeService's services: this fixture's key, fixtureReleaseDate() and the mark
    // at markPath().
    UpdateTrust trust() const;
    // <temp>/data/quorvel/update-mark.json
    QString markPath() const;

    // Queues `manifest`, then the answer to its signature request: the signature of its body.
    void serveSigned(const FakeResponse &manifest);
    // `inner`, with every request for a ".sig" path answered by the signature of the manifest
    // body `inner` answered last (404 before any).
    Handler signing(Handler inner) const;

    // <temp>/quorvel-update, where the service downloads to.
    QString downloadFolder() const;
    // The path the installer of `release` is downloaded to.
    QString finalPath(const WindowsUpdateRelease &release) const;
    // Files in the download folder whose names end in ".partial".
    QStringList partialFiles() const;
};

} // namespace quorvel::test
