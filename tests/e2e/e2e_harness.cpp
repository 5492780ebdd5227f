/*
 * Runs a desktop program on a virtual X display beside a local service, then drives it from
 * outside: input goes in through xdotool, and results come back as pictures and as lines in the
 * service's log. The calls build on each other: the display and service start first, then quorvel,
 * whose window id the later input and picture calls need, then the sign-in. Signing in through the
 * window also signs in a second controller in this process, and off-window copies of the screens
 * built on it yield the coordinates to click. Waiting is done by polling with a time limit, and a
 * failed step leaves its reason in one shared error text.
 */
#include "e2e_harness.h"

#include "config/build_config.h"
#include "core/localization/app_localization.h"
#include "core/window/desktop_window.h"
#include "data/network/api_exception.h"
#include "features/auth/login_page.h"
#include "features/platform/platform_controller.h"
#include "features/shell/app_shell.h"
#include "support/task_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <QCoro/QCoroNetworkReply>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace quorvel::test {

namespace {

// Compares channel by channel and ignores alpha. The tolerance has to stay small: white and the
// shell's background F4F6FA differ by 11, 9 and 5, so at 4 they are distinct, while at 11 classify
// would take a shell for the splash.
bool near(QRgb pixel, QRgb expected, int tolerance = 4) {
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance &&
           qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

QString describe(const TaskOutcome<void> &outcome) {
    // An unfinished task is reported first, so a time-out is not mistaken for an error from the
    // service.
    if (!outcome.finished)
        return QStringLiteral("it did not finish in time");
    if (const auto error = outcome.apiError())
        return error->message;
    return QStringLiteral("it failed");
}

// Xvfb, the devserver and quorvel end with the test program, even when it is aborted (a time-out,
// a fatal error): otherwise they would hold the display and the service port for the next test.
void endWithThisProgram(QProcess &process) {
#ifdef Q_OS_LINUX
    // The modifier runs in the child between fork and exec, so it may do no more than
    // async-signal-safe work such as this one call. The death signal survives the exec. It has to
    // be installed before start(), and Linux ties it to the thread that started the child.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process)
#endif
}

} // namespace

// The names go into failure messages and into the file name of the "unexpected-" picture.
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

// The login screen's showcase is dark at the left; the shell's sidebar is white there with the page
// background at the bottom right; the splash is white at both.
Seen classify(const QImage &image) {
    // A picture that could not be loaded arrives here as a null image. Calling it "other" lets the
    // polling loops simply try again, and the width check keeps the fixed x of 215 inside the
    // image.
    if (image.isNull() || image.width() < 400)
        return Seen::other;
    const QRgb left = image.pixel(215, 300);
    // Measured from the far corner so that it follows the window size: (1400, 840) at 1440 x 900
    // and (940, 640) at 980 x 700.
    const QRgb bottomRight = image.pixel(image.width() - 40, image.height() - 60);
    if (qGray(left) < 110)
        return Seen::login;
    // The splash and the shell are both white at the left, so only the bottom right pixel decides
    // between them.
    if (near(left, qRgb(255, 255, 255)) && near(bottomRight, qRgb(255, 255, 255)))
        return Seen::splash;
    if (near(left, qRgb(255, 255, 255)) && near(bottomRight, qRgb(0xF4, 0xF6, 0xFA)))
        return Seen::shell;
    return Seen::other;
}

QString RealWindow::memberEmail() {
    return QStringLiteral("e2e.member@example.com");
}
QString RealWindow::fixedCode() {
    return QStringLiteral("123456");
}

// The application name is read once, here, and gives each test program its own folder, so that
// clearing old pictures at the start does not touch another program's.
RealWindow::RealWindow()
    : _base(QString::fromLatin1(config::serviceBaseUrl)),
      _shots(QStringLiteral(QUORVEL_SCREENSHOT_DIR "/") + QCoreApplication::applicationName()) {}

RealWindow::~RealWindow() {
    stop();
}

// Returns false so that callers can write "return fail(...)". The text is overwritten by each
// later failure and not cleared by a success, so an outer step may replace the message of an inner
// one, as signInThroughWindow does after waitForLog.
bool RealWindow::fail(const QString &why) {
    _error = why;
    return false;
}

QString RealWindow::unavailableReason() const {
    // QUrl gives port -1 when the address names none, so an address without an explicit port is
    // refused too.
    if (_base.scheme() != QLatin1String("http") || _base.host() != QLatin1String("127.0.0.1") ||
        _base.port() <= 0)
        return QStringLiteral(
            "this build's service is not a local devserver address (configure with the dev preset)");
    for (const char *tool : {"Xvfb", "xdotool", "gnome-keyring-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/install-deps.sh)").arg(QLatin1String(tool));
    // The build talks to a fixed port; never take it from a server already running there.
    QTcpServer probe;
    // Listening is only a test: the probe closes when this method returns, which frees the port
    // for the devserver but does not reserve it.
    if (!probe.listen(QHostAddress::LocalHost, quint16(_base.port())))
        return QStringLiteral("port %1 is in use; stop the server there first").arg(_base.port());
    return {};
}

bool RealWindow::startDisplayAndService() {
    installTheme();
    if (!_data.isValid())
        return fail(QStringLiteral("no temporary folder"));
    if (!_shots.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(_shots.path()));
    // Old pictures go first, so whatever the folder holds afterwards comes from this run.
    for (const QString &old : _shots.entryList({QStringLiteral("*.png")}, QDir::Files))
        _shots.remove(old);
    // Created ahead because setStoredLocale opens a file in this folder, and QFile does not create
    // missing directories.
    if (!QDir(_data.path()).mkpath(QStringLiteral("localappdata/quorvel")))
        return fail(QStringLiteral("cannot create the data folder"));

    // A free display number, then Xvfb on it.
    int number = 90;
    // Either the socket or the lock file marks a number as taken. With a socket for 90 and a lock
    // for 91, the loop stops at 92.
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
           QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    _display = QStringLiteral(":%1").arg(number);
    endWithThisProgram(_xvfb);
    // -noreset: by default the server resets when its last client leaves, and a quorvel started
    // again right after the previous one ended (closed or killed) would find no display.
    _xvfb.start(QStringLiteral("Xvfb"),
                {_display, "-screen", "0",
                 QStringLiteral("%1x%2x24").arg(_screenSize.width()).arg(_screenSize.height()), "-nolisten",
                 "tcp", "-noreset"});
    if (!_xvfb.waitForStarted())
        return fail(QStringLiteral("Xvfb did not start"));
    QElapsedTimer timer;
    timer.start();
    // waitForStarted only tells that the process runs. The socket shows that the display is there
    // for clients, so quorvel must not be started before it exists.
    while (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) && timer.elapsed() < 10000)
        QTest::qWait(50);
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        return fail(QStringLiteral("Xvfb did not open display %1").arg(_display));

    // The log file is how the tests read the service: waitForLog, lastCodeFor and the failure
    // messages all use it. It must be set before start(), and it is emptied at each start.
    _devserver.setStandardOutputFile(_data.filePath(QStringLiteral("devserver.log")));
    endWithThisProgram(_devserver);
    // The devserver offers the running build, so no update card covers the window's controls; the
    // update's own test publishes a newer release through the test controls.
    _devserver.start(QStringLiteral(QUORVEL_DEVSERVER_EXE),
                     {"--port", QString::number(_base.port()), "--fixed-otp", fixedCode(), "--test-controls",
                      "--update-version", QString::fromLatin1(config::appVersion), "--update-build",
                      QString::number(config::appBuildNumber)});
    if (!_devserver.waitForStarted())
        return fail(QStringLiteral("the devserver did not start"));
    // Also keeps the tests from sending requests before the port is open.
    if (!waitForLog(QStringLiteral("listening on"), 10000))
        return fail(QStringLiteral("the devserver did not listen:\n") + devserverLog());
    return true;
}

void RealWindow::stop() {
    // Clients end before what they depend on: quorvel first, then the service, then the display.
    // Each gets 5 seconds to end by itself before it is killed. Processes that are not running are
    // skipped, so the destructor may call this again after a test did.
    for (QProcess *process : {&_quorvel, &_devserver, &_xvfb}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(2000);
        }
    }
}

QString RealWindow::dataPath(const QString &relative) const {
    return _data.filePath(relative);
}

// Starts from the test program's own environment and overrides three variables, so quorvel uses
// xcb even if the test itself runs on another Qt platform. The display name is empty until
// startDisplayAndService has chosen one.
QProcessEnvironment RealWindow::displayEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), _display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LOCALAPPDATA"), _data.filePath(QStringLiteral("localappdata")));
    return environment;
}

void RealWindow::setQuorvelVariable(const QString &name, const QString &value) {
    _extraEnvironment.insert(name, value);
}

bool RealWindow::setStoredLocale(const QString &tag) {
    QFile file(_data.filePath(QStringLiteral("localappdata/quorvel/locale")));
    // Truncating matters when the new tag is shorter: "en" written over "zh_CN" must not leave
    // "en_CN". The folder exists only after startDisplayAndService.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write the language preference"));
    file.write(tag.toUtf8());
    return true;
}

QString RealWindow::storedLocale() const {
    QFile file(_data.filePath(QStringLiteral("localappdata/quorvel/locale")));
    // A missing file and an empty one both give an empty text.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool RealWindow::startQuorvel(const QStringList &arguments) {
    QProcessEnvironment environment = displayEnvironment();
    // Applied after the display's variables, so a test can override those as well. An empty value
    // also removes a variable inherited from the test program.
    for (const QString &name : _extraEnvironment.keys()) {
        if (const QString value = _extraEnvironment.value(name); value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    _quorvel.setProcessEnvironment(environment);
    // quorvel's output appears in the test's own output, so there is nothing to read from the
    // process object.
    _quorvel.setProcessChannelMode(QProcess::ForwardedChannels);
    endWithThisProgram(_quorvel);
    _quorvel.start(QStringLiteral(QUORVEL_EXE), arguments);
    if (!_quorvel.waitForStarted())
        return fail(QStringLiteral("quorvel did not start"));
    // This also stores the window id that clicks, resizing and pictures use; after a restart it
    // replaces the id of the previous window.
    if (!waitForWindow())
        return fail(QStringLiteral("the quorvel window did not appear"));
    return true;
}

bool RealWindow::waitForWindow() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        // xdotool prints one id per line, and the anchored pattern matches only the exact title.
        // While there is no match the output is empty and the loop goes on.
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

bool RealWindow::closeAndExpectExitZero(QPoint closeButton) {
    // shellPoint and loginPoint return a null point for a control they do not find. Without this
    // check the click would land in the window's top left corner and the failure would show up
    // only as a 15 second time-out.
    if (closeButton.isNull())
        return fail(QStringLiteral("no close button to click"));
    click(closeButton);
    if (!_quorvel.waitForFinished(15000))
        return fail(QStringLiteral("quorvel did not end after its close button"));
    // The exit code means something only after a normal exit, so a crash has to be told apart by
    // the status.
    if (_quorvel.exitStatus() != QProcess::NormalExit || _quorvel.exitCode() != 0)
        return fail(QStringLiteral("quorvel ended with status %1, code %2")
                        .arg(int(_quorvel.exitStatus()))
                        .arg(_quorvel.exitCode()));
    return true;
}

// Returns what the tool printed, without checking its exit code: a failed command usually shows as
// an empty text. The call blocks for at most 10 seconds, and a process still running then is
// killed when the local object is destroyed.
QString RealWindow::xdotool(const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(displayEnvironment());
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// typeText and keys name no window, so their input goes to whichever window has the focus. Call
// this before using them.
void RealWindow::focusWindow() {
    xdotool({"windowfocus", "--sync", _windowId});
    QTest::qWait(200);
}

void RealWindow::click(QPoint point) {
    // The coordinates are relative to the window, which is why points from a replica of the same
    // size fit. The pause lets the program handle the pointer's arrival before the button is
    // pressed.
    xdotool({"mousemove", "--window", _windowId, QString::number(point.x()), QString::number(point.y())});
    QTest::qWait(150);
    xdotool({"click", "1"});
}

void RealWindow::typeText(const QString &text) {
    xdotool({"type", "--delay", "15", text});
}

void RealWindow::keys(const QStringList &keys) {
    xdotool(QStringList{"key"} + keys);
}

void RealWindow::resizeWindow(int width, int height) {
    xdotool({"windowsize", _windowId, QString::number(width), QString::number(height)});
    // xdotool is not asked to wait for the new size, so this gives the window time to lay out and
    // repaint before a picture is taken.
    QTest::qWait(600);
}

QSize RealWindow::windowSize() {
    const QString geometry = xdotool({"getwindowgeometry", _windowId});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
    // "Geometry: 980x700" becomes QSize(980, 700); output without such a line gives an invalid
    // size.
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

QImage RealWindow::grab(const QString &name) {
    // Unnamed pictures reuse one file in the temporary folder, so the polling loops do not fill
    // the screenshots folder.
    return picture(name.isEmpty() ? _data.filePath(QStringLiteral("probe.png")) : _shots.filePath(name + ".png"),
                   _windowId);
}

QImage RealWindow::grabScreen(const QString &name) {
    return picture(_shots.filePath(name + ".png"), QString());
}

QImage RealWindow::picture(const QString &file, const QString &windowId) {
    QProcess process;
    process.setProcessEnvironment(displayEnvironment());
    process.start(QStringLiteral(QUORVEL_SCREENSHOT_EXE),
                  windowId.isEmpty() ? QStringList{file} : QStringList{file, windowId});
    // The picture comes back through the file, so the tool has to finish before it is loaded. A
    // file that is missing or cannot be read gives a null image.
    process.waitForFinished(10000);
    return QImage(file);
}

bool RealWindow::waitToSee(Seen expected, int timeoutMs) {
    return waitForPicture([expected](const QImage &image) { return classify(image) == expected; }, timeoutMs,
                          QString::fromLatin1(seenName(expected)));
}

bool RealWindow::waitForPicture(const std::function<bool(const QImage &)> &condition, int timeoutMs,
                                const QString &what) {
    QElapsedTimer timer;
    timer.start();
    QImage last;
    // The time is checked only between pictures, so a slow one can stretch the wait beyond
    // timeoutMs. The condition may be handed a null image and must cope with it.
    while (timer.elapsed() < timeoutMs) {
        last = grab();
        if (condition(last))
            return true;
        QTest::qWait(200);
    }
    // The text in `what` becomes part of a file name, so it should hold no path separators.
    last.save(_shots.filePath(QStringLiteral("unexpected-%1.png").arg(what)));
    return fail(QStringLiteral("the window did not show %1 within %2 ms; devserver log (end):\n%3")
                    .arg(what)
                    .arg(timeoutMs)
                    .arg(devserverLog().right(3000)));
}

bool RealWindow::shootBothSizes(const QString &prefix, Seen expected) {
    // Takes the window as it is, without resizing, so it must already be at 1440 x 900.
    const QImage wide = grab(prefix + "-1440x900");
    if (wide.size() != QSize(1440, 900))
        return fail(QStringLiteral("%1: the window is %2 x %3, not 1440 x 900")
                        .arg(prefix)
                        .arg(wide.width())
                        .arg(wide.height()));
    // With Seen::other only the size is checked, which suits pictures that classify has no name
    // for.
    if (expected != Seen::other && classify(wide) != expected)
        return fail(
            QStringLiteral("%1 at 1440 x 900 shows %2").arg(prefix, QLatin1String(seenName(classify(wide)))));
    resizeWindow(980, 700);
    const QImage narrow = grab(prefix + "-980x700");
    // The size is restored before the narrow picture is checked, so a failed check still leaves
    // the window at the size the next test and the default of shellPoint expect.
    resizeWindow(1440, 900);
    if (narrow.size() != QSize(980, 700))
        return fail(QStringLiteral("%1: the window is %2 x %3, not 980 x 700")
                        .arg(prefix)
                        .arg(narrow.width())
                        .arg(narrow.height()));
    if (expected != Seen::other && classify(narrow) != expected)
        return fail(QStringLiteral("%1 at 980 x 700 shows %2")
                        .arg(prefix, QLatin1String(seenName(classify(narrow)))));
    return true;
}

QString RealWindow::devserverLog() const {
    QFile file(_data.filePath(QStringLiteral("devserver.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool RealWindow::waitForLog(const QString &needle, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // The whole log since the devserver's start is searched, so a text that was logged earlier
        // matches at once.
        if (devserverLog().contains(needle))
            return true;
        QTest::qWait(100);
    }
    return fail(QStringLiteral("the devserver never logged \"%1\"").arg(needle));
}

bool RealWindow::control(const QString &path, const QByteArray &jsonBody) {
    // A path with a leading slash replaces any path in the base address; the host and port stay.
    QNetworkRequest request(_base.resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    std::unique_ptr<QNetworkReply> reply(_network.post(request, jsonBody));
    // Runs the event loop until the reply has finished, so other events of this thread are handled
    // meanwhile. An HTTP error status counts as an error too, which is why the body is added to
    // the message.
    QCoro::waitFor(qCoro(reply.get()).waitForFinished());
    if (reply->error() != QNetworkReply::NoError)
        return fail(QStringLiteral("%1 failed: %2 %3")
                        .arg(path, reply->errorString(), QString::fromUtf8(reply->readAll())));
    return true;
}

QString RealWindow::lastCodeFor(const QString &email) const {
    // The address is escaped because its dots would otherwise match any character.
    const QRegularExpression line(
        QStringLiteral("\\[otp\\] %1: (\\d{6})").arg(QRegularExpression::escape(email)));
    QString code;
    // Later matches overwrite earlier ones, so the newest code wins; without a match the result is
    // empty.
    for (auto it = line.globalMatch(devserverLog()); it.hasNext();)
        code = it.next().captured(1);
    return code;
}

bool RealWindow::signInThroughWindow(const QString &email) {
    if (!waitToSee(Seen::login, 15000))
        return false;
    focusWindow();
    // The address field has the focus; Tab goes to the send-code button. Once pressed, the button
    // is disabled for the countdown and the focus moves on to the code field.
    typeText(email);
    keys({"Tab", "space"});
    if (!waitForLog(QStringLiteral("[otp] ") + email, 10000))
        return fail(QStringLiteral("no code was requested for %1").arg(email));
    // The log line proves that the service got the request, not that the window has reacted. The
    // pause gives the focus time to reach the code field before the digits are typed.
    QTest::qWait(300);
    typeText(fixedCode());
    keys({"Return"});
    if (!waitToSee(Seen::shell, 20000))
        return false;
    return signInReplica(email);
}

bool RealWindow::signOutThroughProfile(const QLocale &locale) {
    focusWindow();
    keys({"ctrl+7"});
    QTest::qWait(600);
    // Sections are counted from 0, so the one behind Ctrl+7 is 6.
    constexpr int profileSection = 6;
    // The locale has to be the window's, since the length of the texts can move the button.
    // Without a signed-in replica the point is null and the sign-out fails here.
    const QPoint logout = shellPoint(QStringLiteral("profile-logout"), locale, profileSection);
    if (logout.isNull())
        return fail(QStringLiteral("the profile shows no sign-out button"));
    click(logout);
    return waitToSee(Seen::login, 15000);
}

bool RealWindow::signInReplica(const QString &email) {
    // Replaces the controller of an earlier sign-in, so a pointer taken from replica() before this
    // call must no longer be used.
    _replicaController = makeController(_base.toString(), _replicaHost, _replicaFolder);
    const auto initialized = runTask(_replicaController->initialize());
    if (!initialized.succeeded())
        return fail(QStringLiteral("the replica did not start: ") + describe(initialized));
    const auto sent = runTask(_replicaController->sendEmailOtp(email, QStringLiteral("zh")));
    if (!sent.succeeded())
        return fail(QStringLiteral("the replica's code request failed: ") + describe(sent));
    const auto signedIn = runTask(_replicaController->login(email, fixedCode()));
    // A login that finishes without leaving the controller authenticated is a failure as well.
    if (!signedIn.succeeded() || !_replicaController->isAuthenticated())
        return fail(QStringLiteral("the replica did not sign in: ") + describe(signedIn));
    return true;
}

bool RealWindow::refreshReplica() {
    if (!_replicaController)
        return fail(QStringLiteral("the replica is not signed in"));
    const auto refreshed = runTask(_replicaController->_refreshData());
    if (!refreshed.succeeded())
        return fail(QStringLiteral("the replica did not reload: ") + describe(refreshed));
    return true;
}

void RealWindow::withReplicaShell(const QLocale &locale, QSize size,
                                  const std::function<void(AppShell &)> &visit) {
    // Without a replica `visit` is not called at all, so callers must start from a result that
    // means "not found", as shellPoint does with its null point.
    if (!_replicaController)
        return;
    AppLocalization scope(locale);
    DesktopWindow window(&_replicaHost.messenger);
    // Locals are destroyed in reverse order, so the shell goes before the window object it points
    // to. Nothing taken from the shell may be kept after `visit` returns.
    AppShell shell(_replicaController.get(), locale, nullptr, &window);
    shell.resize(size);
    shell.show();
    visit(shell);
}

QPoint RealWindow::shellPoint(const QString &objectName, const QLocale &locale, int section,
                              const std::function<void(AppShell &)> &prepare, QSize size) {
    QPoint point;
    withReplicaShell(locale, size, [&](AppShell &shell) {
        // The order matters: the section is shown and settled before `prepare` works on it, and
        // what `prepare` opens gets its own pause before the control is looked up.
        shell.selectSection(section);
        QTest::qWait(400);
        if (prepare) {
            prepare(shell);
            QTest::qWait(300);
        }
        QWidget *control = shell.findChild<QWidget *>(objectName);
        // A hidden control counts as missing. The centre is mapped to the shell's coordinates: a
        // 120 x 40 control at (1000, 60) has its centre at (59, 19) and gives (1059, 79). This
        // matches the window only if `size` is the window's current size.
        if (control && control->isVisible())
            point = control->mapTo(&shell, control->rect().center());
    });
    return point;
}

// Needs no signed-in replica, because the page is built with a null controller and is only laid
// out and measured. It can therefore be used before signInThroughWindow.
QPoint RealWindow::loginPoint(const QString &objectName, const QLocale &locale, QSize size) {
    AppLocalization scope(locale);
    DesktopWindow window(&_replicaHost.messenger);
    LoginPage page(nullptr, locale, nullptr, &window);
    page.resize(size);
    page.show();
    QCoreApplication::processEvents();
    QWidget *control = page.findChild<QWidget *>(objectName);
    return control && control->isVisible() ? control->mapTo(&page, control->rect().center()) : QPoint();
}

} // namespace quorvel::test
