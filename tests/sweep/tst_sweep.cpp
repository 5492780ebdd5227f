// The six-language sweep in the real window: quorvel against the devserver, signed in as a seeded
// member who has data on every screen (trades as seller, payment destination, devices,
// notifications, community posts and skills), opens every section and every dialog a section's
// controls open, in each language, at 980 x 700 and 1440 x 900, at device pixel ratio 1 and 2, saves
// a screenshot of each (<build>/e2e-screenshots/tst_sweep) and runs the text-fit and wrapped-lines
// checks inside the window on each (cut texts, overlapping controls, characters no font draws, lone
// last lines, lines ending with a "·").
//
// The dialogs are found, not listed: at the start each section's pressable controls are pressed
// once, each from a fresh screen, and those that open a dialog are reopened in every language and
// size. A new screen or dialog is covered as soon as it is reachable from its section.
//
// The test command sweeps 10 of the 24 combinations: all six languages at 980 x 700 (the narrower
// size, where texts are tightest) at ratio 1, zh-CN and en at 1440 x 900 at ratio 1, and hi and fil
// (the tallest script and the longest words) at 980 x 700 at ratio 2. QUORVEL_SWEEP=full sweeps all
// 24.
#include "e2e_harness.h"
#include "features/platform/platform_controller.h"
#include "hook_client.h"
#include "support/task_runner.h"
#include "support/widgets/text_fit_check.h"

#include <QJsonArray>
#include <QtTest>

using namespace quorvel::test;

namespace {

// A seeded seller: finished trades, a bank account, devices and their messages; the sweep adds a
// running trade that waits for the member's delivery.
const QString sweepMember = QStringLiteral("minh.tran@seed.quorvel.example");
constexpr qint64 sweepMemberId = 10003;

struct Opener {
    int section;
    QString key;
    QString dialog;
};

QString tagOf(const QLocale &locale) {
    return locale.language() == QLocale::Chinese ? QStringLiteral("zh-CN") : locale.name().section('_', 0, 0);
}

bool fullSweep() {
    return qEnvironmentVariable("QUORVEL_SWEEP") == QLatin1String("full");
}

// Whether the test command's subset holds this combination.
bool inSubset(int scale, const QString &tag, QSize size) {
    if (scale == 2)
        return size.width() == 980 && (tag == QLatin1String("hi") || tag == QLatin1String("fil"));
    return size.width() == 980 || tag == QLatin1String("zh-CN") || tag == QLatin1String("en");
}

// A control's key as part of a file name.
QString fileNameOf(QString key) {
    return key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9#-]+")), QStringLiteral("_"));
}

bool opensSomething(const QJsonObject &state) {
    return state.value("dialogs").toInt() > 0 || state.contains("popup") || state.contains("modal");
}

QString opened(const QJsonObject &state) {
    if (state.value("dialogs").toInt() > 0)
        return state.value("dialog").toString();
    return state.value("popup").toString(state.value("modal").toString());
}

} // namespace

class TestSweep : public QObject {
    Q_OBJECT

private:
    RealWindow _window;
    HookClient _hook;
    int _scale = 1;
    QString _locale;
    QList<Opener> _openers;
    int _sections = 0;

    QJsonObject ask(const QJsonObject &request) { return _hook.ask(request); }

    // Starts quorvel at a device pixel ratio and connects to its hook; the stored session brings it
    // straight into the shell.
    void endQuorvel() {
        _hook.disconnect();
        if (_window.quorvel().state() != QProcess::NotRunning) {
            _window.quorvel().terminate();
            if (!_window.quorvel().waitForFinished(10000))
                _window.quorvel().kill();
            _window.quorvel().waitForFinished(3000);
        }
    }

    bool startAt(int scale) {
        endQuorvel();
        _window.setQuorvelVariable(QStringLiteral("QT_SCALE_FACTOR"),
                                   scale == 1 ? QString() : QString::number(scale));
        // Once more when the first start finds no window: on a busy machine the display has been
        // seen to refuse a connection for a moment.
        bool started = _window.startQuorvel() && _hook.connectToWindow(20000);
        if (!started) {
            endQuorvel();
            started = _window.startQuorvel() && _hook.connectToWindow(20000);
        }
        if (!started)
            return false;
        _scale = scale;
        _locale.clear();
        // The splash shows while the stored session is restored.
        QElapsedTimer timer;
        timer.start();
        while (ask({{"do", "state"}}).value("screen").toString() == QLatin1String("splash") &&
               timer.elapsed() < 20000)
            QTest::qWait(200);
        return ensureShell();
    }

    // A trade of the member's own that waits for the delivery, so the workbench offers its actions:
    // the cheapest pool task of another member is claimed, its buyer marks it paid, and the member
    // confirms the receipt.
    bool seedRunningTrade(QString &why) {
        quorvel::PlatformController *replica = _window.replica();
        QList<quorvel::TaskItem> pool = replica->taskPool();
        std::sort(pool.begin(), pool.end(),
                  [](const auto &a, const auto &b) { return a.amountMinor < b.amountMinor; });
        for (const quorvel::TaskItem &task : std::as_const(pool)) {
            if (task.publisherAccountId == sweepMemberId)
                continue;
            const auto claimed = runTask(replica->claim(task.id));
            if (!claimed.succeeded() || !claimed.value)
                continue;
            const quorvel::TradeOrder trade = *claimed.value;
            if (!_window.control(QStringLiteral("/__test/trades/%1/mark-paid").arg(trade.id), "{}")) {
                why = _window.lastError();
                return false;
            }
            const auto confirmed = runTask(replica->confirmPaymentReceipt(trade.id, trade.amountMinor));
            if (!confirmed.succeeded()) {
                why = QStringLiteral("the receipt of trade %1 was not confirmed").arg(trade.id);
                return false;
            }
            return true;
        }
        why = QStringLiteral("no pool task could be claimed");
        return false;
    }

    // Back into the shell after a control signed the member out.
    bool ensureShell() {
        if (ask({{"do", "state"}}).value("screen").toString() == QLatin1String("shell"))
            return true;
        return _window.signInThroughWindow(sweepMember) &&
               ask({{"do", "state"}}).value("screen").toString() == QLatin1String("shell");
    }

    // What the check finds in the window as it is now, each line prefixed with `where`, after its
    // screenshot is saved as `where`.
    QStringList checkHere(const QString &where) {
        _window.grab(where);
        const QJsonObject answer = ask({{"do", "check"}});
        if (answer.contains("error"))
            return {where + ": " + answer.value("error").toString()};
        QStringList problems;
        for (const QJsonValue &line : answer.value("problems").toArray())
            problems.append(where + ": " + line.toString());
        return problems;
    }

private Q_SLOTS:
    void initTestCase() {
        if (const QString why = _window.unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Room for the larger window at ratio 2 (2880 x 1800).
        _window.setScreenSize(QSize(3000, 1900));
        QVERIFY2(_window.startDisplayAndService(), qPrintable(_window.lastError()));
        _window.setQuorvelVariable(QStringLiteral("QUORVEL_WINDOW_TEST_HOOK"), HookClient::socketName());
        QVERIFY2(_window.startQuorvel(), qPrintable(_window.lastError()));
        QVERIFY2(_window.signInThroughWindow(sweepMember), qPrintable(_window.lastError()));
        QString why;
        QVERIFY2(seedRunningTrade(why), qPrintable(why));
        // The window reloads its data (F5) to show the new trade.
        _window.focusWindow();
        _window.keys({"F5"});
        QVERIFY2(_hook.connectToWindow(20000), "the window test hook did not answer (a build without it?)");
        const QJsonObject state = ask({{"do", "state"}});
        QCOMPARE(state.value("screen").toString(), QStringLiteral("shell"));
        _sections = state.value("sections").toInt();
        QVERIFY(_sections > 0);
    }

    // The check runs over the live window: a label too narrow for its text, planted in the window
    // for one check, is reported.
    void checkReachesTheWindow() {
        const QJsonArray problems = ask({{"do", "check"}, {"plant", true}}).value("problems").toArray();
        QVERIFY2(QJsonDocument(problems).toJson().contains("planted-cut-label"),
                 QJsonDocument(problems).toJson().constData());
    }

    void cleanupTestCase() {
        _hook.disconnect();
        _window.stop();
    }

    // Presses every control of every section once, each from a freshly built screen, and keeps
    // those that open a dialog, a menu or a window. Controls that leave the shell (sign out) are
    // followed by a new sign-in.
    void discoverDialogs() {
        QCOMPARE(ask({{"do", "locale"}, {"tag", "zh_CN"}}).value("screen").toString(),
                 QStringLiteral("shell"));
        ask({{"do", "size"}, {"width", 1440}, {"height", 900}});
        QStringList log;
        QStringList found;
        for (int section = 0; section < _sections; ++section) {
            QVERIFY(!ask({{"do", "section"}, {"index", section}}).contains("error"));
            const QJsonArray keys = ask({{"do", "openers"}}).value("keys").toArray();
            bool fresh = true;
            for (const QJsonValue &value : keys) {
                const QString key = value.toString();
                if (!fresh)
                    QVERIFY(!ask({{"do", "section"}, {"index", section}}).contains("error"));
                const QJsonObject after = ask({{"do", "click"}, {"key", key}});
                if (after.contains("error")) {
                    // Shown only on the screen as it first was (a list that changed since).
                    log.append(QStringLiteral("section %1: %2 (%3)")
                                   .arg(section)
                                   .arg(key, after.value("error").toString()));
                    fresh = false;
                    continue;
                }
                if (opensSomething(after)) {
                    // Checked here too: a later press may change the data so that it no longer shows.
                    found += checkHere(
                        QStringLiteral("discovery-section-%1-%2").arg(section).arg(fileNameOf(key)));
                    _openers.append({section, key, opened(after)});
                    log.append(
                        QStringLiteral("section %1: %2 opens \"%3\"").arg(section).arg(key, opened(after)));
                    ask({{"do", "close"}});
                    fresh = after.value("section").toInt() == section;
                } else {
                    if (after.value("screen").toString() != QLatin1String("shell"))
                        log.append(QStringLiteral("section %1: %2 leaves the shell").arg(section).arg(key));
                    QVERIFY2(ensureShell(), qPrintable(_window.lastError()));
                    fresh = false;
                }
            }
        }
        _locale = QStringLiteral("zh_CN");
        qInfo("%s", qPrintable(log.join('\n')));
        qInfo("%lld dialogs found", qlonglong(_openers.size()));
        QVERIFY2(found.isEmpty(), qPrintable("\n" + found.join('\n')));
    }

    void sweep_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QSize>("size");
        for (const int scale : {1, 2})
            for (const QLocale &locale : interfaceLocales()) {
                const QString tag = tagOf(locale);
                for (const QSize &size : checkedWindowSizes())
                    if (fullSweep() || inSubset(scale, tag, size))
                        QTest::addRow("%s %dx%d x%d", qPrintable(tag), size.width(), size.height(), scale)
                            << scale << locale << size;
            }
    }

    void sweep() {
        QFETCH(int, scale);
        QFETCH(QLocale, locale);
        QFETCH(QSize, size);
        if (scale != _scale)
            QVERIFY2(startAt(scale), qPrintable("quorvel did not start again: " + _window.lastError()));
        if (locale.name() != _locale) {
            const QJsonObject changed = ask({{"do", "locale"}, {"tag", locale.name()}});
            QVERIFY2(!changed.contains("error"), qPrintable(changed.value("error").toString()));
            _locale = locale.name();
        }
        const QJsonObject sized = ask({{"do", "size"}, {"width", size.width()}, {"height", size.height()}});
        QCOMPARE(QSize(sized.value("width").toInt(), sized.value("height").toInt()), size);

        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        QStringList problems;
        for (int section = 0; section < _sections; ++section) {
            const QJsonObject shown = ask({{"do", "section"}, {"index", section}});
            QCOMPARE(shown.value("screen").toString(), QStringLiteral("shell"));
            QCOMPARE(shown.value("section").toInt(), section);
            problems += checkHere(QStringLiteral("%1-section-%2").arg(row).arg(section));
            for (const Opener &opener : std::as_const(_openers)) {
                if (opener.section != section)
                    continue;
                const QJsonObject after = ask({{"do", "click"}, {"key", opener.key}});
                const QString where =
                    QStringLiteral("%1-section-%2-%3").arg(row).arg(section).arg(fileNameOf(opener.key));
                if (after.value("error").toString().startsWith(QLatin1String("no such control"))) {
                    // Not shown in this language or at this size (a control the narrow layout
                    // folds away): nothing to open here.
                    qInfo("%s: %s is not shown", qPrintable(where), qPrintable(opener.key));
                } else if (!opensSomething(after)) {
                    problems.append(QStringLiteral("%1: \"%2\" did not open again (%3)")
                                        .arg(where, opener.dialog, after.value("error").toString()));
                } else {
                    problems += checkHere(where);
                    ask({{"do", "close"}});
                }
                if (ask({{"do", "state"}}).value("section").toInt() != section)
                    ask({{"do", "section"}, {"index", section}});
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join('\n')));
    }
};

QTEST_MAIN(TestSweep)
#include "tst_sweep.moc"
