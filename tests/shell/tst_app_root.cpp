// The root object: the screen it shows on each change of the controller (splash, login, shell),
// notices cleared after a sign-out, and the language change (switch, persist, tell the service).
#include "app.h"
#include "core/components/busy_button.h"
#include "core/components/notice_host.h"
#include "core/localization/app_localization.h"
#include "core/localization/app_strings.h"
#include "engine/channel_names.h"
#include "features/auth/login_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "features/shell/session_splash.h"
#include "shell_fixture.h"
#include "support/task_runner.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <stdexcept>

using namespace quorvel;
using namespace quorvel::test;
using Screen = LumoraAppState::Screen;

Q_DECLARE_METATYPE(LumoraAppState::Screen)

namespace {

QCoro::Task<void> recordLocale(QStringList *persisted, bool fail, QLocale locale) {
    persisted->append(AppStrings::languageSubtagOf(locale));
    if (fail)
        throw std::runtime_error("disk full");
    co_return;
}

} // namespace

class TestAppRoot : public QObject {
    Q_OBJECT

private:
    struct Root {
        QTemporaryDir folder;
        FakeHost host;
        FakeService service;
        QStringList persisted;
        std::unique_ptr<LumoraAppState> root;
        std::unique_ptr<MethodChannel> keyringless;
        QStringList sessionCalls;

        ~Root() {
            root.reset();
            finishEndedRequests();
        }

        // `stored`: a session in protected storage before start; `serviceDown`: nothing listens.
        void start(bool stored, bool serviceDown = false, std::optional<QLocale> initial = QLocale("zh_CN"),
                   bool persistFails = false) {
            if (stored)
                host.storedSession = FakeService::sessionJson().toStdString();
            const QString base = serviceDown
                                     ? QStringLiteral("http://127.0.0.1:%1").arg(FakeHttpServer::unusedPort())
                                     : service.server.baseUrl();
            LumoraApp app;
            app.initialLocale = initial;
            app.onPersistLocale = [list = &persisted, persistFails](QLocale locale) {
                return recordLocale(list, persistFails, locale);
            };
            root = std::make_unique<LumoraAppState>(std::move(app), &host.messenger,
                                                    makeController(base, host, folder));
            root->resize(1440, 900);
            root->show();
        }
        // The host's secure-session channel as on a Linux desktop without a Secret Service: nothing
        // is stored, and every write fails the way the host reports a missing keyring.
        void withoutKeyring() {
            keyringless = std::make_unique<MethodChannel>(&host.messenger, secureSessionChannelName);
            keyringless->setMethodCallHandler([this](const MethodCall &call, MethodResult result) {
                sessionCalls.append(QString::fromStdString(call.method));
                if (call.method == "write")
                    result.error("secure_write_failed", "Windows DPAPI write failed", EncodableValue(1062));
                else
                    result.success();
            });
        }
        // Signs in on the login screen as a member would.
        void signInByHand() {
            QWidget *page = root->currentScreen();
            QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("login-email")),
                             QStringLiteral("user@example.com"));
            QTest::keyClicks(page->findChild<QLineEdit *>(QStringLiteral("login-code")),
                             QStringLiteral("123456"));
            QTest::mouseClick(page->findChild<BusyButton *>(QStringLiteral("login-submit")), Qt::LeftButton);
        }
        PlatformController *controller() const { return root->controller(); }
        QString welcomeText() const {
            auto *label = root->findChild<QLabel *>(QStringLiteral("login-welcome"));
            return label ? label->text() : QString();
        }
    };

    // Saves what the window shows under <build>/screenshots/root, for people to look at.
    static void saveScreenshot(QWidget *window, const QString &name) {
        QTest::qWait(50); // the notice and the shell laid out and painted
        const QByteArray buildDir = qgetenv("QUORVEL_BUILD_DIR");
        const QString folder =
            QDir(buildDir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(buildDir))
                .filePath(QStringLiteral("screenshots/root"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        QVERIFY2(window->grab().save(path), qPrintable(path));
    }

private Q_SLOTS:
    void initTestCase() { installTheme(); }

    // No stored session: the splash first, then the login screen; the service hears nothing.
    void startWithoutSession() {
        Root r;
        r.start(false);
        QCOMPARE(r.root->screen(), Screen::splash);
        QVERIFY(qobject_cast<SessionSplash *>(r.root->currentScreen()));
        QTRY_COMPARE(r.root->screen(), Screen::login);
        QVERIFY(qobject_cast<LoginPage *>(r.root->currentScreen()));
        QCOMPARE(r.service.server.requestCount(), 0);
    }

    void startWithStoredSession_data() {
        QTest::addColumn<int>("meStatus");
        QTest::addColumn<bool>("serviceDown");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<bool>("sessionKept");
        QTest::newRow("valid session") << 200 << false << Screen::shell << true;
        QTest::newRow("token rejected") << 401 << false << Screen::login << false;
        QTest::newRow("service down") << 200 << true << Screen::login << true;
    }
    void startWithStoredSession() {
        QFETCH(int, meStatus);
        QFETCH(bool, serviceDown);
        QFETCH(Screen, screen);
        QFETCH(bool, sessionKept);
        Root r;
        r.service.meStatus = meStatus;
        r.start(true, serviceDown);
        QCOMPARE(r.root->screen(), Screen::splash);
        QTRY_VERIFY_WITH_TIMEOUT(!r.controller()->initializing(), 20000);
        QTRY_COMPARE(r.root->screen(), screen);
        QCOMPARE(r.host.storedSession.has_value(), sessionKept);
    }

    // A slow restore keeps the splash; neither the login screen nor the shell shows before it ends.
    void splashWhileRestoring() {
        Root r;
        r.service.meDelayMs = 700;
        r.start(true);
        QTest::qWait(400);
        QCOMPARE(r.root->screen(), Screen::splash);
        QTRY_COMPARE(r.root->screen(), Screen::shell);
    }

    void noticesRemovedAfterSignOut_data() {
        QTest::addColumn<bool>("forced");
        QTest::newRow("sign-out") << false;
        QTest::newRow("unauthorized reply") << true;
    }
    void noticesRemovedAfterSignOut() {
        QFETCH(bool, forced);
        Root r;
        r.start(true);
        QTRY_COMPARE(r.root->screen(), Screen::shell);
        NoticeHost::of(r.root.get())->showError(QStringLiteral("old session message"));
        QVERIFY(NoticeHost::of(r.root.get())->current());
        if (forced) {
            r.service.coreUnauthorized = true;
            r.controller()->refresh();
        } else {
            r.controller()->logout();
        }
        QTRY_COMPARE(r.root->screen(), Screen::login);
        QTRY_VERIFY(!NoticeHost::of(r.root.get())->current());
        QVERIFY(!r.host.storedSession.has_value());
    }

    // A notice shown while signed out stays: only a sign-out clears them.
    void noticesKeptWithoutSignOut() {
        Root r;
        r.start(false);
        QTRY_COMPARE(r.root->screen(), Screen::login);
        NoticeHost::of(r.root.get())->showError(QStringLiteral("still here"));
        Q_EMIT r.controller()->changed();
        QTest::qWait(50);
        QVERIFY(NoticeHost::of(r.root.get())->current());
    }

    // On the login screen a pick is persisted but not sent; the screen switches in place.
    void changeLocaleSignedOut() {
        Root r;
        r.start(false);
        QTRY_COMPARE(r.root->screen(), Screen::login);
        QWidget *screen = r.root->currentScreen();
        QCOMPARE(r.welcomeText(), QStringLiteral("欢迎回到 quorvel"));
        // The toolkit's own texts follow too (its Chinese table comes with the system's Qt).
        QVERIFY(QCoreApplication::translate("QLineEdit", "&Copy") != QStringLiteral("&Copy"));
        r.root->_changeLocale(QLocale(QStringLiteral("en_GB")));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
        QCOMPARE(r.root->currentLocale(), QLocale(QStringLiteral("en")));
        QCOMPARE(r.welcomeText(), QStringLiteral("Welcome back to quorvel"));
        QCOMPARE(AppLocalization::current()->locale(), QLocale(QStringLiteral("en")));
        QCOMPARE(r.root->currentScreen(), screen);
        QTRY_COMPARE(r.persisted, QStringList{QStringLiteral("en")});
        QTest::qWait(50);
        QCOMPARE(r.service.server.requestCount(), 0);
    }

    // In the shell a pick is persisted and sent, also when it is the language already shown.
    void changeLocaleSignedIn() {
        Root r;
        r.start(true);
        QTRY_COMPARE(r.root->screen(), Screen::shell);
        QWidget *screen = r.root->currentScreen();
        const QString path = QStringLiteral("/api/v1/members/me/preferences/language");
        r.root->_changeLocale(QLocale(QStringLiteral("tl_PH")));
        QCOMPARE(r.root->currentLocale().language(), QLocale::Filipino);
        QTRY_COMPARE(r.service.count(path), 1);
        QCOMPARE(
            QString::fromStdString(r.service.requestsTo(path)[0].jsonBody()["language"].get<std::string>()),
            QStringLiteral("fil"));
        r.root->_changeLocale(QLocale(QStringLiteral("fil")));
        QTRY_COMPARE(r.service.count(path), 2);
        QTRY_COMPARE(r.persisted.size(), 2);
        QCOMPARE(r.root->currentScreen(), screen);
    }

    // A failed write is swallowed; the new language stays for the session.
    void persistFailureIsSwallowed() {
        Root r;
        r.start(false, false, QLocale(QStringLiteral("vi")), true);
        QTRY_COMPARE(r.root->screen(), Screen::login);
        QVERIFY(r.persisted.isEmpty()); // nothing is written until the member picks a language
        r.root->_changeLocale(QLocale(QStringLiteral("th")));
        QTRY_COMPARE(r.persisted.size(), 1);
        QCOMPARE(r.root->currentLocale(), QLocale(QStringLiteral("th")));
    }

    // Without a keyring the code is not wasted: the member is signed in for this run, told once in a
    // plain notice that the sign-in will not be remembered, and the next start shows the login screen.
    void signInWithoutKeyring_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("notice"); // empty: the catalogue's text, not the English one
        const QString english = QStringLiteral(
            "This sign-in will not be remembered on this computer because no keyring is available.");
        for (const QSize size : {QSize(980, 700), QSize(1440, 900)}) {
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::addRow("zh %s", qPrintable(tag))
                << "zh_CN" << size << QStringLiteral("此电脑没有可用的密钥环，本次登录不会被记住。");
            QTest::addRow("en %s", qPrintable(tag)) << "en" << size << english;
            for (const char *language : {"vi", "th", "hi", "fil"})
                QTest::addRow("%s %s", language, qPrintable(tag)) << language << size << QString();
        }
    }
    void signInWithoutKeyring() {
        QFETCH(QString, locale);
        QFETCH(QSize, size);
        QFETCH(QString, notice);
        Root r;
        r.withoutKeyring();
        r.start(false, false, QLocale(locale));
        r.root->resize(size);
        QTRY_COMPARE(r.root->screen(), Screen::login);
        r.signInByHand();
        QTRY_COMPARE(r.root->screen(), Screen::shell);
        NoticeHost *notices = NoticeHost::of(r.root.get());
        QVERIFY(notices->current());
        if (notice.isEmpty()) {
            notice = AppStrings(QLocale(locale)).t(QStringLiteral("sessionNotRemembered"));
            QVERIFY(!notice.contains(QStringLiteral("This sign-in")));
        }
        QCOMPARE(notices->current()->text(), notice);
        saveScreenshot(r.root.get(), QStringLiteral("no-keyring-%1-%2x%3")
                                         .arg(AppStrings::languageSubtagOf(QLocale(locale)))
                                         .arg(size.width())
                                         .arg(size.height()));
        QCOMPARE(notices->current()->objectName(), QStringLiteral("notice-plain"));
        QVERIFY(notices->current()->isVisible());
        QCOMPARE(r.service.count(QStringLiteral("/api/v1/auth/login")), 1);
        QVERIFY(r.sessionCalls.contains(QStringLiteral("write")));

        // Said once: later changes of the signed-in member do not repeat it.
        notices->clear();
        QVERIFY(runTask(r.controller()->refresh()).succeeded());
        QTest::qWait(50);
        QVERIFY(!notices->current());
        QCOMPARE(r.root->screen(), Screen::shell);

        // The next start: nothing to restore, the login screen, no request.
        r.service.server.clearRequests();
        r.root.reset();
        r.start(false, false, QLocale(locale));
        QTRY_COMPARE(r.root->screen(), Screen::login);
        QCOMPARE(r.service.server.requestCount(), 0);
        QVERIFY(!NoticeHost::of(r.root.get())->current());
    }

    // Signing out and in again starts at the first section.
    void signInAgainStartsAtFirstSection() {
        Root r;
        r.start(true);
        QTRY_COMPARE(r.root->screen(), Screen::shell);
        qobject_cast<AppShell *>(r.root->currentScreen())->selectSection(4);
        r.controller()->logout();
        QTRY_COMPARE(r.root->screen(), Screen::login);
        r.controller()->login(QStringLiteral("user@example.com"), QStringLiteral("123456"));
        QTRY_COMPARE(r.root->screen(), Screen::shell);
        QCOMPARE(qobject_cast<AppShell *>(r.root->currentScreen())->selectedIndex(), 0);
    }
};

QTEST_MAIN(TestAppRoot)
#include "tst_app_root.moc"
