// The self-update in the application root: the overlay around every screen, the card above the
// login screen, the language change reaching the card, and the build setting that decides whether
// the root has a self-update at all.
#include "app.h"
#include "config/build_config.h"
#include "core/update/update_card.h"
#include "core/update/windows_update_controller.h"
#include "core/update/windows_update_overlay.h"
#include "features/platform/platform_controller.h"
#include "shell_fixture.h"
#include "support/task_runner.h"
#include "update_fixture.h"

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
        std::unique_ptr<LumoraAppState> root;

        ~Root() {
            root.reset();
            finishEndedRequests();
        }

        void start(std::unique_ptr<WindowsUpdateController> updates) {
            LumoraApp app;
            app.initialLocale = QLocale(QStringLiteral("zh_CN"));
            const QString nowhere = QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::unusedPort());
            root = std::make_unique<LumoraAppState>(std::move(app), &host.messenger,
                                                    makeController(nowhere, host, folder), nullptr,
                                                    std::move(updates));
            root->resize(1440, 900);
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
