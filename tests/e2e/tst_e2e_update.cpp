// End-to-end: the self-update in the real quorvel window against the devserver. This build routes
// the https origin of its update hosts to the devserver, which publishes a newer release through
// its test controls, signs its manifest with its development key, and sends the installer slowly.
// The card appears over the login screen shortly after the window opens; "Update now" downloads the
// installer with visible progress and verifies it; the devserver's installer is not a program, so
// starting it fails and the card then offers a retry. Screenshots of the card (available,
// downloading, failed) in Chinese and English. Closing the window during a download ends the
// program cleanly and leaves no file behind.
//
// Then the releases the window must refuse: a wrong, malformed, missing or empty signature, a
// manifest older than this build, a replay of an earlier genuine manifest and a lower build after a
// newer one was accepted. A service of this build in the test process, over the same devserver,
// names the reason; the window asks for the manifest and its signature and then shows no card (a
// check that fails shows nothing), asks for no installer and leaves its high-water mark as it was.
// A manifest trickled past the check's overall deadline ends as a time-out, seen through this
// build's service with a short deadline (the window's own is a minute).
//
// Where the card's controls are, and where its progress bar lies, comes from a replica of the card
// built in this process at the window's size and language over the same devserver.
#include "config/build_config.h"
#include "core/theme/app_theme.h"
#include "core/update/update_card.h"
#include "core/update/update_http_client.h"
#include "core/update/update_response.h"
#include "core/update/update_settings.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_exception.h"
#include "core/update/windows_update_overlay.h"
#include "core/update/windows_update_service.h"
#include "e2e_harness.h"
#include "support/task_runner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>
#include <QCoro/QCoroNetworkReply>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int installerBytes = 3'000'000;
constexpr int bytesPerSecond = 1'000'000;
const QRgb accent = qRgb(0x5B, 0x5C, 0xE2);
const QRgb accentSoft = qRgb(0xEE, 0xF0, 0xFF);
const QRgb error = qRgb(0xE5, 0x48, 0x4D);

bool near(QRgb pixel, QRgb expected, int tolerance = 6) {
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

int countNear(const QImage &image, const QRect &area, QRgb color) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += near(image.pixel(x, y), color) ? 1 : 0;
    return count;
}

// Releases of the refusal rows, all published after this build's release date.
const char *const olderRelease =
    R"({"version":"1.6.0","buildNumber":18,"installerBytes":4096,"publishedAtUtc":"2026-12-10T08:00:00Z"})";
const char *const newerRelease =
    R"({"version":"1.7.0","buildNumber":19,"installerBytes":4096,"publishedAtUtc":"2026-12-12T08:00:00Z"})";

// Where things are on the card, taken from a replica at the window's size and language.
struct CardLayout {
    QRect box;          // the card
    QPoint updateNow;   // the centre of "Update now"
    QPoint buttonFill;  // a point of the button's own colour (left of its icon)
    QRect progressBand; // the rows where the progress bar will be, across the card's content
};

} // namespace

class TestE2eUpdate : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    std::unique_ptr<WindowsUpdateController> _replica;
    CardLayout _refusalLayout; // the card in English at 1440 x 900
    QNetworkAccessManager _network;

    CardLayout replicaLayout(const QLocale &locale, QSize size) {
        auto *screens = new QWidget;
        WindowsUpdateOverlay overlay(_replica.get(), locale, screens);
        overlay.resize(size);
        overlay.show();
        QTest::qWait(300);
        CardLayout layout;
        UpdateCard *card = overlay.card();
        if (!card || !overlay.cardShown())
            return layout;
        layout.box = card->geometry().marginsRemoved(card->shadowMargins());
        auto *action = card->findChild<QPushButton *>(QStringLiteral("update-card-action"));
        layout.updateNow = action->mapTo(&overlay, action->rect().center());
        layout.buttonFill = action->mapTo(&overlay, QPoint(6, action->height() / 2));
        // In the downloading state the progress bar takes the place of the button row's top.
        auto *buttons = card->findChild<QWidget *>(QStringLiteral("update-card-buttons"));
        const QPoint top = buttons->mapTo(&overlay, QPoint(0, 0));
        layout.progressBand = QRect(layout.box.left() + UpdateCard::padding, top.y() - 16,
                                    layout.box.width() - 2 * UpdateCard::padding, 48);
        return layout;
    }

    // The filled share of the progress bar in a picture; -1 when no bar is seen.
    static double progressFill(const QImage &image, const QRect &band) {
        int best = -1;
        double fill = -1;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const QRect row(band.left(), y, band.width(), 1);
            const int filled = countNear(image, row, accent);
            const int empty = countNear(image, row, accentSoft);
            if (filled + empty > band.width() / 2 && filled + empty > best) {
                best = filled + empty;
                fill = double(filled) / double(filled + empty);
            }
        }
        return fill;
    }

    // A service of this build over the devserver, with its own high-water mark file.
    std::unique_ptr<WindowsUpdateService> serviceOfThisBuild(const QString &markPath,
                                                             WindowsUpdateTimeouts timeouts = {}) {
        UpdateSettings settings = UpdateSettings::fromBuild();
        settings.trust.markPath = markPath;
        auto service = std::make_unique<WindowsUpdateService>(
            settings.manifestUri, settings.allowedUpdateHosts, settings.trust,
            std::make_unique<UpdateHttpClient>(settings.route));
        service->setTimeouts(timeouts);
        return service;
    }

    // Whether the window shows the card at the replica's place: its white face and its accent
    // button (offering the update, or a retry after a failure).
    static bool showsCard(const QImage &image, const CardLayout &card) {
        return near(image.pixel(card.buttonFill), accent) &&
               near(image.pixel(card.box.left() + 8, card.box.center().y()), qRgb(255, 255, 255));
    }
    static bool offersUpdate(const QImage &image, const CardLayout &card) {
        return showsCard(image, card) && countNear(image, card.box, error) == 0;
    }

    // Starts the window over the login screen in English and waits for its card to match.
    bool startAndSee(const std::function<bool(const QImage &)> &seen, int timeoutMs, const QString &what) {
        return _window.setStoredLocale(QStringLiteral("en")) && _window.startQuorvel() &&
               _window.waitToSee(Seen::login, 15000) && _window.waitForPicture(seen, timeoutMs, what);
    }
    void endWindow() {
        _window.quorvel().terminate();
        _window.quorvel().waitForFinished(10000);
    }

    QByteArray manifestDigest() {
        std::unique_ptr<QNetworkReply> reply(_network.get(
            QNetworkRequest(_window.serviceBase().resolved(QUrl("/downloads/windows-update.json")))));
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());
        const auto manifest = nlohmann::json::parse(reply->readAll().toStdString(), nullptr, false);
        if (!manifest.is_object() || !manifest.contains("installer"))
            return {};
        return QByteArray::fromStdString(manifest["installer"].value("sha256", std::string())).toUpper();
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (!config::selfUpdateEnabled)
            QSKIP("this build has no self-update (configure with the dev preset)");
        const QUrl route(QString::fromLatin1(config::updateRoute));
        const QUrl service = _window.serviceBase();
        if (route.host() != service.host() || route.port() != service.port())
            QSKIP("this build does not route its update hosts to its devserver (QUORVEL_UPDATE_ROUTE must be "
                  "the "
                  "service's origin)");
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        QVERIFY2(_window.control(QStringLiteral("/__test/update"),
                                 QStringLiteral(R"({"version":"1.6.0","buildNumber":18,"installerBytes":%1,)"
                                                R"("installerBytesPerSecond":%2})")
                                     .arg(installerBytes)
                                     .arg(bytesPerSecond)
                                     .toUtf8()),
                 qPrintable(_window.lastError()));
        _replica = std::make_unique<WindowsUpdateController>();
        QVERIFY(runTask(_replica->check()).succeeded());
        QCOMPARE(_replica->status(), WindowsUpdateStatus::available);
        _refusalLayout = replicaLayout(QLocale(QStringLiteral("en")), {1440, 900});
    }

    void cleanupTestCase() { _window.stop(); }
    // A failed row leaves no window behind for the next one.
    void cleanup() {
        if (_window.quorvel().state() != QProcess::NotRunning)
            endWindow();
    }

    void downloadFromTheCard_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::newRow("zh") << "zh-CN"
                            << "zh";
        QTest::newRow("en") << "en"
                            << "en";
    }

    void downloadFromTheCard() {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        const QLocale locale(tag);
        const CardLayout card = replicaLayout(locale, {1440, 900});
        QVERIFY2(!card.box.isEmpty(), "the replica shows no card");

        QVERIFY2(_window.setStoredLocale(tag), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::login, 15000), qPrintable(_window.lastError()));
        // The one check after the first frame finds the newer release: the card with its button.
        QVERIFY2(_window.waitForPicture(
                     [&](const QImage &image) {
                         return near(image.pixel(card.buttonFill), accent) &&
                                near(image.pixel(card.box.left() + 8, card.box.center().y()),
                                     qRgb(255, 255, 255));
                     },
                     15000, QStringLiteral("update card")),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("update-available-") + name),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.waitForPicture(
                     [&](const QImage &image) { return near(image.pixel(card.buttonFill), accent); }, 5000,
                     QStringLiteral("update card at 1440 x 900")),
                 qPrintable(_window.lastError()));

        // "Update now": the progress bar fills step by step while the installer arrives.
        _window.click(card.updateNow);
        QList<double> fills;
        QVERIFY2(_window.waitForPicture(
                     [&](const QImage &image) {
                         const double fill = progressFill(image, card.progressBand);
                         if (fill > 0.0 && fill < 1.0 && (fills.isEmpty() || fill > fills.last() + 0.02))
                             fills.append(fill);
                         return fills.size() >= 2;
                     },
                     15000, QStringLiteral("download progress")),
                 qPrintable(_window.lastError()));
        _window.grab(QStringLiteral("update-downloading-") + name);

        // Verified and started: the devserver's installer is no program, so the card ends with the
        // failure text and the retry.
        QVERIFY2(_window.waitForPicture(
                     [&](const QImage &image) {
                         return countNear(image, card.box.adjusted(0, 0, 0, 200), error) > 20;
                     },
                     20000, QStringLiteral("update failure")),
                 qPrintable(_window.lastError()));
        _window.grab(QStringLiteral("update-failed-") + name);

        // The installer lies verified in the per-user cache under its own name, nothing partial beside it.
        const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                             QStringLiteral("/quorvel-update"));
        QFile installer(downloads.filePath(QStringLiteral("quorvel-windows-x64-1.6.0.exe")));
        QVERIFY2(installer.open(QIODevice::ReadOnly), qPrintable(installer.fileName()));
        QCOMPARE(installer.size(), qint64(installerBytes));
        QCOMPARE(QCryptographicHash::hash(installer.readAll(), QCryptographicHash::Sha256).toHex().toUpper(),
                 manifestDigest());
        QVERIFY(downloads.entryList({QStringLiteral("*.partial")}, QDir::Files).isEmpty());

        _window.quorvel().terminate();
        QVERIFY(_window.quorvel().waitForFinished(10000));
    }

    // The card stands below the title bar, so the window can be closed while the installer
    // downloads: the program ends with code 0, the download stops, and nothing is left in the
    // download folder, neither a partial file nor an installer.
    void closeDuringTheDownload() {
        const QLocale locale(QStringLiteral("en"));
        const CardLayout card = replicaLayout(locale, {1440, 900});
        QVERIFY2(!card.box.isEmpty(), "the replica shows no card");
        QDir downloads(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                       QStringLiteral("/quorvel-update"));
        downloads.removeRecursively();

        QVERIFY2(_window.setStoredLocale(QStringLiteral("en")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::login, 15000), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitForPicture(
                     [&](const QImage &image) { return near(image.pixel(card.buttonFill), accent); }, 15000,
                     QStringLiteral("update card")),
                 qPrintable(_window.lastError()));
        _window.click(card.updateNow);
        QVERIFY2(_window.waitForPicture(
                     [&](const QImage &image) {
                         const double fill = progressFill(image, card.progressBand);
                         return fill > 0.0 && fill < 0.6;
                     },
                     15000, QStringLiteral("download progress")),
                 qPrintable(_window.lastError()));
        downloads.refresh();
        QVERIFY(!downloads.entryList({QStringLiteral("*.partial")}, QDir::Files).isEmpty());
        _window.grab(QStringLiteral("update-downloading-close"));

        QVERIFY2(_window.closeAndExpectExitZero(_window.loginPoint(QStringLiteral("window-close"), locale)),
                 qPrintable(_window.lastError()));
        downloads.refresh();
        QCOMPARE(downloads.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // Each row: the newer release the window accepts first (for the rows about what comes after
    // one), then what the devserver is told to serve next, and why that is refused. The earlier
    // release 1.6.0 is published before either, so a replay of it is genuine.
    void refusedRelease_data() {
        QTest::addColumn<QByteArray>("accepted");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<QString>("code");
        const QByteArray none;
        const auto newerWith = [](const char *fault) {
            QByteArray release(newerRelease);
            release.chop(1);
            return release + "," + fault + "}";
        };
        QTest::newRow("wrong signature") << none << QByteArray(newerWith(R"("signature":"wrong")"))
                                         << QString::fromLatin1(update_codes::signatureInvalid);
        QTest::newRow("signature not base64") << none << QByteArray(newerWith(R"("signature":"malformed")"))
                                              << QString::fromLatin1(update_codes::signatureInvalid);
        QTest::newRow("no signature") << none << QByteArray(newerWith(R"("signature":"missing")"))
                                      << QString::fromLatin1(update_codes::signatureMissing);
        QTest::newRow("empty signature") << none << QByteArray(newerWith(R"("signature":"empty")"))
                                         << QString::fromLatin1(update_codes::signatureMissing);
        QTest::newRow("published before this build")
            << none
            << QByteArray(R"({"version":"1.7.0","buildNumber":19,"publishedAtUtc":"2026-11-20T08:00:00Z"})")
            << QString::fromLatin1(update_codes::manifestStale);
        // The earlier release was published first, so the replay is its genuine manifest and signature.
        QTest::newRow("replayed earlier release")
            << QByteArray(newerRelease) << QByteArray(R"({"replayPrevious":true})")
            << QString::fromLatin1(update_codes::manifestRollback);
        QTest::newRow("lower build after a newer one")
            << QByteArray(newerRelease)
            << QByteArray(R"({"version":"1.6.5","buildNumber":18,"publishedAtUtc":"2026-12-14T08:00:00Z"})")
            << QString::fromLatin1(update_codes::manifestRollback);
    }

    void refusedRelease() {
        QFETCH(QByteArray, accepted);
        QFETCH(QByteArray, served);
        QFETCH(QString, code);
        // The replica's overlay checks again when it is built, so its card is laid out once, while
        // the release on offer is still a good one.
        const CardLayout &card = _refusalLayout;
        QVERIFY2(!card.box.isEmpty(), "the replica showed no card");
        // A fresh installation: no mark of an earlier check, in the window or in this process.
        QFile::remove(_window.dataPath(QStringLiteral("localappdata/quorvel/update-mark.json")));
        QTemporaryDir marks;
        const QString mark = marks.filePath(QStringLiteral("update-mark.json"));

        QVERIFY2(_window.control(QStringLiteral("/__test/update"), olderRelease),
                 qPrintable(_window.lastError()));
        if (!accepted.isEmpty()) {
            QVERIFY2(_window.control(QStringLiteral("/__test/update"), accepted),
                     qPrintable(_window.lastError()));
            // The window accepts the newer release and offers it; so does this build's service.
            QVERIFY2(startAndSee([&](const QImage &image) { return offersUpdate(image, card); }, 15000,
                                 QStringLiteral("the accepted release")),
                     qPrintable(_window.lastError()));
            endWindow();
            const auto first = runTask(serviceOfThisBuild(mark)->checkForUpdate(
                config::appBuildNumber, QString::fromUtf8(config::appVersion)));
            QVERIFY(first.succeeded() && first.value && first.value->has_value());
        }
        const QByteArray windowMark = [&] {
            QFile file(_window.dataPath(QStringLiteral("localappdata/quorvel/update-mark.json")));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY2(_window.control(QStringLiteral("/__test/update"), served), qPrintable(_window.lastError()));

        // This build's service names the reason.
        const auto outcome = runTask(serviceOfThisBuild(mark)->checkForUpdate(
            config::appBuildNumber, QString::fromUtf8(config::appVersion)));
        QVERIFY(outcome.finished);
        const auto refusal = outcome.errorAs<WindowsUpdateException>();
        QVERIFY2(refusal.has_value(), "the check did not fail with the update's own exception");
        QCOMPARE(refusal->code(), code);

        // The window's one check fetches the manifest and its signature and refuses the release. A
        // check that fails shows nothing, so the card never appears; no installer is asked for, and
        // the window's mark stays where the accepted release put it.
        const QString signatureRequest = QStringLiteral("GET /downloads/windows-update.json.sig ->");
        const QString installerRequest = QStringLiteral("GET /downloads/quorvel-windows-x64-");
        const qsizetype signaturesBefore = _window.devserverLog().count(signatureRequest);
        const qsizetype installersBefore = _window.devserverLog().count(installerRequest);
        QVERIFY2(_window.setStoredLocale(QStringLiteral("en")) && _window.startQuorvel() &&
                     _window.waitToSee(Seen::login, 15000),
                 qPrintable(_window.lastError()));
        QVERIFY2(
            QTest::qWaitFor([&] { return _window.devserverLog().count(signatureRequest) > signaturesBefore; },
                            15000),
            "the window did not ask for the manifest's signature");
        // The refusal follows the signature within milliseconds; watch the window for a while after.
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 3000) {
            QVERIFY2(!showsCard(_window.grab(), card), "the window offers a refused release");
            QTest::qWait(250);
        }
        _window.grab(QStringLiteral("update-refused-") +
                     QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        QCOMPARE(_window.devserverLog().count(installerRequest), installersBefore);
        QFile markFile(_window.dataPath(QStringLiteral("localappdata/quorvel/update-mark.json")));
        QCOMPARE(markFile.open(QIODevice::ReadOnly) ? markFile.readAll() : QByteArray(), windowMark);
        endWindow();
    }

    // A manifest sent a few bytes at a time, each piece well inside the wait for the next one, ends
    // at the check's overall deadline rather than when the trickle does.
    void trickledManifest() {
        QVERIFY2(
            _window.control(QStringLiteral("/__test/update"),
                            R"({"version":"1.7.0","buildNumber":19,"trickle":"manifest","trickleBytes":8,)"
                            R"("trickleIntervalMs":500})"),
            qPrintable(_window.lastError()));
        QTemporaryDir marks;
        WindowsUpdateTimeouts timeouts;
        timeouts.manifestTotal = std::chrono::seconds(3);
        QElapsedTimer timer;
        timer.start();
        const auto outcome =
            runTask(serviceOfThisBuild(marks.filePath(QStringLiteral("mark.json")), timeouts)
                        ->checkForUpdate(config::appBuildNumber, QString::fromUtf8(config::appVersion)),
                    std::chrono::seconds(30));
        QVERIFY(outcome.finished);
        const auto transport = outcome.errorAs<UpdateTransportError>();
        QVERIFY2(transport && transport->kind() == UpdateTransportError::Kind::timedOut,
                 "a trickled manifest ends as a time-out");
        // The manifest alone would take 90 s at this pace.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        _window.control(QStringLiteral("/__test/update"), R"({"trickle":"none"})");
    }
};

QTEST_MAIN(TestE2eUpdate)
#include "tst_e2e_update.moc"
