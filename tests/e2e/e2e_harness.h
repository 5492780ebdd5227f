#pragma once

// The real quorvel program on a private Xvfb display against a devserver started on this build's
// service port, driven with real X input (xdotool), for the end-to-end tests of every area.
//
// Where a control has to be clicked, its position is taken from a replica of the same screen built
// in the test process at the same size and language, over a controller signed in as the same
// member against the same devserver (so the replica shows the same data as the window).
//
// Each area has its own test program on this harness:
//
//     class TestE2eMarketplace : public QObject {
//         RealWindow _window;
//         void initTestCase() {
//             if (const QString why = _window.unavailableReason(); !why.isEmpty())
//                 QSKIP(qPrintable(why));
//             QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
//             QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
//             QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
//         }
//         void claim() {
//             _window.click(_window.shellPoint("claim-button-7", QLocale("zh_CN")));
//             ...
//         }
//     };
//
// Methods that can fail return false and leave the reason in lastError(), for QVERIFY2.
// Screenshots go to <build>/e2e-screenshots/<test program>/.
#include "shell_fixture.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace quorvel {
class AppShell;
class PlatformController;
} // namespace quorvel

namespace quorvel::test {

// What a picture of the window shows, told apart by a few pixels.
enum class Seen { splash, login, shell, other };
const char *seenName(Seen seen);
Seen classify(const QImage &image);

class RealWindow {
public:
    // The member every end-to-end test signs in as, and the code the devserver accepts for it.
    static QString memberEmail();
    static QString fixedCode();

    RealWindow();
    ~RealWindow();
    RealWindow(const RealWindow &) = delete;
    RealWindow &operator=(const RealWindow &) = delete;

    // Why this machine or build cannot run the test (no display tools, a build whose service is
    // not a local devserver, the port in use), or an empty text.
    QString unavailableReason() const;
    // The size of the virtual screen Xvfb starts with (1920 x 1080 unless set before the start).
    void setScreenSize(QSize size) { _screenSize = size; }
    // Starts Xvfb on a free display and the devserver (fixed code, test controls, the running build
    // as the update on offer) on the port.
    bool startDisplayAndService();
    // Ends quorvel, the devserver and Xvfb.
    void stop();
    QString lastError() const { return _error; }

    QUrl serviceBase() const { return _base; }
    // A path inside this run's private data folder (LOCALAPPDATA of quorvel is "localappdata").
    QString dataPath(const QString &relative) const;
    // The environment of the programs on the display: the display, xcb, LOCALAPPDATA.
    QProcessEnvironment displayEnvironment() const;
    // A variable quorvel (only) gets from its next start on (an empty value takes it away again).
    void setQuorvelVariable(const QString &name, const QString &value);

    // The language quorvel finds at its next start ("zh", "en", ...), and what it stored.
    bool setStoredLocale(const QString &tag);
    QString storedLocale() const;

    // quorvel itself.
    bool startQuorvel(const QStringList &arguments = {});
    QProcess &quorvel() { return _quorvel; }
    QString windowId() const { return _windowId; }
    // Clicks the window's close control and expects the process to end with code 0.
    bool closeAndExpectExitZero(QPoint closeButton);

    // X input and pictures.
    QString xdotool(const QStringList &arguments);
    void focusWindow();
    void click(QPoint point);
    void typeText(const QString &text);
    void keys(const QStringList &keys);
    void resizeWindow(int width, int height);
    QSize windowSize();
    // A picture of the window; with a name it is also kept as <name>.png among the screenshots.
    QImage grab(const QString &name = QString());
    // A picture of the whole display (popups and other windows included), kept as <name>.png.
    QImage grabScreen(const QString &name);
    // Waits until the window shows `expected`; otherwise keeps the last picture as
    // "unexpected-<expected>.png" and fails with the end of the devserver's log.
    bool waitToSee(Seen expected, int timeoutMs);
    // Waits until `condition` holds for a picture of the window.
    bool waitForPicture(const std::function<bool(const QImage &)> &condition, int timeoutMs,
                        const QString &what);
    // Keeps "<prefix>-1440x900.png" and "<prefix>-980x700.png", checking each shows `expected`,
    // and leaves the window at 1440 x 900 again.
    bool shootBothSizes(const QString &prefix, Seen expected = Seen::other);
    QDir screenshots() const { return _shots; }

    // The devserver: its log, and its test controls under /__test/.
    QString devserverLog() const;
    bool waitForLog(const QString &needle, int timeoutMs);
    bool control(const QString &path, const QByteArray &jsonBody);
    // The code the devserver last sent to an address (from its log).
    QString lastCodeFor(const QString &email) const;

    // Signs in through the login screen with the keyboard (the address field has the focus) and
    // waits for the shell; then signs the replica in as the same member.
    bool signInThroughWindow(const QString &email = memberEmail());

    // Opens the profile section (Ctrl+7), presses its header's sign-out button and waits for the
    // login screen.
    bool signOutThroughProfile(const QLocale &locale);

    // The replica's controller, signed in as the window's member (after signInThroughWindow or
    // signInReplica); tests may also use it to prepare data through the service.
    PlatformController *replica() const { return _replicaController.get(); }
    bool signInReplica(const QString &email = memberEmail());
    // Reloads the replica's data so it matches what the window shows after a change.
    bool refreshReplica();

    // The centre of a control, in window coordinates, from a replica of the shell at `size` in
    // `locale`, showing `section`; `prepare` may bring the replica into the window's state (open a
    // dialog, type a search) before the control is looked up. A null point when it is not there.
    QPoint shellPoint(const QString &objectName, const QLocale &locale, int section = 0,
                      const std::function<void(AppShell &)> &prepare = {}, QSize size = {1440, 900});
    // Builds the replica of the shell at `size` in `locale` and hands it to `visit`, which may
    // select sections and look through its widgets; the replica is gone when this returns.
    void withReplicaShell(const QLocale &locale, QSize size, const std::function<void(AppShell &)> &visit);
    // The same on a replica of the login screen.
    QPoint loginPoint(const QString &objectName, const QLocale &locale, QSize size = {1440, 900});

private:
    // x_screenshot of one window (or of the whole display without an id) into `file`.
    QImage picture(const QString &file, const QString &windowId);
    bool fail(const QString &why);
    bool waitForWindow();

    QUrl _base;
    QTemporaryDir _data;
    QString _display;
    QSize _screenSize{1920, 1080};
    QProcessEnvironment _extraEnvironment;
    QProcess _xvfb;
    QProcess _devserver;
    QProcess _quorvel;
    QString _windowId;
    QDir _shots;
    QNetworkAccessManager _network;
    QString _error;

    FakeHost _replicaHost;
    QTemporaryDir _replicaFolder;
    std::unique_ptr<PlatformController> _replicaController;
};

} // namespace quorvel::test
