// End-to-end: the real quorvel program on a private Xvfb display against a started devserver.
// A member signs in with the e-mail code, sees the shell, switches to English, closes the window,
// starts again and lands in the shell through the restored protected session, and signs out.
// The window is driven with real X input (xdotool); where a control has to be clicked, its
// position is taken from a replica of the same screen built in this process at the same size.
// Screenshots of the splash, the login screen and the shell, in Chinese and English, at 1440 x 900
// and 980 x 700, are saved to <build>/e2e-screenshots.
#include "config/build_config.h"
#include "core/localization/app_localization.h"
#include "core/window/desktop_window.h"
#include "features/auth/login_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "shell_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <QCoro/QCoroNetworkReply>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString memberEmail = QStringLiteral("e2e.member@example.com");
const QString fixedCode = QStringLiteral("123456");

enum class Seen { splash, login, shell, other };

const char *seenName(Seen seen) {
    switch (seen) {
    case Seen::splash:
        return "splash";
    case Seen::login:
        return "login";
    case Seen::shell:
        return "shell";
    default:
        return "something else";
    }
}

bool near(QRgb pixel, QRgb expected, int tolerance = 4) {
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

// What a picture of the window shows, from two pixels: the login screen's showcase is dark at
// the left; the shell's sidebar is white there with the page background at the bottom right;
// the splash is white at both.
Seen classify(const QImage &image) {
    if (image.isNull() || image.width() < 400)
        return Seen::other;
    const QRgb left = image.pixel(215, 300);
    const QRgb bottomRight = image.pixel(image.width() - 40, image.height() - 60);
    if (qGray(left) < 110)
        return Seen::login;
    if (near(left, qRgb(255, 255, 255)) && near(bottomRight, qRgb(255, 255, 255)))
        return Seen::splash;
    if (near(left, qRgb(255, 255, 255)) && near(bottomRight, qRgb(0xF4, 0xF6, 0xFA)))
        return Seen::shell;
    return Seen::other;
}

} // namespace

class TestE2eWindow : public QObject {
    Q_OBJECT

private:
    QUrl _base{QString::fromLatin1(config::serviceBaseUrl)};
    QTemporaryDir _data;
    QString _display;
    QProcess _xvfb;
    QProcess _devserver;
    QProcess _quorvel;
    QString _windowId;
    QDir _shots{QStringLiteral(QUORVEL_SCREENSHOT_DIR)};
    QNetworkAccessManager _network;

    // The replica's controller: signed in as the same member against the same devserver.
    FakeHost _replicaHost;
    QTemporaryDir _replicaFolder;
    std::unique_ptr<PlatformController> _replicaController;

    QProcessEnvironment displayEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), _display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("LOCALAPPDATA"), _data.filePath(QStringLiteral("localappdata")));
        return environment;
    }

    QString xdotool(const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(displayEnvironment());
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    bool waitForWindow() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            const QStringList ids =
                xdotool({"search", "--onlyvisible", "--name", "^quorvel$"}).split('\n', Qt::SkipEmptyParts);
            if (!ids.isEmpty()) {
                _windowId = ids.last();
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    QImage grab(const QString &name = QString()) {
        const QString file =
            name.isEmpty() ? _data.filePath(QStringLiteral("probe.png")) : _shots.filePath(name + ".png");
        QProcess process;
        process.setProcessEnvironment(displayEnvironment());
        process.start(QStringLiteral(QUORVEL_SCREENSHOT_EXE), {file, _windowId});
        process.waitForFinished(10000);
        return QImage(file);
    }

    Seen seen() { return classify(grab()); }

    // Waits until the window shows `expected`; otherwise keeps the last picture as
    // "unexpected-<expected>.png" and prints the end of the devserver's log.
    bool waitToSee(Seen expected, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        QImage last;
        while (timer.elapsed() < timeoutMs) {
            last = grab();
            if (classify(last) == expected)
                return true;
            QTest::qWait(200);
        }
        last.save(_shots.filePath(QStringLiteral("unexpected-%1.png").arg(seenName(expected))));
        qWarning("devserver log (end):\n%s", qPrintable(devserverLog().right(3000)));
        return false;
    }

    void resizeWindow(int width, int height) {
        xdotool({"windowsize", _windowId, QString::number(width), QString::number(height)});
        QTest::qWait(600);
    }

    // Saves the screen at both sizes and checks each picture shows it.
    void shootBothSizes(const QString &prefix, Seen expected) {
        const QImage wide = grab(prefix + "-1440x900");
        QCOMPARE(wide.size(), QSize(1440, 900));
        QCOMPARE(seenName(classify(wide)), seenName(expected));
        resizeWindow(980, 700);
        const QImage narrow = grab(prefix + "-980x700");
        QCOMPARE(narrow.size(), QSize(980, 700));
        QCOMPARE(seenName(classify(narrow)), seenName(expected));
        resizeWindow(1440, 900);
    }

    void click(QPoint point) {
        xdotool({"mousemove", "--window", _windowId, QString::number(point.x()), QString::number(point.y())});
        QTest::qWait(150);
        xdotool({"click", "1"});
    }

    void focusWindow() {
        xdotool({"windowfocus", "--sync", _windowId});
        QTest::qWait(200);
    }

    // The centre of a control of the shell (or of the login screen), in window coordinates,
    // from a replica of that screen at the window's size and language.
    QPoint shellPoint(const QString &objectName, const QLocale &locale, int section = 0) {
        AppLocalization scope(locale);
        DesktopWindow window(&_replicaHost.messenger);
        AppShell shell(_replicaController.get(), locale, nullptr, &window);
        shell.resize(1440, 900);
        shell.show();
        shell.selectSection(section);
        QTest::qWait(400);
        QWidget *control = shell.findChild<QWidget *>(objectName);
        if (!control)
            return {};
        return control->mapTo(&shell, control->rect().center());
    }

    QPoint loginPoint(const QString &objectName, const QLocale &locale) {
        AppLocalization scope(locale);
        DesktopWindow window(&_replicaHost.messenger);
        LoginPage page(nullptr, locale, nullptr, &window);
        page.resize(1440, 900);
        page.show();
        QCoreApplication::processEvents();
        QWidget *control = page.findChild<QWidget *>(objectName);
        return control ? control->mapTo(&page, control->rect().center()) : QPoint();
    }

    QString devserverLog() const {
        QFile file(_data.filePath(QStringLiteral("devserver.log")));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    bool waitForLog(const QString &needle, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (devserverLog().contains(needle))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void control(const QString &path, const QByteArray &body) {
        QNetworkRequest request(_base.resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        QNetworkReply *reply = _network.post(request, body);
        QCoro::waitFor(qCoro(reply).waitForFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
    }

    void startQuorvel() {
        _quorvel.setProcessEnvironment(displayEnvironment());
        _quorvel.setProcessChannelMode(QProcess::ForwardedChannels);
        _quorvel.start(QStringLiteral(QUORVEL_EXE), {});
        QVERIFY(_quorvel.waitForStarted());
        QVERIFY2(waitForWindow(), "the quorvel window did not appear");
    }

    void closeAndExpectExitZero(QPoint closeButton) {
        click(closeButton);
        QVERIFY2(_quorvel.waitForFinished(15000), "quorvel did not end after its close button");
        QCOMPARE(_quorvel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(_quorvel.exitCode(), 0);
    }

    QString storedLocale() const {
        QFile file(_data.filePath(QStringLiteral("localappdata/quorvel/locale")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        if (_base.scheme() != QLatin1String("http") || _base.host() != QLatin1String("127.0.0.1") ||
            _base.port() <= 0)
            QSKIP("this build's service is not a local devserver address (configure with the dev preset)");
        for (const char *tool : {"Xvfb", "xdotool", "gnome-keyring-daemon"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps.sh)").arg(tool)));
        {
            // The dev build talks to a fixed port; never take it from a server already running there.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, quint16(_base.port())))
                QSKIP(qPrintable(
                    QStringLiteral("port %1 is in use; stop the server there first").arg(_base.port())));
        }
        installTheme();
        QVERIFY(_shots.mkpath(QStringLiteral(".")));
        for (const QString &old : _shots.entryList({QStringLiteral("*.png")}, QDir::Files))
            _shots.remove(old);
        QVERIFY(QDir(_data.path()).mkpath(QStringLiteral("localappdata/quorvel")));

        // A free display number, then Xvfb on it.
        int number = 90;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
               QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            ++number;
        _display = QStringLiteral(":%1").arg(number);
        _xvfb.start(QStringLiteral("Xvfb"), {_display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        QVERIFY(_xvfb.waitForStarted());
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) && timer.elapsed() < 10000)
            QTest::qWait(50);
        QVERIFY2(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)), "Xvfb did not start");

        _devserver.setStandardOutputFile(_data.filePath(QStringLiteral("devserver.log")));
        _devserver.start(
            QStringLiteral(QUORVEL_DEVSERVER_EXE),
            {"--port", QString::number(_base.port()), "--fixed-otp", fixedCode, "--test-controls"});
        QVERIFY(_devserver.waitForStarted());
        QVERIFY2(waitForLog(QStringLiteral("listening on"), 10000), "the devserver did not start");
    }

    void cleanupTestCase() {
        for (QProcess *process : {&_quorvel, &_devserver, &_xvfb}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000))
                    process->kill();
                process->waitForFinished(2000);
            }
        }
    }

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
        host.setProcessEnvironment(displayEnvironment());
        host.start(copy, {});
        QVERIFY(host.waitForFinished(15000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(xdotool({"search", "--name", "^quorvel$"}).isEmpty());
    }

    // First start in Chinese: the login screen; signing in with the keyboard leads to the shell.
    void signInWithCode() {
        QFile locale(_data.filePath(QStringLiteral("localappdata/quorvel/locale")));
        QVERIFY(locale.open(QIODevice::WriteOnly));
        locale.write("zh");
        locale.close();

        startQuorvel();
        QVERIFY2(waitToSee(Seen::login, 10000), "the login screen did not show");
        shootBothSizes(QStringLiteral("login-zh"), Seen::login);

        focusWindow();
        // The address field has the focus; Tab goes to the send-code button. Once pressed, the
        // button is disabled for the countdown and the focus moves on to the code field.
        xdotool({"type", "--delay", "15", memberEmail});
        xdotool({"key", "Tab", "space"});
        QVERIFY2(waitForLog(QStringLiteral("[otp] ") + memberEmail, 10000), "no code was requested");
        QTest::qWait(300);
        xdotool({"type", "--delay", "15", fixedCode});
        xdotool({"key", "Return"});
        QVERIFY2(waitToSee(Seen::shell, 20000), "the shell did not show after signing in");
        QVERIFY(QFile::exists(_data.filePath(QStringLiteral("localappdata/Vantiro/session.dat"))));
        shootBothSizes(QStringLiteral("shell-zh"), Seen::shell);

        // The replica signs in as the same member, so its screens match the window's.
        _replicaController = makeController(_base.toString(), _replicaHost, _replicaFolder);
        QCoro::waitFor(_replicaController->initialize());
        QCoro::waitFor(_replicaController->sendEmailOtp(memberEmail, QStringLiteral("zh")));
        QCoro::waitFor(_replicaController->login(memberEmail, fixedCode));
        QVERIFY(_replicaController->isAuthenticated());
    }

    // The language menu of the title bar switches to English, persists it and tells the service.
    void switchToEnglishAndClose() {
        QVERIFY(_replicaController);
        const QPoint menu =
            shellPoint(QStringLiteral("top-locale-selector"), QLocale(QStringLiteral("zh_CN")));
        QVERIFY(!menu.isNull());
        click(menu);
        QTest::qWait(500);
        xdotool({"key", "Down", "Down", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(storedLocale(), QStringLiteral("en"), 10000);
        QVERIFY(waitForLog(QStringLiteral("PUT /api/v1/members/me/preferences/language"), 10000));
        QTest::qWait(400);
        shootBothSizes(QStringLiteral("shell-en"), Seen::shell);

        closeAndExpectExitZero(shellPoint(QStringLiteral("window-close"), QLocale(QStringLiteral("en"))));
    }

    // The next start restores the protected session: the splash while it is read, then the shell.
    void restartRestoresSession() {
        QVERIFY(_replicaController);
        control(QStringLiteral("/__test/latency"), R"({"milliseconds": 2500})");
        startQuorvel();
        QVERIFY2(waitToSee(Seen::splash, 5000), "no splash while the session was restored");
        shootBothSizes(QStringLiteral("splash-en"), Seen::splash);
        control(QStringLiteral("/__test/latency"), R"({"milliseconds": 0})");
        QVERIFY2(waitToSee(Seen::shell, 30000), "the restored session did not lead to the shell");
    }

    // Sign-out from the profile's header leads back to the login screen and forgets the session.
    void signOut() {
        QVERIFY(_replicaController);
        focusWindow();
        xdotool({"key", "ctrl+7"});
        QTest::qWait(600);
        click(shellPoint(QStringLiteral("section-action"), QLocale(QStringLiteral("en")), 6));
        QVERIFY2(waitToSee(Seen::login, 15000), "signing out did not lead to the login screen");
        QVERIFY(!QFile::exists(_data.filePath(QStringLiteral("localappdata/Vantiro/session.dat"))));
        QCOMPARE(storedLocale(), QStringLiteral("en"));
        shootBothSizes(QStringLiteral("login-en"), Seen::login);

        closeAndExpectExitZero(loginPoint(QStringLiteral("window-close"), QLocale(QStringLiteral("en"))));
    }
};

QTEST_MAIN(TestE2eWindow)
#include "tst_e2e_window.moc"
