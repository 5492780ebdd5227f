// The soak: the real quorvel window (the sanitizer build in the test command's asan stage) on a
// private Xvfb display against the devserver, under a seeded random stream of clicks on whatever
// controls each screen shows, clicks anywhere, right clicks, keys, typing, the wheel, resizes and
// section changes, while the devserver is switched between normal service, latency (now and then
// beyond the client's time limits), failing answers (JSON errors, HTML pages from a proxy, bodies
// cut off halfway) and an expired session. Whenever the window is back at the login screen it signs
// in again. At the end it signs in once more and checks the window loads and shows the
// marketplace, then closes it: the program must end with code 0 and no sanitizer report.
//
// The controls are found, not named: a replica of the shell in this process, at each window size
// and for every section, gives every visible enabled button, field, list, slider and clickable card
// or chip, so screens added later are covered as they come.
//
// QUORVEL_SOAK_EVENTS sets the number of events (a short run by default), QUORVEL_SOAK_SEED the
// seed (a fixed one by default); a failure prints both, so the same stream can be sent again.
#include "control_map.h"
#include "e2e_harness.h"
#include "features/shell/app_shell.h"
#include "features/shell/navigation_items.h"
#include "soak_stream.h"
#include "x_input_stream.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <map>

using namespace quorvel;
using namespace quorvel::test;

namespace {

constexpr int shortRunEvents = 300;
constexpr int defaultSeed = 777;
constexpr int checkEvery = 50; // events between looks at the picture, the windows and the reports
constexpr int pace = 25;       // milliseconds between events

int environmentNumber(const char *name, int fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? int(value) : fallback;
}

// What the replica shows at one window size: the controls of each section's screen, the
// navigation items, and the window's own buttons, which are never clicked.
struct SizeMap {
    QSize size;
    QList<QList<ControlPoint>> sections;
    QList<ControlPoint> navigation;
    QList<QRect> forbidden;
};

const QRegularExpression &navigationName() {
    static const QRegularExpression name(QStringLiteral("^(sidebar-item|bottom-nav)-(\\d+)$"));
    return name;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    XInputStream _input;
    bool _streamDone = false;
    QLocale _locale{QLocale::Chinese, QLocale::China};
    QList<SizeMap> _maps;
    QString _reports; // the folder the sanitizers write their reports to
    quint32 _seed = 0;
    int _events = 0;
    int _section = 0;
    QSize _size{1440, 900};
    ServiceFault _fault;
    QStringList _recent;
    int _signIns = 0;
    int _faultCounts[4] = {};
    struct LoginPoints {
        QPoint email, send, code;
    };
    std::map<std::pair<int, int>, LoginPoints> _loginPoints;

    const SizeMap &mapFor(QSize size) const {
        const SizeMap *best = &_maps.first();
        for (const SizeMap &map : _maps)
            if (qAbs(map.size.width() - size.width()) + qAbs(map.size.height() - size.height()) <
                qAbs(best->size.width() - size.width()) + qAbs(best->size.height() - size.height()))
                best = &map;
        return *best;
    }

    void buildMaps() {
        // The window's own buttons are left alone: closing ends the run, and on a display without a
        // window manager minimizing and maximizing leave the window in states no member meets (there,
        // a maximize, a resize and a second maximize have ended quorvel with code 0).
        const QStringList excluded = {QStringLiteral("window-close"), QStringLiteral("window-minimize"),
                                      QStringLiteral("window-maximize")};
        for (const QSize size : SoakStream::windowSizes()) {
            SizeMap map;
            map.size = size;
            _window.withReplicaShell(_locale, size, [&](AppShell &shell) {
                for (int section = 0; section < sectionCount; ++section) {
                    shell.selectSection(section);
                    QTest::qWait(500);
                    QList<ControlPoint> screen;
                    for (const ControlPoint &control : clickableControls(&shell, excluded)) {
                        if (navigationName().match(control.name).hasMatch()) {
                            if (section == 0)
                                map.navigation.append(control);
                        } else {
                            screen.append(control);
                        }
                    }
                    map.sections.append(screen);
                }
                map.forbidden = namedAreas(&shell, excluded);
            });
            _maps.append(map);
        }
    }

    QString reportFiles() const {
        QString text;
        const QDir folder(_reports);
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QStringLiteral("--- %1\n%2\n").arg(name, QString::fromUtf8(file.read(6000)));
        }
        return text;
    }

    QString replayHint() const {
        return QStringLiteral("QUORVEL_SOAK_SEED=%1 QUORVEL_SOAK_EVENTS=%2").arg(_seed).arg(_events);
    }

    // Why the run failed, with what it takes to send the same stream again. QtTest cuts a long
    // failure message short: the whole account goes to the error output, and the failure line keeps
    // the first line of what happened, the event and the replay setting.
    QByteArray explain(int event, const QString &what) const {
        const QString account =
            QStringLiteral("%1 at event %2 of %3 (%4) under %5.\nThe last events:\n  %6\n%7")
                .arg(what)
                .arg(event)
                .arg(_events)
                .arg(replayHint(), _fault.describe(), _recent.join(QStringLiteral("\n  ")), reportFiles());
        std::fprintf(stderr, "%s\n", account.toUtf8().constData());
        return QStringLiteral("%1 at event %2 of %3 (%4); the whole account is printed above")
            .arg(what.section(QLatin1Char('\n'), 0, 0))
            .arg(event)
            .arg(_events)
            .arg(replayHint())
            .toUtf8();
    }

    QString processEnd() {
        QProcess &quorvel = _window.quorvel();
        if (quorvel.state() != QProcess::NotRunning)
            return {};
        return QStringLiteral("quorvel ended (%1, code %2)")
            .arg(quorvel.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                             : QStringLiteral("exited"))
            .arg(quorvel.exitCode());
    }

    bool applyFault(const ServiceFault &fault) {
        _fault = fault;
        ++_faultCounts[int(fault.mode)];
        // Each stretch starts from normal service.
        if (!_window.control(QStringLiteral("/__test/latency"), R"({"milliseconds": 0})") ||
            !_window.control(QStringLiteral("/__test/fail-next"), R"({"count": 0})"))
            return false;
        switch (fault.mode) {
        case ServiceFault::Mode::normal:
            return true;
        case ServiceFault::Mode::slow:
            return _window.control(QStringLiteral("/__test/latency"),
                                   QStringLiteral(R"({"milliseconds": %1})").arg(fault.latencyMs).toUtf8());
        case ServiceFault::Mode::failing: {
            QString body =
                QStringLiteral(R"({"count": %1, "status": %2, "code": %3, "message": "soak failure")")
                    .arg(fault.count)
                    .arg(fault.status)
                    .arg(fault.status * 100);
            if (fault.html)
                body += QStringLiteral(R"(, "body": "<html><body><h1>%1 Bad Gateway</h1></body></html>")")
                            .arg(fault.status);
            if (fault.cut)
                body += QStringLiteral(R"(, "cut": true)");
            return _window.control(QStringLiteral("/__test/fail-next"), (body + "}").toUtf8());
        }
        case ServiceFault::Mode::expiredToken:
            return _window.control(
                QStringLiteral("/__test/expire-token"),
                QStringLiteral(R"({"email": "%1"})").arg(RealWindow::memberEmail()).toUtf8());
        }
        return false;
    }

    QString moveTo(QPoint point) const {
        return QStringLiteral("mousemove --window %1 %2 %3 ")
            .arg(_window.windowId())
            .arg(point.x())
            .arg(point.y());
    }

    // A click from the stream of events (no waiting for it).
    void clickAt(QPoint point, int button = 1) {
        _input.send(moveTo(point) + "click " + QString::number(button));
    }

    // A click that has happened when this returns, for the steps of signing in.
    void clickNow(QPoint point) {
        _window.xdotool({"mousemove", "--window", _window.windowId(), QString::number(point.x()),
                         QString::number(point.y()), "click", "1"});
    }

    void perform(SoakEvent &event) {
        const SizeMap &map = mapFor(_size);
        switch (event.kind) {
        case SoakEvent::Kind::control: {
            const ControlPoint &control = map.sections.at(_section).at(event.index);
            event.text = control.name;
            clickAt(control.point);
            if (control.name == QLatin1String("sidebar-account-card")) // the account card opens the profile
                _section = profileSection;
            break;
        }
        case SoakEvent::Kind::section: {
            const ControlPoint &item = map.navigation.at(event.index);
            event.text = item.name;
            clickAt(item.point);
            const int section = navigationName().match(item.name).captured(2).toInt();
            if (item.name.startsWith(QLatin1String("bottom-nav"))) // the bottom bar numbers its own five
                _section = bottomNavigationSections[size_t(qBound(0, section, 4))];
            else
                _section = qBound(0, section, sectionCount - 1);
            break;
        }
        case SoakEvent::Kind::anywhere:
        case SoakEvent::Kind::centre:
        case SoakEvent::Kind::rightClick: {
            // The window buttons keep to the top right corner, whatever the width.
            for (const QRect &area : map.forbidden)
                if (area.translated(_size.width() - map.size.width(), 0)
                        .adjusted(-4, -4, 4, 4)
                        .contains(event.point))
                    event.point.ry() += area.height() + 8; // below the window buttons instead
            clickAt(event.point, event.kind == SoakEvent::Kind::rightClick ? 3 : 1);
            break;
        }
        case SoakEvent::Kind::key:
            _input.send(QStringLiteral("key ") + event.text);
            if (event.text.startsWith(QLatin1String("ctrl+")) && event.text.size() == 6 &&
                event.text.at(5).isDigit())
                _section = qBound(0, event.text.at(5).digitValue() - 1, sectionCount - 1);
            break;
        case SoakEvent::Kind::text:
            _window.xdotool({"type", "--delay", "2", event.text});
            break;
        case SoakEvent::Kind::scroll:
            _input.send(moveTo(event.point) + QStringLiteral("click --repeat %1 --delay 15 %2")
                                                  .arg(qAbs(event.amount))
                                                  .arg(event.amount < 0 ? 4 : 5));
            break;
        case SoakEvent::Kind::resize:
            _window.resizeWindow(event.size.width(), event.size.height());
            break;
        }
    }

    // quorvel's visible windows besides the main one: Qt's file dialog, menus, tooltips. During the
    // stream they are only noted (the stream's own Escape and clicks close them); the end step
    // closes them before its sign-in.
    QStringList otherWindows() {
        const QString pid = QString::number(_window.quorvel().processId());
        QStringList others =
            _window.xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts);
        others.removeAll(_window.windowId());
        return others;
    }

    void noteStrayWindows(int event) {
        if (const QStringList others = otherWindows(); !others.isEmpty())
            qInfo("soak: at event %d quorvel shows %d more windows (%s)", event, int(others.size()),
                  qPrintable(others.join(QLatin1Char(' '))));
    }

    // Closes what the stream left open in windows of their own, as a member would before going on:
    // each gets the keyboard and an Escape. A modal file dialog left open takes every key and click
    // meant for the main window. True when only the main window is left.
    bool dismissOtherWindows() {
        for (int round = 0; round < 5; ++round) {
            const QStringList others = otherWindows();
            if (others.isEmpty())
                break;
            for (const QString &id : others) {
                _window.xdotool({"windowfocus", "--sync", id});
                _window.keys({"Escape"});
                _recent.append(QStringLiteral("Escape in window ") + id);
            }
            QTest::qWait(700);
        }
        _window.focusWindow();
        return otherWindows().isEmpty();
    }

    // What the display shows after a sign-in attempt that did not reach the shell: the whole
    // screen as a picture, which window has the keyboard, and every window quorvel shows.
    void noteSignInAttempt(int attempt) {
        const QString name = QStringLiteral("sign-in-%1-attempt-%2").arg(_signIns + 1).arg(attempt + 1);
        _window.grabScreen(name);
        QStringList windows;
        for (const QString &id : QStringList{_window.windowId()} + otherWindows())
            windows.append(id + QLatin1Char(' ') +
                           _window.xdotool({"getwindowgeometry", id}).simplified());
        const QString account =
            QStringLiteral("sign-in attempt %1 did not reach the shell (%2.png); keyboard focus on %3 "
                           "(the window is %4); quorvel's windows: %5")
                .arg(attempt + 1)
                .arg(name, _window.xdotool({"getwindowfocus"}).trimmed(), _window.windowId(),
                     windows.join(QStringLiteral("; ")));
        std::fprintf(stderr, "%s\n", account.toUtf8().constData());
        _recent.append(account);
    }

    // Back at the login screen: signs in with the address, a new code and the fixed code, as a
    // member would. A code asked for too soon after the last one is refused, so it tries a few
    // times.
    // Lets the stream's xdotool run every command it was sent, and a busy sanitizer build work
    // through the events, before input comes from elsewhere. False when xdotool did not finish.
    bool settleInput() {
        if (!_input.running())
            return true;
        if (!_input.drain()) {
            _recent.append(QStringLiteral("the stream's xdotool did not finish its commands"));
            return false;
        }
        QTest::qWait(1500);
        return true;
    }

    bool signInAgain() {
        if (!settleInput())
            return false;
        ServiceFault normal;
        if (!applyFault(normal))
            return false;
        const QSize size = _window.windowSize();
        // Where the login screen's controls lie, once per window size.
        const std::pair key(size.width(), size.height());
        if (!_loginPoints.count(key))
            _loginPoints[key] = {_window.loginPoint(QStringLiteral("login-email"), _locale, size),
                                 _window.loginPoint(QStringLiteral("send-email-otp"), _locale, size),
                                 _window.loginPoint(QStringLiteral("login-code"), _locale, size)};
        const auto [email, send, code] = _loginPoints[key];
        if (email.isNull() || send.isNull() || code.isNull())
            return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            clickNow(email);
            _window.keys({"ctrl+a"});
            _window.typeText(RealWindow::memberEmail());
            clickNow(send);
            QTest::qWait(800);
            clickNow(code);
            _window.keys({"ctrl+a"});
            _window.typeText(RealWindow::fixedCode());
            _window.keys({"Return"});
            if (_window.waitToSee(Seen::shell, 20000)) {
                ++_signIns;
                _section = 0;
                return true;
            }
            if (!processEnd().isEmpty())
                return false;
            noteSignInAttempt(attempt);
            QTest::qWait(12000);
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        _events = environmentNumber("QUORVEL_SOAK_EVENTS", shortRunEvents);
        // The test command sends the same stream every time, so a red run is a change, not a draw;
        // another seed explores further.
        _seed = quint32(environmentNumber("QUORVEL_SOAK_SEED", defaultSeed));
        qInfo("soak: %d events, seed %u (replay: QUORVEL_SOAK_SEED=%u QUORVEL_SOAK_EVENTS=%d)", _events,
              _seed, _seed, _events);

        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        QVERIFY(_window.setStoredLocale(QStringLiteral("zh")));
        // The sanitizers (when the build has them) write their reports into a folder of this run
        // instead of the shared error stream, so a report is found even when quorvel lives on.
        _reports = _window.dataPath(QStringLiteral("sanitizer-reports"));
        QVERIFY(QDir().mkpath(_reports));
        for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            const QString options = qEnvironmentVariable(name);
            const QString prefix = QString::fromLatin1(name).section('_', 0, 0).toLower();
            _window.setQuorvelVariable(QString::fromLatin1(name),
                                       (options.isEmpty() ? QString() : options + ':') +
                                           QStringLiteral("log_path=%1/%2").arg(_reports, prefix));
        }
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.signInThroughWindow(), qPrintable(_window.lastError()));
        _window.resizeWindow(_size.width(), _size.height());
        buildMaps();
        for (const SizeMap &map : _maps) {
            int controls = 0;
            for (const auto &screen : map.sections)
                controls += int(screen.size());
            qInfo("soak: at %d x %d, %d controls on %d screens, %d navigation items", map.size.width(),
                  map.size.height(), controls, int(map.sections.size()), int(map.navigation.size()));
            QVERIFY2(!map.navigation.isEmpty(), "the replica shows no navigation");
        }
    }

    void cleanupTestCase() { _window.stop(); }

    void randomStreamUnderFaults() {
        SoakStream stream(_seed);
        _window.focusWindow();
        QVERIFY2(_input.start(_window.displayEnvironment()), "xdotool did not start");
        QElapsedTimer timer;
        timer.start();
        int nextSwitch = 0;
        for (int done = 0; done < _events; ++done) {
            if (done == nextSwitch) {
                const ServiceFault fault = stream.nextFault();
                const bool applied = applyFault(fault);
                if (!applied)
                    QFAIL(explain(done, _window.lastError()).constData());
                _recent.append(QStringLiteral("service: ") + fault.describe());
                nextSwitch = done + stream.stretch();
            }
            const SizeMap &map = mapFor(_size);
            SoakEvent event =
                stream.next(_size, int(map.sections.at(_section).size()), int(map.navigation.size()));
            perform(event);
            if (event.kind == SoakEvent::Kind::resize)
                _size = event.size;
            _recent.append(event.describe());
            while (_recent.size() > 20)
                _recent.removeFirst();
            QTest::qWait(pace);
            if (const QString end = processEnd(); !end.isEmpty())
                QFAIL(explain(done, end).constData());

            if ((done + 1) % checkEvery != 0)
                continue;
            if (!reportFiles().isEmpty())
                QFAIL(explain(done, QStringLiteral("a sanitizer report")).constData());
            noteStrayWindows(done);
            if (const QSize now = _window.windowSize(); now.isValid())
                _size = now;
            if (classify(_window.grab()) == Seen::login) {
                const bool signedIn = signInAgain();
                if (!signedIn)
                    QFAIL(explain(done, QStringLiteral("signing in again failed: ") + _window.lastError() +
                                            processEnd())
                              .constData());
                _recent.append(QStringLiteral("signed in again"));
            }
            if ((done + 1) % 500 == 0)
                qInfo("soak: %d events, %lld s, %d sign-ins", done + 1, timer.elapsed() / 1000, _signIns);
        }
        _streamDone = true;
        qInfo("soak: %d events survived in %lld s; stretches of normal service %d, slow %d, failing %d, "
              "expired session %d; %d sign-ins in between",
              _events, timer.elapsed() / 1000, _faultCounts[0], _faultCounts[1], _faultCounts[2],
              _faultCounts[3], _signIns);
    }

    // The end: the session expires once more, the member signs in again and sees the marketplace
    // with the service's tasks, and the window closes cleanly during a refresh without a sanitizer
    // report.
    void signsInAgainAndShowsTheMarketplace() {
        if (!_streamDone)
            QSKIP("the stream of events failed");
        ServiceFault normal;
        const bool normalService = applyFault(normal);
        QVERIFY2(normalService, qPrintable(_window.lastError()));
        QVERIFY2(settleInput(), "the stream's xdotool did not finish its commands");
        if (!dismissOtherWindows())
            qInfo("soak: quorvel still shows other windows (%s)", qPrintable(otherWindows().join(QLatin1Char(' '))));
        _window.keys({"Escape"});
        if (const QString end = processEnd(); !end.isEmpty())
            QFAIL(explain(_events, end).constData());
        QVERIFY(
            _window.control(QStringLiteral("/__test/expire-token"),
                            QStringLiteral(R"({"email": "%1"})").arg(RealWindow::memberEmail()).toUtf8()));
        // Any request now meets the expired session and signs the window out.
        QElapsedTimer timer;
        timer.start();
        while (classify(_window.grab()) != Seen::login && timer.elapsed() < 30000) {
            _window.keys({"F5"});
            QTest::qWait(1000);
        }
        const bool signedOut = _window.waitToSee(Seen::login, 5000);
        QVERIFY2(signedOut, qPrintable(_window.lastError()));
        const int logLength = int(_window.devserverLog().size());
        const bool signedIn = signInAgain();
        if (!signedIn)
            QFAIL(explain(_events, QStringLiteral("the last sign-in failed: ") + _window.lastError())
                      .constData());

        _window.resizeWindow(1440, 900);
        _size = QSize(1440, 900);
        const SizeMap &map = mapFor(_size);
        auto marketplace =
            std::find_if(map.navigation.begin(), map.navigation.end(), [](const ControlPoint &item) {
                return item.name == QLatin1String("sidebar-item-0");
            });
        QVERIFY(marketplace != map.navigation.end());
        clickNow(marketplace->point);
        const bool shown =
            _window.waitForPicture([](const QImage &image) { return classify(image) == Seen::shell; }, 10000,
                                   QStringLiteral("the shell after the last sign-in"));
        QVERIFY2(shown, qPrintable(_window.lastError()));
        _window.grab(QStringLiteral("soak-end-marketplace"));
        // The window asked the service for the marketplace's tasks after signing in, and got them.
        const QString since = _window.devserverLog().mid(logLength);
        QVERIFY2(since.contains(QRegularExpression(QStringLiteral(R"(GET /api/v1/tasks/pool\S* -> 200)"))),
                 qPrintable(since.right(3000)));

        // The member closes the window while a refresh is still waiting for a slow service: the
        // requests in flight end with the window and their callers still run to their end, so the
        // program exits with 0 and nothing is left behind for the sanitizer to report.
        ServiceFault slow;
        slow.mode = ServiceFault::Mode::slow;
        slow.latencyMs = 8000;
        const bool slowService = applyFault(slow);
        QVERIFY2(slowService, qPrintable(_window.lastError()));
        _window.keys({"F5"});
        QTest::qWait(500);
        const QPoint close = _window.shellPoint(QStringLiteral("window-close"), _locale, 0, {}, _size);
        const bool closed = _window.closeAndExpectExitZero(close);
        if (!closed)
            QFAIL(explain(_events, _window.lastError()).constData());
        if (!reportFiles().isEmpty())
            QFAIL(explain(_events, QStringLiteral("a sanitizer report at the end")).constData());
    }
};

int main(int argc, char **argv) {
    // The long form runs far beyond QtTest's five minutes per test function: allow each event two
    // seconds at the least.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 events = environmentNumber("QUORVEL_SOAK_EVENTS", shortRunEvents);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qMax<qint64>(300000, events * 2000 + 600000)));
    }
    QApplication application(argc, argv);
    TestSoak test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_soak.moc"
