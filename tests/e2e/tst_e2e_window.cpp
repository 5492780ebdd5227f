// End-to-end: the real quorvel program on a private Xvfb display against a started devserver.
// A member signs in with the e-mail code, sees the shell, switches to English, closes the window,
// starts again and lands in the shell through the restored protected session, and signs out.
// The window is driven with real X input (xdotool); where a control has to be clicked, its
// position is taken from a replica of the same screen built in this process at the same size.
// Screenshots of the splash, the login screen and the shell, in Chinese and English, at 1440 x 900
// and 980 x 700, are saved to <build>/e2e-screenshots/tst_e2e_window.
#include "e2e_harness.h"
#include "features/platform/platform_controller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;
using namespace quorvel::test;

class TestE2eWindow : public QObject {
    Q_OBJECT

private:
    RealWindow _window;

    // The sizes of the window's icon as the window system has them ("16 x 16", ...).
    QStringList windowIconSizes() {
        QProcess xprop;
        xprop.setProcessEnvironment(_window.displayEnvironment());
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), _window.windowId(), QStringLiteral("_NET_WM_ICON")});
        if (!xprop.waitForFinished(10000))
            return {};
        QStringList sizes;
        static const QRegularExpression iconLine(QStringLiteral("Icon \\((\\d+ x \\d+)\\)"));
        for (auto match = iconLine.globalMatch(QString::fromUtf8(xprop.readAllStandardOutput()));
             match.hasNext();)
            sizes.append(match.next().captured(1));
        return sizes;
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
    }

    void cleanupTestCase() { _window.stop(); }

    // Without the application library, or with one that lacks the entry point, the host ends
    // with exit code 1 and never shows a window.
    void missingLibraryOrEntryPoint_data() {
        QTest::addColumn<bool>("withLibrary");
        QTest::newRow("no library") << false;
        QTest::newRow("no entry point") << true;
    }
    void missingLibraryOrEntryPoint() {
        QFETCH(bool, withLibrary);
        QTemporaryDir install;
        const QString copy = install.filePath(QStringLiteral("quorvel"));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_EXE), copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner);
        if (withLibrary) {
            QVERIFY(QDir(install.path()).mkpath(QStringLiteral("data")));
            QVERIFY(QFile::copy(
                QStringLiteral(QUORVEL_NO_ENTRY_LIBRARY),
                install.filePath("data/" + QFileInfo(QStringLiteral(QUORVEL_NO_ENTRY_LIBRARY)).fileName())));
        }
        QProcess host;
        host.setProcessEnvironment(_window.displayEnvironment());
        host.start(copy, {});
        QVERIFY(host.waitForFinished(15000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(_window.xdotool({"search", "--name", "^quorvel$"}).isEmpty());
    }

    // First start in Chinese: the login screen; signing in with the keyboard leads to the shell.
    void signInWithCode() {
        QVERIFY2(_window.setStoredLocale(QStringLiteral("zh")), qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::login, 10000), qPrintable(_window.lastError()));
        // The window's icon follows the login screen's first frame, in the sizes of a task bar.
        QTRY_VERIFY_WITH_TIMEOUT(windowIconSizes().contains(QStringLiteral("16 x 16")), 5000);
        QVERIFY(windowIconSizes().contains(QStringLiteral("48 x 48")));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("login-zh"), Seen::login),
                 qPrintable(_window.lastError()));

        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
        QVERIFY(QFile::exists(_window.dataPath(QStringLiteral("localappdata/Vantiro/session.dat"))));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("shell-zh"), Seen::shell),
                 qPrintable(_window.lastError()));
    }

    // The language menu of the title bar switches to English, persists it and tells the service.
    void switchToEnglishAndClose() {
        QVERIFY(_window.replica());
        const QPoint menu =
            _window.shellPoint(QStringLiteral("top-locale-selector"), QLocale(QStringLiteral("zh_CN")));
        QVERIFY(!menu.isNull());
        _window.click(menu);
        QTest::qWait(500);
        _window.keys({"Down", "Down", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(_window.storedLocale(), QStringLiteral("en"), 10000);
        QVERIFY2(_window.waitForLog(QStringLiteral("PUT /api/v1/members/me/preferences/language"), 10000),
                 qPrintable(_window.lastError()));
        QTest::qWait(400);
        QVERIFY2(_window.shootBothSizes(QStringLiteral("shell-en"), Seen::shell),
                 qPrintable(_window.lastError()));

        QVERIFY2(_window.closeAndExpectExitZero(
                     _window.shellPoint(QStringLiteral("window-close"), QLocale(QStringLiteral("en")))),
                 qPrintable(_window.lastError()));
    }

    // The next start restores the protected session: the splash while it is read, then the shell.
    void restartRestoresSession() {
        QVERIFY(_window.replica());
        QVERIFY2(_window.control(QStringLiteral("/__test/latency"), R"({"milliseconds": 2500})"),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::splash, 5000), qPrintable(_window.lastError()));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("splash-en"), Seen::splash),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.control(QStringLiteral("/__test/latency"), R"({"milliseconds": 0})"),
                 qPrintable(_window.lastError()));
        QVERIFY2(_window.waitToSee(Seen::shell, 30000), qPrintable(_window.lastError()));
    }

    // Sign-out from the profile's header leads back to the login screen and forgets the session.
    void signOut() {
        QVERIFY(_window.replica());
        QVERIFY2(_window.signOutThroughProfile(QLocale(QStringLiteral("en"))),
                 qPrintable(_window.lastError()));
        QVERIFY(!QFile::exists(_window.dataPath(QStringLiteral("localappdata/Vantiro/session.dat"))));
        QCOMPARE(_window.storedLocale(), QStringLiteral("en"));
        QVERIFY2(_window.shootBothSizes(QStringLiteral("login-en"), Seen::login),
                 qPrintable(_window.lastError()));

        QVERIFY2(_window.closeAndExpectExitZero(
                     _window.loginPoint(QStringLiteral("window-close"), QLocale(QStringLiteral("en")))),
                 qPrintable(_window.lastError()));
    }
};

QTEST_MAIN(TestE2eWindow)
#include "tst_e2e_window.moc"
