// The update service against a loopback server that stands in for the update hosts: the URL rules,
// the manifest in every way it can be wrong, the guarded request, the bounded and verified download
// with every fault a network or a disk can bring, and the checks before the installer starts.
#include "config/build_config.h"
#include "core/update/file_sha256.h"
#include "core/update/manifest_signature.h"
#include "core/update/update_http_client.h"
#include "core/update/update_mark.h"
#include "core/update/update_response.h"
#include "core/update/update_settings.h"
#include "core/update/windows_update_exception.h"
#include "core/update/windows_update_service.h"
#include "support/task_runner.h"
#include "update_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cmath>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr qint64 installerSize = 100000;

// What a finished operation gave: "update <version>", "none", "ok", a WindowsUpdateException code,
// "transport:timedOut" / "transport:failed", or "unfinished".
template <typename T> QString outcomeOf(const TaskOutcome<T> &outcome) {
    if (!outcome.finished)
        return QStringLiteral("unfinished");
    if (const auto error = outcome.template errorAs<WindowsUpdateException>())
        return error->code();
    if (const auto error = outcome.template errorAs<UpdateTransportError>())
        return error->kind() == UpdateTransportError::Kind::timedOut ? QStringLiteral("transport:timedOut")
                                                                     : QStringLiteral("transport:failed");
    if (outcome.error)
        return QStringLiteral("other error");
    if constexpr (std::is_same_v<T, std::optional<WindowsUpdateRelease>>) {
        const auto &release = *outcome.value;
        return release ? QStringLiteral("update ") + release->version : QStringLiteral("none");
    } else {
        return QStringLiteral("ok");
    }
}

FakeResponse manifestAnswer(const QByteArray &body) {
    FakeResponse response = FakeResponse::json(200, QByteArray());
    // In pieces, so the bounded read adds up more than one chunk.
    for (qsizetype at = 0; at < body.size(); at += 4096)
        response.chunks.append(body.mid(at, 4096));
    if (response.chunks.isEmpty())
        response.chunks.append(QByteArray());
    return response;
}

Json mutated(const std::function<void(Json &)> &change) {
    Json manifest = manifestFor(installerBytes(installerSize));
    change(manifest);
    return manifest;
}

// A valid manifest padded with trailing white space to exactly `size` bytes.
QByteArray paddedManifest(qsizetype size) {
    QByteArray body = dump(manifestFor(installerBytes(installerSize)));
    body.append(QByteArray(size - body.size(), ' '));
    return body;
}

void setInstallerUrl(Json &manifest, const QString &url) {
    manifest["installer"]["url"] = url.toStdString();
}

QDateTime utc(const char *text) {
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A manifest offering 1.6.0 as `build`, published at `published`.
QByteArray offer(const QByteArray &installer, qint64 build, const char *published) {
    Json manifest = manifestFor(installer, QStringLiteral("1.6.0"), build);
    manifest["publishedAtUtc"] = published;
    return dump(manifest);
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Every entry of a folder, however named; none when the folder is missing.
QStringList entriesOf(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class TestUpdateService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --- Manifest URL ------------------------------------------------------------------------

    void manifestUrlRules_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        const QString path = QStringLiteral("/downloads/windows-update.json");
        QTest::newRow("primary host") << "https://www.quorvel.example" + path << true;
        QTest::newRow("other allowed host") << "https://quorvel.example" + path << true;
        QTest::newRow("host in capitals") << "https://WWW.Quorvel.Example" + path << true;
        QTest::newRow("443 written out") << "https://www.quorvel.example:443" + path << true;
        QTest::newRow("http") << "http://www.quorvel.example" + path << false;
        QTest::newRow("http to the local server itself") << "http://127.0.0.1:8787" + path << false;
        QTest::newRow("host not allowed") << "https://updates.example" + path << false;
        QTest::newRow("allowed host as a suffix") << "https://evil-www.quorvel.example" + path << false;
        QTest::newRow("port 8443") << "https://www.quorvel.example:8443" + path << false;
        QTest::newRow("port 80") << "https://www.quorvel.example:80" + path << false;
        QTest::newRow("user info") << "https://user@www.quorvel.example" + path << false;
        QTest::newRow("user and password") << "https://user:secret@www.quorvel.example" + path << false;
        QTest::newRow("query") << "https://www.quorvel.example" + path + "?channel=beta" << false;
        QTest::newRow("empty query") << "https://www.quorvel.example" + path + "?" << false;
        QTest::newRow("fragment") << "https://www.quorvel.example" + path + "#top" << false;
        QTest::newRow("other path") << QStringLiteral("https://www.quorvel.example/downloads/windows.json")
                                    << false;
        QTest::newRow("path with a trailing slash") << "https://www.quorvel.example" + path + "/" << false;
        QTest::newRow("not a URL") << QStringLiteral("https://[www.quorvel.example") + path << false;
    }

    void manifestUrlRules() {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        fixture.server.setHandler(fixture.signing([&](const RecordedRequest &request) {
            return FakeResponse::json(
                200, dump(manifestFor(installer, QStringLiteral("1.6.0"), 18,
                                      QString::fromLatin1(request.header("x-forwarded-host")))));
        }));
        auto service = fixture.makeService(QUrl(url));
        const auto outcome = runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")));
        if (accepted) {
            QCOMPARE(outcomeOf(outcome), QStringLiteral("update 1.6.0"));
            QCOMPARE(fixture.server.requestCount(), 2); // the manifest and its signature
        } else {
            QCOMPARE(outcomeOf(outcome), QStringLiteral("invalid_manifest_url"));
            QCOMPARE(fixture.server.requestCount(), 0);
        }
    }

    // --- Manifest content --------------------------------------------------------------------

    void manifestContent_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QByteArray installer = installerBytes(installerSize);
        const auto offer = [&](const char *version, qint64 build) {
            return dump(manifestFor(installer, QString::fromLatin1(version), build));
        };

        // Newer or not: the running build is 1.5.2 build 17.
        QTest::newRow("newer version") << offer("1.6.0", 18) << "update 1.6.0";
        QTest::newRow("same version and build") << offer("1.5.2", 17) << "none";
        QTest::newRow("same version, next build") << offer("1.5.2", 18) << "update 1.5.2";
        QTest::newRow("same version, older build") << offer("1.5.2", 16) << "none";
        QTest::newRow("older version, higher build") << offer("1.5.1", 99) << "none";
        QTest::newRow("1.5.10 is newer than 1.5.2") << offer("1.5.10", 1) << "update 1.5.10";
        QTest::newRow("1.10.0 is newer than 1.9.9") << offer("1.10.0", 20) << "update 1.10.0";
        QTest::newRow("zeros allowed") << offer("2.0.0", 1) << "update 2.0.0";

        // The version pattern.
        QTest::newRow("leading zero") << offer("01.6.0", 18) << "invalid_version";
        QTest::newRow("leading zero in the patch") << offer("1.6.00", 18) << "invalid_version";
        QTest::newRow("two parts") << offer("1.6", 18) << "invalid_version";
        QTest::newRow("four parts") << offer("1.6.0.1", 18) << "invalid_version";
        QTest::newRow("suffix") << offer("1.6.0-beta", 18) << "invalid_version";
        QTest::newRow("trailing line break") << offer("1.6.0\n", 18) << "invalid_version";
        QTest::newRow("wider digits") << offer("1.\xd9\xa6.0", 18) << "invalid_version";
        QTest::newRow("bad version before a bad date") << dump(mutated([](Json &m) {
            m["version"] = "v1.6.0";
            m["publishedAtUtc"] = "yesterday";
        })) << "invalid_version";

        // The manifest table.
        QTest::newRow("schemaVersion 2")
            << dump(mutated([](Json &m) { m["schemaVersion"] = 2; })) << "invalid_manifest";
        QTest::newRow("schemaVersion as text")
            << dump(mutated([](Json &m) { m["schemaVersion"] = "1"; })) << "invalid_manifest";
        QTest::newRow("schemaVersion missing")
            << dump(mutated([](Json &m) { m.erase("schemaVersion"); })) << "invalid_manifest";
        QTest::newRow("version as a number")
            << dump(mutated([](Json &m) { m["version"] = 160; })) << "invalid_manifest";
        QTest::newRow("buildNumber 0")
            << dump(mutated([](Json &m) { m["buildNumber"] = 0; })) << "invalid_manifest";
        QTest::newRow("buildNumber negative")
            << dump(mutated([](Json &m) { m["buildNumber"] = -18; })) << "invalid_manifest";
        QTest::newRow("buildNumber real")
            << dump(mutated([](Json &m) { m["buildNumber"] = 18.0; })) << "invalid_manifest";
        QTest::newRow("buildNumber as text")
            << dump(mutated([](Json &m) { m["buildNumber"] = "18"; })) << "invalid_manifest";
        QTest::newRow("publishedAtUtc missing")
            << dump(mutated([](Json &m) { m.erase("publishedAtUtc"); })) << "invalid_manifest";
        QTest::newRow("publishedAtUtc not a date")
            << dump(mutated([](Json &m) { m["publishedAtUtc"] = "soon"; })) << "invalid_manifest";
        QTest::newRow("installer missing")
            << dump(mutated([](Json &m) { m.erase("installer"); })) << "invalid_manifest";
        QTest::newRow("installer as text")
            << dump(mutated([](Json &m) { m["installer"] = "x.exe"; })) << "invalid_manifest";
        QTest::newRow("notes missing")
            << dump(mutated([](Json &m) { m.erase("notes"); })) << "invalid_manifest";
        QTest::newRow("notes as a list")
            << dump(mutated([](Json &m) { m["notes"] = Json::array({"fixes"}); })) << "invalid_manifest";
        QTest::newRow("url missing") << dump(mutated([](Json &m) { m["installer"].erase("url"); }))
                                     << "invalid_manifest";
        QTest::newRow("sha256 missing")
            << dump(mutated([](Json &m) { m["installer"].erase("sha256"); })) << "invalid_manifest";
        QTest::newRow("sha256 of 63 digits")
            << dump(mutated([](Json &m) { m["installer"]["sha256"] = std::string(63, 'a'); }))
            << "invalid_manifest";
        QTest::newRow("sha256 not hexadecimal") << dump(mutated([](Json &m) {
            std::string digest(64, 'a');
            digest.back() = 'g';
            m["installer"]["sha256"] = digest;
        })) << "invalid_manifest";
        QTest::newRow("bytes as text")
            << dump(mutated([](Json &m) { m["installer"]["bytes"] = "100000"; })) << "invalid_manifest";
        QTest::newRow("bytes real") << dump(mutated([](Json &m) { m["installer"]["bytes"] = 100000.5; }))
                                    << "invalid_manifest";
        QTest::newRow("url not a URL") << dump(mutated([](Json &m) {
            setInstallerUrl(
                m, QStringLiteral("https://[www.quorvel.example/downloads/quorvel-windows-x64-1.6.0.exe"));
        })) << "invalid_manifest";
        QTest::newRow("a list") << QByteArray("[1, 2]") << "invalid_manifest";
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << "invalid_manifest";
        QTest::newRow("empty body") << QByteArray() << "invalid_manifest";
        QTest::newRow("invalid UTF-8 in a note")
            << dump(manifestFor(installer)).replace("Several fixes.", "Several \xC3\x28 fixes.")
            << "invalid_manifest";
        QTest::newRow("UTF-16 surrogate as UTF-8")
            << dump(manifestFor(installer)).replace("Several fixes.", "Several \xED\xA0\x80 fixes.")
            << "invalid_manifest";

        // The size bound of the manifest body.
        QTest::newRow("exactly 65536 bytes") << paddedManifest(65536) << "update 1.6.0";
        QTest::newRow("65537 bytes") << paddedManifest(65537) << "manifest_too_large";

        // The installer URL rules.
        const auto url = [&](const QString &text) {
            return dump(mutated([text](Json &m) { setInstallerUrl(m, text); }));
        };
        const QString base =
            QStringLiteral("https://www.quorvel.example/downloads/quorvel-windows-x64-1.6.0.exe");
        QTest::newRow("installer 443 written out")
            << url(QStringLiteral(
                   "https://www.quorvel.example:443/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "update 1.6.0";
        QTest::newRow("installer host in capitals")
            << url(QStringLiteral(
                   "https://WWW.QUORVEL.EXAMPLE/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "update 1.6.0";
        QTest::newRow("installer port 8443")
            << url(QStringLiteral(
                   "https://www.quorvel.example:8443/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer over http")
            << url(QStringLiteral(
                   "http://www.quorvel.example/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer user info")
            << url(QStringLiteral(
                   "https://me@www.quorvel.example/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer fragment") << url(base + "?build=18#run") << "invalid_installer_url";
        QTest::newRow("installer without query") << url(base) << "invalid_installer_url";
        QTest::newRow("installer build twice") << url(base + "?build=18&build=18") << "invalid_installer_url";
        QTest::newRow("installer second parameter")
            << url(base + "?build=18&channel=beta") << "invalid_installer_url";
        QTest::newRow("installer other build") << url(base + "?build=17") << "invalid_installer_url";
        QTest::newRow("installer build with leading zero")
            << url(base + "?build=018") << "invalid_installer_url";
        QTest::newRow("installer build without value") << url(base + "?build") << "invalid_installer_url";
        QTest::newRow("installer other version in the path")
            << url(QStringLiteral(
                   "https://www.quorvel.example/downloads/quorvel-windows-x64-1.5.9.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer other folder")
            << url(QStringLiteral("https://www.quorvel.example/files/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer path climbing out")
            << url(QStringLiteral(
                   "https://www.quorvel.example/downloads/../quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer host not allowed")
            << url(QStringLiteral("https://cdn.example/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
        QTest::newRow("installer on the other allowed host")
            << url(QStringLiteral("https://quorvel.example/downloads/quorvel-windows-x64-1.6.0.exe?build=18"))
            << "invalid_installer_url";
    }

    void manifestContent() {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        UpdateFixture fixture;
        fixture.serveSigned(manifestAnswer(body));
        auto service = fixture.makeService();
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))), expected);
    }

    void acceptedManifestGivesTheRelease() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        Json manifest = manifestFor(installer);
        manifest["installer"]["sha256"] = sha256Hex(installer).toLower().toStdString();
        manifest["notes"] = {
            {"zh", "修复"},  {"en", std::string(600, 'e')}, {"vi", std::string(601, 'v')}, {"th", 42},
            {"hi", nullptr}, {"fil", "Mga pag-aayos"},      {"de", "Korrekturen"}};
        manifest["extra"] = "ignored";
        fixture.serveSigned(FakeResponse::json(200, dump(manifest)));
        auto service = fixture.makeService();
        const auto outcome = runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")));
        QVERIFY(outcome.succeeded());
        const WindowsUpdateRelease release = outcome.value->value();
        QCOMPARE(release.version, QStringLiteral("1.6.0"));
        QCOMPARE(release.buildNumber, 18);
        QCOMPARE(release.url, QUrl(installerUrl(QStringLiteral("1.6.0"), 18)));
        QCOMPARE(release.sha256, sha256Hex(installer)); // upper case
        QCOMPARE(release.bytes, installerSize);
        QCOMPARE(release.publishedAtUtc, QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC));
        // The 601-character note and the notes that are not texts are dropped; the others stay.
        QCOMPARE(release.notes.keys(), QStringList({"de", "en", "fil", "zh"}));
        QCOMPARE(release.notes.value("en").size(), 600);

        // The guarded request, for the manifest and then its signature: a GET with the two
        // headers, routed to the local server as the host.
        const QList<RecordedRequest> requests = fixture.server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].path, QStringLiteral("/downloads/windows-update.json"));
        QCOMPARE(requests[1].path, QStringLiteral("/downloads/windows-update.json.sig"));
        for (const RecordedRequest &request : requests) {
            QCOMPARE(request.method, QByteArray("GET"));
            QCOMPARE(request.header("accept"), QByteArray("application/json, application/octet-stream"));
            QCOMPARE(request.header("cache-control"), QByteArray("no-cache"));
            QCOMPARE(request.header("x-forwarded-host"), QByteArray("www.quorvel.example"));
            QCOMPARE(request.header("x-forwarded-proto"), QByteArray("https"));
        }
    }

    // --- Trust in the manifest ---------------------------------------------------------------

    // Each way a host that answers for the update host could try to get its code run, or an old
    // release installed again, played against the loopback server. The installer the manifest
    // names is always there to be downloaded; none of these gets as far as asking for it.
    void threats_data() {
        QTest::addColumn<QString>("threat");
        QTest::addColumn<QString>("expected");
        QTest::newRow("valid manifest, wrong signature") << "wrong-signature"
                                                         << "signature_invalid";
        QTest::newRow("signature of other bytes") << "other-bytes"
                                                  << "signature_invalid";
        QTest::newRow("no signature") << "no-signature"
                                      << "signature_missing";
        QTest::newRow("empty signature") << "empty-signature"
                                         << "signature_missing";
        QTest::newRow("signature not base64") << "garbled-signature"
                                              << "signature_invalid";
        QTest::newRow("signature file over 1 KiB") << "long-signature"
                                                   << "signature_invalid";
        QTest::newRow("signature redirected") << "redirected-signature"
                                              << "redirect_rejected";
        QTest::newRow("signature answer 500") << "failing-signature"
                                              << "request_failed";
        QTest::newRow("signed by another key") << "other-key"
                                               << "signature_invalid";
        QTest::newRow("replay of an older signed manifest") << "replay"
                                                            << "manifest_rollback";
        QTest::newRow("lower build than one accepted") << "lower-build"
                                                       << "manifest_rollback";
        QTest::newRow("published before this build") << "stale"
                                                     << "manifest_stale";
        QTest::newRow("body trickling under the idle limit") << "trickle"
                                                             << "transport:timedOut";
        QTest::newRow("over-long manifest") << "over-long"
                                            << "manifest_too_large";
        QTest::newRow("installer matching a badly signed manifest") << "matching-installer"
                                                                    << "signature_invalid";
    }

    void threats() {
        QFETCH(QString, threat);
        QFETCH(QString, expected);
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        // Accepted earlier: build 18, published on 1 March.
        const UpdateMark accepted{utc("2026-03-01T08:30:00Z"), 18};
        QVERIFY(accepted.save(fixture.markPath()));
        QByteArray served = installer;

        // A newer manifest, correctly signed, unless the threat changes it.
        QByteArray manifest = offer(installer, 19, "2026-04-01T00:00:00Z");
        FakeResponse manifestResponse = manifestAnswer(manifest);
        FakeResponse signature = FakeResponse::raw(200, fixture.key.signatureText(manifest));
        const SigningKey otherKey;
        WindowsUpdateTimeouts timeouts = fastTimeouts();
        if (threat == QLatin1String("wrong-signature")) {
            QByteArray bytes = QByteArray::fromBase64(fixture.key.signatureText(manifest));
            bytes[10] = char(bytes[10] ^ 0x01);
            signature.body = bytes.toBase64() + '\n';
        } else if (threat == QLatin1String("other-bytes")) {
            signature.body = fixture.key.signatureText(offer(installer, 19, "2026-04-02T00:00:00Z"));
        } else if (threat == QLatin1String("no-signature")) {
            signature = FakeResponse::raw(404, "not found");
        } else if (threat == QLatin1String("empty-signature")) {
            signature.body.clear();
        } else if (threat == QLatin1String("garbled-signature")) {
            signature.body = "-----BEGIN SIGNATURE-----\n" + signature.body;
        } else if (threat == QLatin1String("long-signature")) {
            signature.body = QByteArray(1025 - signature.body.size(), ' ') + signature.body;
        } else if (threat == QLatin1String("redirected-signature")) {
            signature = FakeResponse::raw(302, QByteArray());
            signature.headers.append(
                qMakePair(QByteArray("Location"), QByteArray("https://www.quorvel.example/elsewhere.sig")));
        } else if (threat == QLatin1String("failing-signature")) {
            signature = FakeResponse::raw(500, "down");
        } else if (threat == QLatin1String("other-key")) {
            signature.body = otherKey.signatureText(manifest);
        } else if (threat == QLatin1String("matching-installer")) {
            // Another installer with a manifest that names its digest, beside the signature of
            // the genuine manifest.
            served = installerBytes(installerSize, 666);
            Json forged = manifestFor(served, QStringLiteral("1.6.0"), 19);
            forged["publishedAtUtc"] = "2026-04-01T00:00:00Z";
            manifestResponse = manifestAnswer(dump(forged));
        } else if (threat == QLatin1String("replay")) {
            // A later build, but published before the manifest accepted last.
            manifest = offer(installer, 19, "2026-02-01T00:00:00Z");
        } else if (threat == QLatin1String("lower-build")) {
            manifest = offer(installer, 17, "2026-04-01T00:00:00Z");
        } else if (threat == QLatin1String("stale")) {
            QVERIFY(QFile::remove(fixture.markPath()));
            manifest = offer(installer, 19, "2025-12-31T23:59:59Z");
        } else if (threat == QLatin1String("trickle")) {
            // 20 pieces 200 ms apart: never idle as long as the 600 ms limit, 4 s in all.
            manifestResponse.chunks.clear();
            const qsizetype piece = manifest.size() / 20 + 1;
            for (qsizetype at = 0; at < manifest.size(); at += piece)
                manifestResponse.chunks.append(manifest.mid(at, piece));
            manifestResponse.chunkDelayMs = 200;
            timeouts.manifestTotal = std::chrono::milliseconds(1500);
        } else if (threat == QLatin1String("over-long")) {
            manifest = offer(installer, 19, "2026-04-01T00:00:00Z");
            manifest.append(QByteArray(65537 - manifest.size(), ' '));
        }
        if (threat == QLatin1String("replay") || threat == QLatin1String("lower-build") ||
            threat == QLatin1String("stale") || threat == QLatin1String("over-long")) {
            manifestResponse = manifestAnswer(manifest);
            signature.body = fixture.key.signatureText(manifest);
        }
        const QByteArray markExpected = fileBytes(fixture.markPath());
        fixture.server.setHandler([&](const RecordedRequest &request) {
            if (request.path == QLatin1String("/downloads/windows-update.json"))
                return manifestResponse;
            if (request.path == QLatin1String("/downloads/windows-update.json.sig"))
                return signature;
            return FakeResponse::raw(200, served, "application/octet-stream");
        });
        auto service = fixture.makeService(manifestUrl(), timeouts);

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))), expected);
        if (threat == QLatin1String("trickle"))
            QVERIFY2(clock.elapsed() < 3500, qPrintable(QString::number(clock.elapsed())));
        for (const RecordedRequest &request : fixture.server.requests())
            QVERIFY2(request.path.startsWith(QLatin1String("/downloads/windows-update.json")),
                     qPrintable(request.path));
        QVERIFY2(entriesOf(fixture.downloadFolder()).isEmpty(),
                 qPrintable(entriesOf(fixture.downloadFolder()).join(", ")));
        // A refused manifest never raises the mark.
        QCOMPARE(fileBytes(fixture.markPath()), markExpected);
    }

    // Every accepted manifest raises the mark, one offering nothing new too; the mark file is
    // replaced as a whole, never rewritten in place.
    void acceptedManifestsRaiseTheMark() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        auto service = fixture.makeService();
        const auto check = [&](const QByteArray &manifest) {
            fixture.serveSigned(FakeResponse::json(200, manifest));
            return outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2"))));
        };
        const auto mark = [&] { return UpdateMark::load(fixture.markPath()); };

        Json current = manifestFor(installer, QStringLiteral("1.5.2"), 17);
        current["publishedAtUtc"] = "2026-02-01T10:00:00+02:00";
        QCOMPARE(check(dump(current)), QStringLiteral("none"));
        QVERIFY(mark());
        QCOMPARE(mark()->publishedAtUtc, utc("2026-02-01T08:00:00Z"));
        QCOMPARE(mark()->buildNumber, 17);

        QCOMPARE(check(offer(installer, 19, "2026-04-01T00:00:00Z")), QStringLiteral("update 1.6.0"));
        QCOMPARE(mark()->buildNumber, 19);
        // The same manifest again is no replay.
        QCOMPARE(check(offer(installer, 19, "2026-04-01T00:00:00Z")), QStringLiteral("update 1.6.0"));

#ifdef Q_OS_UNIX
        // A second name for the file as it is: a write in place would change what it reads.
        const QString held = fixture.temp.filePath(QStringLiteral("held-mark"));
        const QByteArray before = fileBytes(fixture.markPath());
        QCOMPARE(
            ::link(QFile::encodeName(fixture.markPath()).constData(), QFile::encodeName(held).constData()),
            0);
#endif
        QCOMPARE(check(offer(installer, 20, "2026-05-01T00:00:00Z")), QStringLiteral("update 1.6.0"));
        QCOMPARE(mark()->publishedAtUtc, utc("2026-05-01T00:00:00Z"));
        QCOMPARE(mark()->buildNumber, 20);
#ifdef Q_OS_UNIX
        QCOMPARE(fileBytes(held), before);
#endif
        QCOMPARE(entriesOf(QFileInfo(fixture.markPath()).absolutePath()), QStringList{"update-mark.json"});

        QCOMPARE(check(offer(installer, 19, "2026-06-01T00:00:00Z")), QStringLiteral("manifest_rollback"));
        QCOMPARE(check(offer(installer, 21, "2026-04-30T23:59:59Z")), QStringLiteral("manifest_rollback"));
        QCOMPARE(mark()->buildNumber, 20);
    }

    // A damaged or unreadable mark counts as none: the manifest is judged on its own and the mark
    // written afresh where that can be done.
    void damagedMarkCountsAsNone_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("not JSON") << QByteArray("\x01\x02garbage");
        QTest::newRow("cut short") << QByteArray("{\"publishedAtUtc\":\"2027-01-01T00:00:00Z\",\"buildNu");
        QTest::newRow("a list") << QByteArray("[20, \"2027-01-01T00:00:00Z\"]");
        QTest::newRow("fields of other types")
            << QByteArray("{\"publishedAtUtc\":20270101,\"buildNumber\":\"99\"}");
        QTest::newRow("not a date") << QByteArray("{\"publishedAtUtc\":\"later\",\"buildNumber\":99}");
        QTest::newRow("build beyond 64 bits") << QByteArray(
            "{\"publishedAtUtc\":\"2027-01-01T00:00:00Z\",\"buildNumber\":18446744073709551616}");
        QTest::newRow("far too long")
            << QByteArray("{\"publishedAtUtc\":\"2027-01-01T00:00:00Z\",\"buildNumber\":99}") +
                   QByteArray(5000, ' ');
        QTest::newRow("a folder in its place") << QByteArray("<folder>");
    }

    void damagedMarkCountsAsNone() {
        QFETCH(QByteArray, content);
        UpdateFixture fixture;
        QVERIFY(QDir().mkpath(QFileInfo(fixture.markPath()).absolutePath()));
        const bool folder = content == "<folder>";
        if (folder) {
            QVERIFY(QDir().mkpath(fixture.markPath()));
        } else {
            QFile file(fixture.markPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QByteArray installer = installerBytes(installerSize);
        fixture.serveSigned(FakeResponse::json(200, offer(installer, 18, "2026-03-01T08:30:00Z")));
        auto service = fixture.makeService();
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))),
                 QStringLiteral("update 1.6.0"));
        const std::optional<UpdateMark> mark = UpdateMark::load(fixture.markPath());
        QCOMPARE(mark.has_value(), !folder);
        if (mark) {
            QCOMPARE(mark->publishedAtUtc, utc("2026-03-01T08:30:00Z"));
            QCOMPARE(mark->buildNumber, 18);
        }
    }

    // The build's own trust: its key as 32 bytes and its release date (the dev build has both).
    void buildSettingsCarryTheTrust() {
        const UpdateTrust trust = UpdateSettings::fromBuild().trust;
        if (config::selfUpdateEnabled) {
            QCOMPARE(trust.publicKey.toHex(), QByteArray(config::updatePublicKey).toLower());
            QCOMPARE(trust.publicKey.size(), 32);
        }
        QVERIFY(trust.releaseDateUtc.isValid());
        QCOMPARE(trust.releaseDateUtc.toString(Qt::ISODate), QString::fromLatin1(config::releaseDateUtc));
        QCOMPARE(trust.markPath, UpdateMark::defaultPath());
        QCOMPARE(UpdateSettings::publicKeyFromHex(QString(63, QLatin1Char('a'))), QByteArray());
        QCOMPARE(UpdateSettings::publicKeyFromHex(QString(63, QLatin1Char('a')) + QLatin1Char('g')),
                 QByteArray());
        QCOMPARE(UpdateSettings::publicKeyFromHex(QString(64, QLatin1Char('F'))), QByteArray(32, char(0xff)));
    }

    void defaultMarkLivesInTheLocalDataFolder() {
        QTemporaryDir base;
        const QByteArray saved = qgetenv("LOCALAPPDATA");
        qputenv("LOCALAPPDATA", QFile::encodeName(base.path()));
        const QString path = UpdateMark::defaultPath();
        qputenv("LOCALAPPDATA", saved);
        QCOMPARE(path, QDir(base.path()).filePath(QStringLiteral("quorvel/update-mark.json")));
    }

    // The text of the signature file: padded standard base64 of the 64 signature bytes, with white
    // space around it and nothing else.
    void signatureText_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("expected");
        const int valid = int(SignatureCheck::valid);
        const int malformed = int(SignatureCheck::malformed);
        const int wrong = int(SignatureCheck::wrong);
        QTest::newRow("with a final line break") << "newline" << valid;
        QTest::newRow("bare") << "bare" << valid;
        QTest::newRow("spaces, tabs and CRLF around it") << "spaced" << valid;
        QTest::newRow("white space up to 1024 bytes") << "pad-1024" << valid;
        QTest::newRow("white space beyond 1024 bytes") << "pad-1025" << malformed;
        QTest::newRow("a line break inside") << "inner-break" << malformed;
        QTest::newRow("padding left off") << "unpadded" << malformed;
        QTest::newRow("URL-safe alphabet") << "urlsafe" << malformed;
        QTest::newRow("63 bytes") << "short" << malformed;
        QTest::newRow("65 bytes") << "long" << malformed;
        QTest::newRow("a stray character after it") << "trailing" << malformed;
        QTest::newRow("last digit not canonical") << "noncanonical" << malformed;
        QTest::newRow("the hex form") << "hex" << malformed;
        QTest::newRow("empty") << "empty" << malformed;
        QTest::newRow("manifest one byte longer") << "other-manifest" << wrong;
        QTest::newRow("key of 31 bytes") << "short-key" << wrong;
    }

    void signatureText() {
        QFETCH(QString, form);
        QFETCH(int, expected);
        const SigningKey key;
        QByteArray manifest = dump(manifestFor(installerBytes(1000)));
        QByteArray publicKey = key.publicKey;
        const QByteArray encoded = key.signatureText(manifest).trimmed();
        const QByteArray raw = QByteArray::fromBase64(encoded);
        QByteArray text = encoded + '\n';
        if (form == QLatin1String("bare"))
            text = encoded;
        else if (form == QLatin1String("spaced"))
            text = " \t\r\n" + encoded + "\r\n \t";
        else if (form == QLatin1String("pad-1024"))
            text = QByteArray(1024 - encoded.size(), ' ') + encoded;
        else if (form == QLatin1String("pad-1025"))
            text = QByteArray(1025 - encoded.size(), ' ') + encoded;
        else if (form == QLatin1String("inner-break"))
            text = encoded.left(40) + '\n' + encoded.mid(40);
        else if (form == QLatin1String("unpadded"))
            text = raw.toBase64(QByteArray::OmitTrailingEquals);
        else if (form == QLatin1String("urlsafe")) {
            // Bytes whose standard encoding holds "+" or "/" somewhere.
            QByteArray bytes(64, char(0xfb));
            text = bytes.toBase64(QByteArray::Base64UrlEncoding);
            QVERIFY(text.contains('-') || text.contains('_'));
        } else if (form == QLatin1String("short"))
            text = raw.left(63).toBase64();
        else if (form == QLatin1String("long"))
            text = (raw + 'x').toBase64();
        else if (form == QLatin1String("trailing"))
            text = encoded + "\n.";
        else if (form == QLatin1String("noncanonical")) {
            // The digit before "==" carries 4 unused bits; set one.
            const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            text = encoded;
            const qsizetype at = text.size() - 3;
            text[at] = alphabet.at(alphabet.indexOf(text.at(at)) | 1);
            QVERIFY(text != encoded);
        } else if (form == QLatin1String("hex"))
            text = raw.toHex();
        else if (form == QLatin1String("empty"))
            text.clear();
        else if (form == QLatin1String("other-manifest"))
            manifest.append(' ');
        else if (form == QLatin1String("short-key"))
            publicKey.chop(1);
        QCOMPARE(int(checkManifestSignature(manifest, text, publicKey)), expected);
    }

    // What a killed earlier run left is cleared at the next check: partial files and installers of
    // versions before the running one. Installers of this version or later, other files, and links
    // stay.
#ifdef Q_OS_UNIX
    void checkClearsLeftovers() {
        UpdateFixture fixture;
        QVERIFY(QDir().mkpath(fixture.downloadFolder()));
        const QDir folder(fixture.downloadFolder());
        const QStringList gone{"quorvel-windows-x64-1.6.0.exe.partial", "quorvel-windows-x64-1.5.1.exe",
                               "quorvel-windows-x64-1.4.10.exe", "quorvel-windows-x64-0.9.0.exe"};
        const QStringList kept{"quorvel-windows-x64-1.5.2.exe", "quorvel-windows-x64-1.5.10.exe",
                               "quorvel-windows-x64-1.6.0.exe", "quorvel-windows-x64-01.5.0.exe",
                               "notes.txt"};
        for (const QString &name : gone + kept) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("left over");
        }
        const QString victim = fixture.temp.filePath(QStringLiteral("victim"));
        QFile victimFile(victim);
        QVERIFY(victimFile.open(QIODevice::WriteOnly));
        victimFile.write("keep me");
        victimFile.close();
        QVERIFY(QFile::link(victim, folder.filePath(QStringLiteral("quorvel-windows-x64-1.0.0.exe"))));
        QVERIFY(QFile::link(victim, folder.filePath(QStringLiteral("linked.partial"))));

        // The check clears them whatever its outcome: here the host is down.
        fixture.server.enqueue(FakeResponse::raw(503, "down"));
        auto service = fixture.makeService();
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))),
                 QStringLiteral("request_failed"));
        QStringList expected = kept + QStringList{"quorvel-windows-x64-1.0.0.exe", "linked.partial"};
        expected.sort();
        QStringList entries = entriesOf(fixture.downloadFolder());
        entries.sort();
        QCOMPARE(entries, expected);
        QCOMPARE(fileBytes(victim), QByteArray("keep me"));
    }
#endif

    void noteFor_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("expected");
        const QStringList all{"zh", "en", "vi", "th", "hi", "fil"};
        QTest::newRow("own language") << all << "th"
                                      << "th note";
        QTest::newRow("tl reads as fil") << all << "tl"
                                         << "fil note";
        QTest::newRow("Filipino missing: English") << QStringList{"en", "zh"} << "fil"
                                                   << "en note";
        QTest::newRow("other language: English") << all << "de"
                                                 << "en note";
        QTest::newRow("neither: empty") << QStringList{"zh"} << "fil"
                                        << "";
        QTest::newRow("no notes") << QStringList{} << "en"
                                  << "";
    }

    void noteFor() {
        QFETCH(QStringList, languages);
        QFETCH(QString, asked);
        QFETCH(QString, expected);
        WindowsUpdateRelease release;
        for (const QString &language : languages)
            release.notes.insert(language, language + " note");
        QCOMPARE(release.noteFor(asked), expected);
    }

    // --- Guarded request ---------------------------------------------------------------------

    void manifestAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("302") << "302"
                             << "redirect_rejected";
        QTest::newRow("301") << "301"
                             << "redirect_rejected";
        QTest::newRow("304") << "304"
                             << "redirect_rejected";
        QTest::newRow("500") << "500"
                             << "request_failed";
        QTest::newRow("404") << "404"
                             << "request_failed";
        QTest::newRow("204") << "204"
                             << "request_failed";
        QTest::newRow("no answer") << "silent"
                                   << "transport:timedOut";
        QTest::newRow("body stalls") << "stall"
                                     << "transport:timedOut";
        QTest::newRow("connection reset") << "reset"
                                          << "transport:failed";
        QTest::newRow("nobody listening") << "refused"
                                          << "transport:failed";
    }

    void manifestAnswers() {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        UpdateFixture fixture;
        const QByteArray manifest = dump(manifestFor(installerBytes(installerSize)));
        if (answer == QLatin1String("silent")) {
            fixture.server.enqueue(FakeResponse::silent());
        } else if (answer == QLatin1String("stall")) {
            FakeResponse response = FakeResponse::json(200, QByteArray());
            response.chunks = {manifest.left(100), manifest.mid(100)};
            response.chunkDelayMs = 3000;
            fixture.server.enqueue(response);
        } else if (answer == QLatin1String("reset")) {
            FakeResponse response = FakeResponse::json(200, manifest);
            response.resetMidBody = true;
            fixture.server.enqueue(response);
        } else if (answer != QLatin1String("refused")) {
            FakeResponse response = FakeResponse::json(answer.toInt(), manifest);
            response.headers.append(qMakePair(
                QByteArray("Location"), QByteArray("https://www.quorvel.example/downloads/other.json")));
            fixture.server.enqueue(response);
        }
        std::unique_ptr<WindowsUpdateService> service;
        if (answer == QLatin1String("refused")) {
            const QStringList hosts{primaryHost, secondaryHost};
            const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::unusedPort()));
            service = std::make_unique<WindowsUpdateService>(
                manifestUrl(), hosts,
                std::make_unique<UpdateHttpClient>(UpdateRoute::toLoopback(hosts, nowhere)));
        } else {
            service = fixture.makeService();
        }
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))), expected);
        // A redirect is reported, never followed.
        for (const RecordedRequest &request : fixture.server.requests())
            QCOMPARE(request.path, QStringLiteral("/downloads/windows-update.json"));
    }

    // The update hosts may set cookies; no later request sends one back.
    void sendsNoCookieBack() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        const QByteArray manifest = dump(manifestFor(installer));
        for (int i = 0; i < 2; ++i) {
            FakeResponse answer = FakeResponse::json(200, manifest);
            answer.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("sid=s3cr3t; Path=/")));
            fixture.serveSigned(answer);
        }
        fixture.server.enqueue(FakeResponse::raw(200, installer, "application/octet-stream"));
        auto service = fixture.makeService();
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))),
                 QStringLiteral("update 1.6.0"));
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))),
                 QStringLiteral("update 1.6.0"));
        QCOMPARE(outcomeOf(runTask(service->downloadInstaller(releaseFor(installer), [](double) {}))),
                 QStringLiteral("ok"));

        const QList<RecordedRequest> requests = fixture.server.requests();
        QCOMPARE(requests.size(), 5);
        for (const RecordedRequest &request : requests)
            QVERIFY2(!request.hasHeader("cookie"), request.header("cookie").constData());
    }

    void closedServiceSendsNothing() {
        UpdateFixture fixture;
        fixture.server.enqueue(FakeResponse::silent());
        auto service = fixture.makeService();
        auto pending = service->checkForUpdate(17, QStringLiteral("1.5.2"));
        QVERIFY(fixture.server.waitForRequests(1));
        service->close();
        QCOMPARE(outcomeOf(runTask(std::move(pending), std::chrono::milliseconds(1000))),
                 QStringLiteral("transport:failed"));
        QCOMPARE(outcomeOf(runTask(service->checkForUpdate(17, QStringLiteral("1.5.2")))),
                 QStringLiteral("transport:failed"));
        QCOMPARE(fixture.server.requestCount(), 1);
    }

    // --- Route -------------------------------------------------------------------------------

    void routeTargetsStayOnThisMachine_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("127.0.0.1") << "http://127.0.0.1:8787" << true;
        QTest::newRow("localhost") << "http://localhost:8787" << true;
        QTest::newRow("::1") << "http://[::1]:8787" << true;
        QTest::newRow("127.0.0.1 with a slash") << "http://127.0.0.1:8787/" << true;
        QTest::newRow("another machine") << "http://10.0.0.8:8787" << false;
        QTest::newRow("a name") << "http://updates.quorvel.example:8787" << false;
        QTest::newRow("localhost lookalike") << "http://localhost.evil.example:8787" << false;
        QTest::newRow("no port") << "http://127.0.0.1" << false;
        QTest::newRow("https") << "https://127.0.0.1:8787" << false;
        QTest::newRow("a path") << "http://127.0.0.1:8787/mirror" << false;
        QTest::newRow("user info") << "http://me@127.0.0.1:8787" << false;
        QTest::newRow("empty") << "" << false;
    }

    void routeTargetsStayOnThisMachine() {
        QFETCH(QString, target);
        QFETCH(bool, accepted);
        QCOMPARE(UpdateRoute::toLoopback({primaryHost}, QUrl(target)).has_value(), accepted);
    }

    void routeCoversOnlyThePinnedOrigin_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("routed");
        const QString local = QStringLiteral("http://127.0.0.1:9000");
        QTest::newRow("manifest") << "https://www.quorvel.example/downloads/windows-update.json"
                                  << local + "/downloads/windows-update.json";
        QTest::newRow("installer with query")
            << "https://quorvel.example/downloads/a.exe?build=18" << local + "/downloads/a.exe?build=18";
        QTest::newRow("443 written out") << "https://www.quorvel.example:443/x" << local + "/x";
        QTest::newRow("http is not the pinned origin") << "http://www.quorvel.example/x"
                                                       << "";
        QTest::newRow("other port") << "https://www.quorvel.example:8443/x"
                                    << "";
        QTest::newRow("other host") << "https://cdn.example/x"
                                    << "";
    }

    void routeCoversOnlyThePinnedOrigin() {
        QFETCH(QString, url);
        QFETCH(QString, routed);
        const auto route =
            UpdateRoute::toLoopback({primaryHost, secondaryHost}, QUrl("http://127.0.0.1:9000"));
        QVERIFY(route);
        QCOMPARE(route->covers(QUrl(url)), !routed.isEmpty());
        if (!routed.isEmpty())
            QCOMPARE(route->apply(QUrl(url)).toString(), routed);
    }

    // --- Download ----------------------------------------------------------------------------

    void downloadWritesTheVerifiedFile() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        FakeResponse response = FakeResponse::raw(200, QByteArray(), "application/octet-stream");
        for (qsizetype at = 0; at < installer.size(); at += 30000)
            response.chunks.append(installer.mid(at, 30000));
        response.chunkDelayMs = 40;
        fixture.server.enqueue(response);
        auto service = fixture.makeService();
        const WindowsUpdateRelease release = releaseFor(installer);
        QList<double> progress;
        const auto outcome =
            runTask(service->downloadInstaller(release, [&](double f) { progress.append(f); }));

        QCOMPARE(outcomeOf(outcome), QStringLiteral("ok"));
        const QString file = *outcome.value;
        QCOMPARE(QFileInfo(file).canonicalFilePath(),
                 QFileInfo(fixture.finalPath(release)).canonicalFilePath());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll() == installer);
        QVERIFY(fixture.partialFiles().isEmpty());
        QVERIFY(progress.size() >= 3);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(progress.last(), 1.0);
        QVERIFY(progress.first() > 0.0 && progress.first() < 1.0);

        const RecordedRequest request = fixture.server.lastRequest();
        QCOMPARE(request.path, QStringLiteral("/downloads/quorvel-windows-x64-1.6.0.exe"));
        QCOMPARE(request.rawQuery, QByteArray("build=18"));
        QCOMPARE(request.header("cache-control"), QByteArray("no-cache"));
#ifdef Q_OS_UNIX
        // The download folder is private to this user.
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(fixture.downloadFolder()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);
#endif
    }

    void downloadFaults_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("requested");
        QTest::newRow("one byte more") << "more"
                                       << "size_mismatch" << true;
        QTest::newRow("one byte more in a late chunk") << "more-late"
                                                       << "size_mismatch" << true;
        QTest::newRow("one byte fewer") << "fewer"
                                        << "size_mismatch" << true;
        QTest::newRow("announced length too long") << "announced-more"
                                                   << "size_mismatch" << true;
        QTest::newRow("announced length too short") << "announced-fewer"
                                                    << "size_mismatch" << true;
        QTest::newRow("redirect") << "redirect"
                                  << "redirect_rejected" << true;
        QTest::newRow("server error") << "500"
                                      << "request_failed" << true;
        QTest::newRow("not found") << "404"
                                   << "request_failed" << true;
        QTest::newRow("no answer") << "silent"
                                   << "download_failed" << true;
        QTest::newRow("stalled body") << "stall"
                                      << "download_failed" << true;
        QTest::newRow("body trickling past its deadline") << "trickle"
                                                          << "download_failed" << true;
        QTest::newRow("connection reset") << "reset"
                                          << "download_failed" << true;
        QTest::newRow("corrupted body") << "corrupt"
                                        << "hash_mismatch" << true;
        QTest::newRow("download folder is a file") << "folder-is-file"
                                                   << "download_failed" << false;
        QTest::newRow("temporary folder under a file") << "temp-under-file"
                                                       << "download_failed" << false;
        QTest::newRow("no temporary folder") << "temp-empty"
                                             << "download_failed" << false;
        QTest::newRow("size 0") << "size-0"
                                << "invalid_size" << false;
        QTest::newRow("size above 250 MiB") << "size-huge"
                                            << "invalid_size" << false;
        QTest::newRow("installer URL broken") << "bad-url"
                                              << "invalid_installer_url" << false;
    }

    void downloadFaults() {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        QFETCH(bool, requested);
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        WindowsUpdateRelease release = releaseFor(installer);
        auto service = fixture.makeService();

        FakeResponse response = FakeResponse::raw(200, installer, "application/octet-stream");
        if (fault == QLatin1String("more")) {
            response.body = installer + "X";
            response.sendContentLength = false;
        } else if (fault == QLatin1String("more-late")) {
            response.body.clear();
            response.chunks = {installer.left(60000), installer.mid(60000), QByteArray("X")};
            response.chunkDelayMs = 150;
            response.sendContentLength = false;
        } else if (fault == QLatin1String("fewer")) {
            response.body = installer.chopped(1);
            response.sendContentLength = false;
        } else if (fault == QLatin1String("announced-more")) {
            response.body = installer + "X";
        } else if (fault == QLatin1String("announced-fewer")) {
            response.body = installer.chopped(1);
        } else if (fault == QLatin1String("redirect")) {
            response = FakeResponse::raw(302, QByteArray());
            response.headers.append(
                qMakePair(QByteArray("Location"),
                          QByteArray("https://www.quorvel.example/mirror/quorvel-windows-x64-1.6.0.exe")));
        } else if (fault == QLatin1String("500") || fault == QLatin1String("404")) {
            response.status = fault.toInt();
        } else if (fault == QLatin1String("silent")) {
            response = FakeResponse::silent();
        } else if (fault == QLatin1String("stall")) {
            response.body.clear();
            response.chunks = {installer.left(50000), installer.mid(50000)};
            response.chunkDelayMs = 3000;
        } else if (fault == QLatin1String("trickle")) {
            // Never idle as long as the 600 ms limit, but 2 s in all against a limit of 0.5 s
            // plus 0.1 s for the size.
            response.body.clear();
            for (qsizetype at = 0; at < installerSize; at += 10000)
                response.chunks.append(installer.mid(at, 10000));
            response.chunkDelayMs = 200;
            WindowsUpdateTimeouts timeouts = fastTimeouts();
            timeouts.installerAllowance = std::chrono::milliseconds(500);
            timeouts.installerMinBytesPerSecond = 1000000;
            service->setTimeouts(timeouts);
        } else if (fault == QLatin1String("reset")) {
            response.resetMidBody = true;
        } else if (fault == QLatin1String("corrupt")) {
            response.body[installerSize / 2] = char(response.body[installerSize / 2] ^ 0x5a);
        } else if (fault == QLatin1String("folder-is-file")) {
            QFile file(fixture.downloadFolder());
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (fault == QLatin1String("temp-under-file")) {
            QFile file(fixture.temp.filePath("plain-file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            service->setTemporaryDirectoryProvider([&] { return fixture.temp.filePath("plain-file/temp"); });
        } else if (fault == QLatin1String("temp-empty")) {
            service->setTemporaryDirectoryProvider([] { return QString(); });
        } else if (fault == QLatin1String("size-0")) {
            release.bytes = 0;
        } else if (fault == QLatin1String("size-huge")) {
            release.bytes = WindowsUpdateService::maxInstallerBytes + 1;
        } else if (fault == QLatin1String("bad-url")) {
            release.url =
                QUrl(QStringLiteral("https://cdn.example/downloads/quorvel-windows-x64-1.6.0.exe?build=18"));
        }
        fixture.server.enqueue(response);

        // At every progress report the partial file holds exactly the bytes counted so far: a chunk
        // is written only after it has been counted, so no byte beyond "bytes" ever reaches it.
        const QString partial = fixture.finalPath(release) + QStringLiteral(".partial");
        QList<qint64> written;
        QList<double> reported;
        const auto outcome = runTask(service->downloadInstaller(release, [&](double fraction) {
            reported.append(fraction);
            written.append(QFileInfo(partial).size());
        }));

        QCOMPARE(outcomeOf(outcome), expected);
        // Only the installer itself is asked for (Qt may send a GET again on a connection the server
        // closed early); a redirect is never followed.
        QCOMPARE(fixture.server.requestCount() > 0, requested);
        for (const RecordedRequest &request : fixture.server.requests())
            QCOMPARE(request.path, QStringLiteral("/downloads/quorvel-windows-x64-1.6.0.exe"));
        for (qsizetype i = 0; i < reported.size(); ++i) {
            QVERIFY(written[i] <= installerSize);
            QCOMPARE(written[i], qint64(std::llround(reported[i] * double(installerSize))));
        }
        QVERIFY2(fixture.partialFiles().isEmpty(), qPrintable(fixture.partialFiles().join(", ")));
        QVERIFY(!QFileInfo::exists(fixture.finalPath(release)) || fault == QLatin1String("folder-is-file"));
    }

    void earlierFileIsReplacedOnlyByAVerifiedOne() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        const WindowsUpdateRelease release = releaseFor(installer);
        QVERIFY(QDir().mkpath(fixture.downloadFolder()));
        QFile earlier(fixture.finalPath(release));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier complete download");
        earlier.close();
        auto service = fixture.makeService();

        QByteArray corrupted = installer;
        corrupted[10] = char(corrupted[10] ^ 1);
        fixture.server.enqueue(FakeResponse::raw(200, corrupted, "application/octet-stream"));
        QCOMPARE(outcomeOf(runTask(service->downloadInstaller(release, {}))),
                 QStringLiteral("hash_mismatch"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier complete download"));
        earlier.close();

        fixture.server.enqueue(FakeResponse::raw(200, installer, "application/octet-stream"));
        QCOMPARE(outcomeOf(runTask(service->downloadInstaller(release, {}))), QStringLiteral("ok"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QVERIFY(earlier.readAll() == installer);
        QVERIFY(fixture.partialFiles().isEmpty());
    }

    void leftoverPartialFileIsReplaced() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        const WindowsUpdateRelease release = releaseFor(installer);
        QVERIFY(QDir().mkpath(fixture.downloadFolder()));
        QFile leftover(fixture.finalPath(release) + ".partial");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write(QByteArray(installerSize + 50, 'x')); // a crashed earlier run
        leftover.close();
        fixture.server.enqueue(FakeResponse::raw(200, installer, "application/octet-stream"));
        auto service = fixture.makeService();
        QCOMPARE(outcomeOf(runTask(service->downloadInstaller(release, {}))), QStringLiteral("ok"));
        QVERIFY(fixture.partialFiles().isEmpty());
    }

    // Closing or destroying the service stops a download in flight and deletes its partial file
    // before it returns, without another turn of the event loop: during the transfer, and between
    // two turns of the digest (an installer of several turns' worth of blocks).
    void endingTheServiceDeletesThePartialFileAtOnce_data() {
        QTest::addColumn<bool>("duringDigest");
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("closed during the transfer") << false << false;
        QTest::newRow("closed during the digest") << true << false;
        QTest::newRow("destroyed during the digest") << true << true;
    }

    void endingTheServiceDeletesThePartialFileAtOnce() {
        QFETCH(bool, duringDigest);
        QFETCH(bool, destroyed);
        UpdateFixture fixture;
        const QByteArray installer =
            installerBytes(duringDigest ? 3 * 8 * FileSha256::blockSize + 1000 : installerSize);
        const WindowsUpdateRelease release = releaseFor(installer);
        FakeResponse response = FakeResponse::raw(200, installer, "application/octet-stream");
        if (!duringDigest) {
            response.body.clear();
            response.chunks = {installer.left(30000), installer.mid(30000)};
            response.chunkDelayMs = 3000;
        }
        fixture.server.enqueue(response);
        auto service = fixture.makeService();
        double reported = 0.0;
        QCoro::Task<QString> download =
            service->downloadInstaller(release, [&](double fraction) { reported = fraction; });

        if (duringDigest) {
            // One pass at a time until the last byte is written, then two more: the end of the
            // body is seen and the digest has begun, with turns still to go.
            QElapsedTimer waited;
            waited.start();
            while (reported < 1.0 && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCOMPARE(reported, 1.0);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        } else {
            QTRY_VERIFY(reported > 0.0);
        }
        QVERIFY(!download.isReady());
        QCOMPARE(fixture.partialFiles().size(), 1);
        QVERIFY(!QFileInfo::exists(fixture.finalPath(release)));

        if (destroyed)
            service.reset();
        else
            service->close();
        QCOMPARE(fixture.partialFiles(), QStringList());
        QCOMPARE(outcomeOf(runTask(std::move(download))), QStringLiteral("download_failed"));
        QCOMPARE(entriesOf(fixture.downloadFolder()), QStringList());
    }

#ifdef Q_OS_UNIX
    void plantedPathsAreNeverWrittenThrough_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("link");
        QTest::newRow("link at the partial file") << ".partial" << true;
        QTest::newRow("folder at the partial file") << ".partial" << false;
        QTest::newRow("link at the final file") << "" << true;
        QTest::newRow("folder at the final file") << "" << false;
    }

    void plantedPathsAreNeverWrittenThrough() {
        QFETCH(QString, where);
        QFETCH(bool, link);
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        const WindowsUpdateRelease release = releaseFor(installer);
        QVERIFY(QDir().mkpath(fixture.downloadFolder()));
        const QString planted = fixture.finalPath(release) + where;
        const QString target = fixture.temp.filePath(QStringLiteral("victim"));
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("keep me");
        victim.close();
        if (link)
            QVERIFY(QFile::link(target, planted));
        else
            QVERIFY(QDir().mkpath(planted + "/inside"));
        fixture.server.enqueue(FakeResponse::raw(200, installer, "application/octet-stream"));
        auto service = fixture.makeService();

        QCOMPARE(outcomeOf(runTask(service->downloadInstaller(release, {}))),
                 QStringLiteral("download_failed"));
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("keep me"));
        // The planted entry is left as it was; nothing else remains.
        const QFileInfo plantedInfo(planted);
        QCOMPARE(plantedInfo.isSymLink(), link);
        QCOMPARE(QFileInfo(planted + "/inside").isDir(), !link);
        const QStringList entries =
            QDir(fixture.downloadFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QCOMPARE(entries, QStringList{plantedInfo.fileName()});
    }

    void downloadFolderOfAnotherKindIsRefused() {
        UpdateFixture fixture;
        // The folder name taken by a link to a folder elsewhere.
        const QString elsewhere = fixture.temp.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, fixture.downloadFolder()));
        fixture.server.enqueue(
            FakeResponse::raw(200, installerBytes(installerSize), "application/octet-stream"));
        auto service = fixture.makeService();
        QCOMPARE(
            outcomeOf(runTask(service->downloadInstaller(releaseFor(installerBytes(installerSize)), {}))),
            QStringLiteral("download_failed"));
        QVERIFY(QDir(elsewhere).isEmpty());
        QCOMPARE(fixture.server.requestCount(), 0);
    }

    void defaultTemporaryDirectoryIsThePerUserCache() {
        const QByteArray saved = qgetenv("XDG_CACHE_HOME");
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        const QString folder = WindowsUpdateService::_defaultTempDirectory();
        qputenv("XDG_CACHE_HOME", saved);
        QCOMPARE(folder, cache.path());
    }
#endif

    // --- Installation ------------------------------------------------------------------------

    void installChecksTheFileAgain_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("verified file") << ""
                                       << "ok";
        QTest::newRow("file gone") << "delete"
                                   << "installer_missing";
        QTest::newRow("file renamed") << "rename"
                                      << "installer_missing";
        QTest::newRow("a link in its place") << "link"
                                             << "installer_missing";
        QTest::newRow("file shortened") << "shorten"
                                        << "installer_changed";
        QTest::newRow("file lengthened") << "lengthen"
                                         << "installer_changed";
        QTest::newRow("one byte altered") << "alter"
                                          << "installer_changed";
        QTest::newRow("launcher cannot start it") << "launcher-fails"
                                                  << "install_failed";
        QTest::newRow("installer URL broken") << "bad-url"
                                              << "invalid_installer_url";
    }

    void installChecksTheFileAgain() {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        WindowsUpdateRelease release = releaseFor(installer);
        fixture.server.enqueue(FakeResponse::raw(200, installer, "application/octet-stream"));
        auto service = fixture.makeService();
        const auto downloaded = runTask(service->downloadInstaller(release, {}));
        QVERIFY(downloaded.succeeded());
        QString file = *downloaded.value;

        QFile handle(file);
        if (change == QLatin1String("delete")) {
            QVERIFY(handle.remove());
        } else if (change == QLatin1String("rename")) {
            const QString renamed = file + QStringLiteral(".exe");
            QVERIFY(handle.rename(renamed));
            file = renamed;
        } else if (change == QLatin1String("link")) {
            const QString moved = fixture.temp.filePath(QStringLiteral("moved.exe"));
            QVERIFY(QFile::rename(file, moved));
            QVERIFY(QFile::link(moved, file));
        } else if (change == QLatin1String("shorten")) {
            QVERIFY(handle.resize(installerSize - 1));
        } else if (change == QLatin1String("lengthen")) {
            QVERIFY(handle.open(QIODevice::Append));
            handle.write("!");
            handle.close();
        } else if (change == QLatin1String("alter")) {
            QVERIFY(handle.open(QIODevice::ReadWrite));
            handle.seek(installerSize - 1);
            const char last = handle.read(1).at(0);
            handle.seek(installerSize - 1);
            handle.write(QByteArray(1, char(last ^ 0x01)));
            handle.close();
        } else if (change == QLatin1String("launcher-fails")) {
            fixture.launcherSucceeds = false;
        } else if (change == QLatin1String("bad-url")) {
            release.url.setQuery(QStringLiteral("build=19"));
        }

        QCOMPARE(outcomeOf(runTask(service->installAndRestart(release, file))), expected);
        const bool launched = expected == QLatin1String("ok") || expected == QLatin1String("install_failed");
        QCOMPARE(fixture.launchedPrograms.size(), launched ? 1 : 0);
        QCOMPARE(fixture.exitCodes, expected == QLatin1String("ok") ? QList<int>{0} : QList<int>{});
    }

    void installStartsTheFileDirectlyThenExits() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(installerSize);
        const WindowsUpdateRelease release = releaseFor(installer);
        fixture.server.enqueue(FakeResponse::raw(200, installer, "application/octet-stream"));
        WindowsUpdateTimeouts timeouts = fastTimeouts();
        timeouts.restartDelay = WindowsUpdateTimeouts{}.restartDelay;
        auto service = fixture.makeService(manifestUrl(), timeouts);
        const QString file = *runTask(service->downloadInstaller(release, {})).value;

        QElapsedTimer sinceLaunch;
        qint64 exitAfter = -1;
        service->setInstallerLauncher([&](const QString &program, const QStringList &arguments) {
            fixture.launchedPrograms.append(program);
            fixture.launchedArguments.append(arguments);
            sinceLaunch.start();
            return true;
        });
        service->setProcessExit([&](int code) {
            exitAfter = sinceLaunch.elapsed();
            fixture.exitCodes.append(code);
        });
        QCOMPARE(outcomeOf(runTask(service->installAndRestart(release, file))), QStringLiteral("ok"));
        QCOMPARE(fixture.launchedPrograms,
                 QStringList{QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())});
        QCOMPARE(fixture.launchedArguments.value(0),
                 QStringList({"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/CLOSEAPPLICATIONS",
                              "/AUTOUPDATE=1"}));
        QCOMPARE(fixture.exitCodes, QList<int>{0});
        QVERIFY2(exitAfter >= 350, qPrintable(QString::number(exitAfter)));
    }

#ifdef Q_OS_UNIX
    void defaultLauncherPassesTheArgumentsWithoutAShell() {
        // A program whose folder and name would mean something to a shell; it writes what it got.
        QTemporaryDir temp;
        const QString folder = temp.filePath(QStringLiteral("a folder; touch $(echo pwned)"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/installer 'x' & y");
        const QString output = temp.filePath(QStringLiteral("arguments.txt"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$QUORVEL_ARGS_OUT.tmp\"\n"
            "mv \"$QUORVEL_ARGS_OUT.tmp\" \"$QUORVEL_ARGS_OUT\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("QUORVEL_ARGS_OUT", QFile::encodeName(output));
        const QStringList arguments =
            WindowsUpdateService::installerArguments() + QStringList{"$(id)", "a b"};
        QVERIFY(WindowsUpdateService::_defaultInstallerLauncher(program, arguments));
        qunsetenv("QUORVEL_ARGS_OUT");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(output), 10000);
        QFile result(output);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()).split('\n', Qt::SkipEmptyParts), arguments);
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QVERIFY(!WindowsUpdateService::_defaultInstallerLauncher(temp.filePath("missing.exe"), arguments));
    }
#endif
};

QTEST_GUILESS_MAIN(TestUpdateService)
#include "tst_update_service.moc"
