// The self-update in the application root: the overlay around every screen, the card above the
// login screen, the language change reaching the card, and the build setting that decides whether
// the root has a self-update at all.
#include "app.h"
#include "config/build_config.h"
#include "core/update/file_sha256.h"
#include "core/update/update_card.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_overlay.h"
#include "features/auth/login_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/title_bar_parts.h"
#include "shell_fixture.h"
#include "support/task_runner.h"
#include "update_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

class TestUpdateRoot : public QObject {
    Q_OBJECT

private:
    struct Root {
        QTemporaryDir folder;
        FakeHost host;
        FakeService service;
        std::unique_ptr<LumoraAppState> root;

        ~Root() {
            root.reset();
            finishEndedRequests();
        }

        // Signed out (the login screen, no service) or signed in (the shell over the fake service).
        void start(std::unique_ptr<WindowsUpdateController> updates, bool signedIn = false,
                   QSize size = {1440, 900}) {
            LumoraApp app;
            app.initialLocale = QLocale(QStringLiteral("zh_CN"));
            if (signedIn)
                host.storedSession = FakeService::sessionJson().toStdString();
            const QString base =
                signedIn ? service.server.baseUrl()
                         : QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::unusedPort());
            root = std::make_unique<LumoraAppState>(std::move(app), &host.messenger,
                                                    makeController(base, host, folder), nullptr,
                                                    std::move(updates));
            root->resize(size);
            root->show();
        }
    };

private Q_SLOTS:
    void initTestCase() { installTheme(); }

    void cardFloatsAboveTheScreens() {
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(1000);
        fixture.server.setHandler(fixture.signing(
            [&](const RecordedRequest &) { return FakeResponse::json(200, dump(manifestFor(installer))); }));
        Root r;
        r.start(std::make_unique<WindowsUpdateController>(fixture.makeService()));
        WindowsUpdateOverlay *overlay = r.root->updateOverlay();
        QVERIFY(overlay);
        QCOMPARE(overlay->controller(), r.root->windowsUpdateController());
        QTRY_COMPARE(r.root->screen(), LumoraAppState::Screen::login);
        QVERIFY(overlay->isAncestorOf(r.root->currentScreen()));

        // The check after the first frame finds the release; the card stands above the login screen.
        QTRY_VERIFY(overlay->cardShown());
        QCOMPARE(fixture.server.requestCount(), 2); // the manifest and its signature
        auto *later = overlay->card()->findChild<QPushButton *>(QStringLiteral("update-card-later"));
        QCOMPARE(r.root->childAt(later->mapTo(r.root.get(), later->rect().center())), later);
        auto *title = overlay->card()->findChild<QLabel *>(QStringLiteral("update-card-title"));
        QCOMPARE(title->text(), QStringLiteral("发现新版本"));

        // A language picked anywhere reaches the card.
        r.root->_changeLocale(QLocale(QStringLiteral("fil")));
        QTRY_COMPARE(title->text(), QStringLiteral("May bagong update"));
    }

    // The card stands below the screen's title bar, 16 below its lower edge, at both window sizes:
    // every window button and the language menu stays visible and takes its clicks.
    void cardKeepsClearOfTheTitleBar_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(1440, 900), QSize(980, 700)}) {
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(QStringLiteral("login ") + tag)) << false << size;
            QTest::newRow(qPrintable(QStringLiteral("shell ") + tag)) << true << size;
        }
    }
    void cardKeepsClearOfTheTitleBar() {
        QFETCH(bool, signedIn);
        QFETCH(QSize, size);
        UpdateFixture fixture;
        const QByteArray installer = installerBytes(1000);
        fixture.server.setHandler(fixture.signing(
            [&](const RecordedRequest &) { return FakeResponse::json(200, dump(manifestFor(installer))); }));
        Root r;
        r.start(std::make_unique<WindowsUpdateController>(fixture.makeService()), signedIn, size);
        const auto expected = signedIn ? LumoraAppState::Screen::shell : LumoraAppState::Screen::login;
        QTRY_COMPARE(r.root->screen(), expected);
        WindowsUpdateOverlay *overlay = r.root->updateOverlay();
        QTRY_VERIFY(overlay->cardShown());
        QTest::qWait(20);

        QWidget *titleBar = r.root->currentScreen()->findChild<TitleBarFrame *>();
        QVERIFY(titleBar && titleBar->isVisible());
        const QRect bar(titleBar->mapTo(r.root.get(), QPoint()), titleBar->size());
        const UpdateCard *card = overlay->card();
        const QRect box = card->geometry().marginsRemoved(card->shadowMargins());
        QCOMPARE(bar.top(), 0);
        QCOMPARE(box.top(), bar.bottom() + 1 + 16);
        QCOMPARE(box.right(), size.width() - 16 - 1);
        // Not even the card's shadow takes a click meant for the title bar.
        for (int x = std::max(0, card->geometry().left()); x < size.width(); x += 2) {
            QWidget *hit = r.root->childAt(QPoint(x, bar.bottom()));
            QVERIFY2(hit && hit != card && !card->isAncestorOf(hit), qPrintable(QString::number(x)));
        }

        const QList<QAbstractButton *> controls = titleBar->findChildren<QAbstractButton *>();
        QVERIFY(controls.size() >= 4); // the language menu and the three window buttons
        for (QAbstractButton *control : controls) {
            if (!control->isVisible())
                continue;
            const QPoint centre = control->mapTo(r.root.get(), control->rect().center());
            QWidget *hit = r.root->childAt(centre);
            QVERIFY2(hit && (hit == control || control->isAncestorOf(hit)),
                     qPrintable(control->objectName() + QStringLiteral(" is covered")));
        }
    }

    // Closing the window at any moment of the download ends the root as the host does, which
    // delivers only one more pass of events: the transfer or the digest stops and no partial file
    // stays behind, nor an installer. The digest row's installer spans several turns of the digest.
    void closingDuringADownloadLeavesNoFile_data() {
        QTest::addColumn<bool>("duringDigest");
        QTest::newRow("during the transfer") << false;
        QTest::newRow("during the digest") << true;
    }
    void closingDuringADownloadLeavesNoFile() {
        QFETCH(bool, duringDigest);
        UpdateFixture fixture;
        const qint64 size = duringDigest ? 3 * 8 * FileSha256::blockSize + 1000 : 4000;
        const QByteArray installer = installerBytes(size);
        fixture.server.setHandler(fixture.signing([&](const RecordedRequest &request) {
            if (request.path == QLatin1String("/downloads/windows-update.json"))
                return FakeResponse::json(200, dump(manifestFor(installer)));
            FakeResponse response = FakeResponse::raw(200, QByteArray(), "application/octet-stream");
            if (duringDigest) {
                response.body = installer;
                return response;
            }
            for (qsizetype at = 0; at < installer.size(); at += 400)
                response.chunks.append(installer.mid(at, 400));
            response.chunkDelayMs = 300;
            return response;
        }));
        Root r;
        WindowsUpdateTimeouts timeouts = fastTimeouts();
        timeouts.installerChunk = std::chrono::milliseconds(60000);
        r.start(std::make_unique<WindowsUpdateController>(fixture.makeService(manifestUrl(), timeouts)));
        WindowsUpdateOverlay *overlay = r.root->updateOverlay();
        QTRY_VERIFY(overlay->cardShown());
        WindowsUpdateController *updates = r.root->windowsUpdateController();
        auto *action = overlay->card()->findChild<QPushButton *>(QStringLiteral("update-card-action"));
        QTest::mouseClick(action, Qt::LeftButton);
        if (duringDigest) {
            // One pass at a time until every byte is on disk, then two more: the end of the body is
            // seen and the digest has begun, with turns still to go.
            QElapsedTimer waited;
            waited.start();
            while (updates->progress() < 1.0 && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCOMPARE(updates->progress(), 1.0);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(updates->status(), WindowsUpdateStatus::downloading);
            QVERIFY(!QFileInfo::exists(fixture.finalPath(releaseFor(installer))));
        } else {
            QTRY_VERIFY(updates->progress() > 0.0);
        }
        QCOMPARE(fixture.partialFiles().size(), 1);

        // The window closes: its content goes, then the host delivers what is still posted.
        r.root.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(fixture.partialFiles(), QStringList());
        QTest::qWait(700);
        QCOMPARE(fixture.partialFiles(), QStringList());
        QCOMPARE(QDir(fixture.downloadFolder()).entryList(QDir::Files), QStringList());
        QVERIFY(fixture.launchedPrograms.isEmpty());
    }

    void selfUpdateFollowsTheBuildSetting() {
        Root r;
        r.start(nullptr);
        QCOMPARE(r.root->updateOverlay() != nullptr, config::selfUpdateEnabled);
        QCOMPARE(r.root->windowsUpdateController() != nullptr, config::selfUpdateEnabled);
        QTRY_COMPARE(r.root->screen(), LumoraAppState::Screen::login);
        if (r.root->updateOverlay())
            QVERIFY(r.root->updateOverlay()->isAncestorOf(r.root->currentScreen()));
    }
};

QTEST_MAIN(TestUpdateRoot)
#include "tst_update_root.moc"
