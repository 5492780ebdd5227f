// End-to-end: the self-update in the real quorvel window against the devserver. This build routes
// the https origin of its update hosts to the devserver, which publishes a newer release through
// its test controls and sends the installer slowly. The card appears over the login screen shortly
// after the window opens; "Update now" downloads the installer with visible progress and verifies
// it; the devserver's installer is not a program, so starting it fails and the card then offers a
// retry. Screenshots of the card (available, downloading, failed) in Chinese and English. Closing
// the window during a download ends the program cleanly and leaves no file behind.
//
// Where the card's controls are, and where its progress bar lies, comes from a replica of the card
// built in this process at the window's size and language over the same devserver.
#include "config/build_config.h"
#include "core/theme/app_theme.h"
#include "core/update/update_card.h"
#include "core/update/update_http_client.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_overlay.h"
#include "core/update/windows_update_service.h"
#include "e2e_harness.h"
#include "support/task_runner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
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
    }

    void cleanupTestCase() { _window.stop(); }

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
};

QTEST_MAIN(TestE2eUpdate)
#include "tst_e2e_update.moc"
