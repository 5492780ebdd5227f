/*
 * Runs DesktopWindow against a MethodChannel handler on the same BinaryMessenger, so a window
 * operation travels as a real channel call and its reply or failure comes back through the
 * returned task. The handler records the method names that arrive and then gives the answer the
 * test chose. Tasks are awaited with QCoro::waitFor, or with failureOf where they are expected to
 * throw.
 */
#include <QtTest>

#include "channel_call.h"
#include "core/window/desktop_window.h"
#include "engine/channel_names.h"

using namespace quorvel;
using quorvel::test::failureOf;

// Lets an EncodableValue be stored in a QVariant, which the test data column and QFETCH rely on.
Q_DECLARE_METATYPE(quorvel::EncodableValue)

// DesktopWindow against a scripted host handler on the window channel.
class DesktopWindowTest : public QObject {
    Q_OBJECT
private:
    // Declared before _host, which is built with its address: members are initialised in this
    // order and destroyed in reverse.
    BinaryMessenger _messenger;
    MethodChannel _host{&_messenger, windowChannelName};
    QStringList _calls;

    // Clears the recorded names too, because the test functions share one fixture object and would
    // otherwise see each other's calls.
    void answerWith(std::function<void(const MethodResult &)> answer) {
        _calls.clear();
        _host.setMethodCallHandler([this, answer](const MethodCall &call, const MethodResult &result) {
            _calls << QString::fromStdString(call.method);
            QVERIFY(call.arguments.isNull());
            answer(result);
        });
    }

private Q_SLOTS:
    void operationsCallTheirMethods() {
        answerWith([](const MethodResult &result) { result.success(); });
        DesktopWindow window(&_messenger);
        QCoro::waitFor(window.minimize());
        QCoro::waitFor(window.startDrag());
        QCoro::waitFor(window.close());
        QCOMPARE(_calls, (QStringList{"minimize", "startDrag", "close"}));
    }

    void toggleMaximizeReadsTheReply_data() {
        QTest::addColumn<EncodableValue>("reply");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << EncodableValue(true) << true;
        QTest::newRow("false") << EncodableValue(false) << false;
        // A success that carries no value has to read as false, not as a failure.
        QTest::newRow("no value") << EncodableValue() << false;
    }
    void toggleMaximizeReadsTheReply() {
        QFETCH(EncodableValue, reply);
        QFETCH(bool, expected);
        answerWith([reply](const MethodResult &result) { result.success(reply); });
        DesktopWindow window(&_messenger);
        QCOMPARE(QCoro::waitFor(window.toggleMaximize()), expected);
        QCOMPARE(_calls, QStringList{"toggleMaximize"});
    }

    void failuresReachTheCaller() {
        DesktopWindow window(&_messenger);
        answerWith([](const MethodResult &result) { result.error("window_error", "failed"); });
        QVERIFY_THROWS_EXCEPTION(PlatformException,
                                 std::rethrow_exception(failureOf(window.toggleMaximize())));
        answerWith([](const MethodResult &result) { result.notImplemented(); });
        QVERIFY_THROWS_EXCEPTION(MissingPluginException,
                                 std::rethrow_exception(failureOf(window.minimize())));
        // Without a handler the caller gets the same exception type as for notImplemented.
        _host.setMethodCallHandler(nullptr);
        QVERIFY_THROWS_EXCEPTION(MissingPluginException, std::rethrow_exception(failureOf(window.close())));
    }
};

QTEST_GUILESS_MAIN(DesktopWindowTest)
#include "tst_desktop_window.moc"
