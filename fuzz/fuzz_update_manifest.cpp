// The self-update check as it meets the update host: a real HTTP exchange on loopback, through the
// update client's route from the pinned https origin. The first byte picks what is fuzzed:
//   even: the manifest body (the rest of the input), served with status 200 at the pinned
//         manifest URL, with its genuine signature beside it (signed here with the development
//         test key, which the service trusts);
//   odd:  the manifest URL the service is built with (the rest, as UTF-8); the host answers 404.
// The service runs with a release date and a high-water mark written afresh before every input.
// Properties checked: the check ends; it fails only with a WindowsUpdateException of a check's own
// codes (never a signature code, since every manifest is genuinely signed), or with the network
// layer's time-out; a release it gives is newer than the running build, published neither before
// the release date nor before the mark, not below the mark's build, and passes the installer URL
// rules on the manifest's host, with a 64-digit upper-case digest; the mark then covers it; a
// manifest URL that gets as far as a request passes the manifest URL rules (and the pinned URL on
// either host is accepted).
#include "core/update/update_http_client.h"
#include "core/update/update_response.h"
#include "core/update/windows_update_exception.h"
#include "core/update/windows_update_service.h"
#include "development_signer.h"
#include "fuzz_support.h"
#include "loopback_responder.h"
#include "support/task_runner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

using namespace quorvel;
using namespace quorvel::fuzz;
using namespace std::chrono_literals;

namespace {

const QStringList hosts{QStringLiteral("www.quorvel.example"), QStringLiteral("quorvel.example")};
const QUrl pinnedManifest(QStringLiteral("https://www.quorvel.example/downloads/windows-update.json"));
constexpr qint64 runningBuild = 17;
const QString runningVersion = QStringLiteral("1.5.2");

const QDateTime releaseDate = QDateTime::fromString(QStringLiteral("2026-12-01T00:00:00Z"), Qt::ISODate);
const QDateTime markPublished = QDateTime::fromString(QStringLiteral("2026-12-05T00:00:00Z"), Qt::ISODate);
constexpr qint64 markBuild = 10;
const QByteArray signaturePath = "/downloads/windows-update.json.sig";

// The mark file, in a folder of its own for the whole run.
const QString &markPath() {
    static QTemporaryDir *folder = new QTemporaryDir();
    static const QString path = folder->filePath(QStringLiteral("update-mark.json"));
    return path;
}

void writeMark() {
    QFile file(markPath());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the mark can be written");
    file.write(R"({"publishedAtUtc":"2026-12-05T00:00:00Z","buildNumber":10})");
}

// The mark as the file holds it after the check.
QJsonObject markAfter() {
    QFile file(markPath());
    require(file.open(QIODevice::ReadOnly), "the mark is still there");
    return QJsonDocument::fromJson(file.readAll()).object();
}

LoopbackResponder &responder() {
    static LoopbackResponder *instance = [] {
        ensureApplication();
        auto *server = new LoopbackResponder();
        require(server->listen(), "loopback server listens");
        return server;
    }();
    return *instance;
}

std::unique_ptr<WindowsUpdateService> serviceFor(const QUrl &manifest) {
    auto route = UpdateRoute::toLoopback(hosts, QUrl(responder().baseUrl()));
    require(route.has_value(), "the loopback route is accepted");
    UpdateTrust trust;
    trust.publicKey = developmentPublicKey();
    trust.releaseDateUtc = releaseDate;
    trust.markPath = markPath();
    auto service = std::make_unique<WindowsUpdateService>(manifest, hosts, trust,
                                                          std::make_unique<UpdateHttpClient>(*route));
    WindowsUpdateTimeouts timeouts;
    timeouts.manifestHead = 5s;
    timeouts.manifestChunk = 5s;
    timeouts.manifestTotal = 8s;
    service->setTimeouts(timeouts);
    return service;
}

QByteArray httpAnswer(int status, const QByteArray &type, const QByteArray &body) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: " + type +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Every request gets `body` with `status`; with a signature, the signature file gets it.
void answer(int status, const QByteArray &body, const QByteArray &signature = {}) {
    responder().setAnswer(httpAnswer(status, "application/json", body), false);
    responder().setAnswerFor(signaturePath,
                             signature.isEmpty() ? QByteArray() : httpAnswer(200, "text/plain", signature));
}

std::string describe(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return typeid(e).name() + std::string(": ") + e.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

// No user information, not even an empty one: "https://@host/" names an (empty) user.
bool hasNoUserPart(const QUrl &url) {
    return url.userInfo().isEmpty() && !url.authority(QUrl::FullyEncoded).contains(u'@');
}

// The path as it is written: "%2F" is not a slash, so "/downloads%2Fwindows-update.json" is another
// path (a web host may well serve another file for it).
QString writtenPath(const QUrl &url) {
    return url.path(QUrl::FullyEncoded);
}

bool passesManifestRules(const QUrl &url) {
    // A written-out 443, the scheme's own port, counts as none.
    return url.isValid() && url.scheme() == u"https" && hosts.contains(url.host().toLower()) &&
           url.port(443) == 443 && hasNoUserPart(url) && !url.hasQuery() && !url.hasFragment() &&
           writtenPath(url) == u"/downloads/windows-update.json";
}

bool newerThanRunning(const WindowsUpdateRelease &release) {
    static const QRegularExpression pattern(QStringLiteral(R"(^(0|[1-9]\d*)\.(0|[1-9]\d*)\.(0|[1-9]\d*)$)"));
    const auto match = pattern.match(release.version);
    if (!match.hasMatch())
        return false;
    const QList<qulonglong> mine{1, 5, 2};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const qulonglong part = match.captured(i + 1).toULongLong(&ok);
        if (!ok || part != mine[i])
            return !ok || part > mine[i]; // a number too long for 64 bits is larger than ours
    }
    return release.buildNumber > runningBuild;
}

void releasePassesInstallerRules(const WindowsUpdateRelease &release) {
    const QUrl &url = release.url;
    const std::string shown = url.toString().toStdString();
    require(url.scheme() == u"https" && url.port(443) == 443 && hasNoUserPart(url) && !url.hasFragment(),
            "an installer URL is plain https", shown);
    require(url.host().compare(pinnedManifest.host(), Qt::CaseInsensitive) == 0,
            "the installer is on the manifest's host", shown);
    require(writtenPath(url) ==
                QStringLiteral("/downloads/quorvel-windows-x64-") + release.version + QStringLiteral(".exe"),
            "the installer path names the version", shown);
    const QUrlQuery query(url);
    require(query.queryItems().size() == 1 &&
                query.queryItemValue(QStringLiteral("build")) == QString::number(release.buildNumber),
            "the query is the build number", shown);
    static const QRegularExpression digest(QStringLiteral("^[A-F0-9]{64}$"));
    require(digest.match(release.sha256).hasMatch(), "the digest is 64 upper-case hexadecimal digits",
            release.sha256.toStdString());
    require(release.buildNumber > 0, "the build number is positive");
    require(newerThanRunning(release), "only a newer build is offered", release.version.toStdString());
    const std::string published = release.publishedAtUtc.toString(Qt::ISODateWithMs).toStdString();
    require(release.publishedAtUtc.isValid() && release.publishedAtUtc >= releaseDate,
            "a release is not published before the running build", published);
    require(release.publishedAtUtc >= markPublished && release.buildNumber >= markBuild,
            "a release is not below the mark", published);
    // The mark now covers the accepted manifest.
    const QJsonObject mark = markAfter();
    const QDateTime marked =
        QDateTime::fromString(mark.value(QStringLiteral("publishedAtUtc")).toString(), Qt::ISODate);
    require(marked.isValid() && marked >= release.publishedAtUtc.addMSecs(-999) &&
                mark.value(QStringLiteral("buildNumber")).toInteger() >= release.buildNumber,
            "the mark is raised to the accepted manifest", published);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput input(data, size);
    const bool urlMode = input.byte() & 1;
    const QByteArray rest = input.rest();
    responder();

    const QUrl manifest = urlMode ? QUrl(QString::fromUtf8(rest)) : pinnedManifest;
    if (urlMode)
        answer(404, "{}");
    else
        answer(200, rest, developmentSignatureText(rest) + "\n");
    writeMark();

    // The pinned URL's service lasts the whole run, as the application's does, and keeps its
    // connection to the host; a fuzzed URL gets a service of its own.
    static WindowsUpdateService *const pinned = serviceFor(pinnedManifest).release();
    std::unique_ptr<WindowsUpdateService> own = urlMode ? serviceFor(manifest) : nullptr;
    WindowsUpdateService *service = urlMode ? own.get() : pinned;
    const auto outcome = test::runTask(service->checkForUpdate(runningBuild, runningVersion), 10s);
    require(outcome.finished, "the check ends");
    if (own)
        own->close();

    if (outcome.succeeded()) {
        require(!urlMode, "a 404 gives no answer");
        if (outcome.value && *outcome.value)
            releasePassesInstallerRules(**outcome.value);
        return 0;
    }
    // The loopback host always answers, but a machine busy enough can still outlast a time limit;
    // that is the network layer's time-out, which the check passes on as it is.
    if (const auto transport = outcome.errorAs<UpdateTransportError>()) {
        require(transport->kind() == UpdateTransportError::Kind::timedOut,
                "the only transport failure on loopback is a time-out");
        return 0;
    }
    const auto error = outcome.errorAs<WindowsUpdateException>();
    require(error.has_value(), "a check fails only with its own exception", describe(outcome.error));
    const QString code = error->code();
    if (urlMode) {
        if (code == QLatin1String(update_codes::invalidManifestUrl))
            require(!passesManifestRules(manifest), "a URL within the rules is accepted",
                    manifest.toString().toStdString());
        else
            require(passesManifestRules(manifest) && code == QLatin1String(update_codes::requestFailed),
                    "a URL that is requested passes the rules", manifest.toString().toStdString());
        return 0;
    }
    static const QStringList checkCodes{
        QLatin1String(update_codes::invalidManifest),     QLatin1String(update_codes::invalidVersion),
        QLatin1String(update_codes::invalidInstallerUrl), QLatin1String(update_codes::manifestTooLarge),
        QLatin1String(update_codes::manifestStale),       QLatin1String(update_codes::manifestRollback)};
    require(checkCodes.contains(code), "a manifest fails with a manifest code", code.toStdString());
    return 0;
}
