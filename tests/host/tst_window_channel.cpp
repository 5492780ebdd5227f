/*
 * Drives the window channel the way an application does: a method call goes through a
 * BinaryMessenger to WindowChannel, which acts on a FakeWindowOps that records what it was asked
 * to do. The tests then compare the reply, the recorded operations and the resulting state. The
 * last test leaves the channel out and runs QtWindowOps on a shown widget, so this program needs a
 * GUI platform.
 */
#include <QtTest>

#include "channel_call.h"
#include "engine/channel_names.h"
#include "fake_window_ops.h"
#include "host/linux/qt_window_ops.h"
#include "host/window_channel.h"

using namespace quorvel;
using quorvel::test::callAndWait;
using quorvel::test::CallOutcome;
using quorvel::test::FakeWindowOps;

Q_DECLARE_METATYPE(quorvel::EncodableValue)

class WindowChannelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void methodsActOnTheWindow_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("maximizedBefore");
        // Expected operations joined with commas; an empty string means the window was left alone.
        QTest::addColumn<QString>("operations");
        QTest::addColumn<EncodableValue>("reply");
        QTest::addColumn<bool>("maximizedAfter");
        QTest::newRow("minimize") << "minimize" << false << "minimize" << EncodableValue() << false;
        // The reply is the state after the toggle, not before it.
        QTest::newRow("maximize a normal window")
            << "toggleMaximize" << false << "maximize" << EncodableValue(true) << true;
        QTest::newRow("restore a maximized window")
            << "toggleMaximize" << true << "restore" << EncodableValue(false) << false;
        QTest::newRow("isMaximized when normal")
            << "isMaximized" << false << "" << EncodableValue(false) << false;
        QTest::newRow("isMaximized when maximized")
            << "isMaximized" << true << "" << EncodableValue(true) << true;
        QTest::newRow("startDrag") << "startDrag" << false << "startDrag" << EncodableValue() << false;
        QTest::newRow("close") << "close" << false << "close" << EncodableValue() << false;
    }
    void methodsActOnTheWindow() {
        QFETCH(QString, method);
        QFETCH(bool, maximizedBefore);
        QFETCH(QString, operations);
        QFETCH(EncodableValue, reply);
        QFETCH(bool, maximizedAfter);
        // Declared first and so destroyed last, because both channels are given a pointer to it.
        BinaryMessenger messenger;
        auto ops = std::make_unique<FakeWindowOps>();
        // Taken before the move hands the fake to the host. The checks below rely on the host
        // keeping it alive until the test ends.
        FakeWindowOps *window = ops.get();
        window->maximized = maximizedBefore;
        const WindowChannel host(&messenger, std::move(ops));
        const MethodChannel app(&messenger, windowChannelName);

        const CallOutcome outcome = callAndWait(app, method.toStdString());
        QCOMPARE(outcome.kind, CallOutcome::Kind::success);
        QCOMPARE(outcome.value, reply);
        QStringList done;
        for (const auto &operation : window->operations) {
            done << QString::fromStdString(operation);
        }
        QCOMPARE(done.join(','), operations);
        QCOMPARE(window->maximized, maximizedAfter);
    }

    void otherNamesAreNotImplemented_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("other case") << "Minimize";
        // An operation of the window, but not a method of the channel, which offers toggleMaximize
        // instead.
        QTest::newRow("unknown") << "maximize";
        QTest::newRow("empty") << "";
    }
    void otherNamesAreNotImplemented() {
        QFETCH(QString, method);
        BinaryMessenger messenger;
        auto ops = std::make_unique<FakeWindowOps>();
        FakeWindowOps *window = ops.get();
        const WindowChannel host(&messenger, std::move(ops));
        const MethodChannel app(&messenger, windowChannelName);
        // A name the host does not handle reaches the caller as missingPlugin, not as a platform
        // error.
        QCOMPARE(callAndWait(app, method.toStdString()).kind, CallOutcome::Kind::missingPlugin);
        QVERIFY(window->operations.empty());
    }

    // The Qt backend on a real top-level widget.
    void qtWindowOpsControlTheWidget() {
        QWidget widget;
        widget.resize(400, 300);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QtWindowOps ops(&widget);
        QVERIFY(!ops.isMaximized());
        ops.maximize();
        // State changes pass through the window system and may arrive later, so the checks poll
        // while events are processed.
        QTRY_VERIFY(ops.isMaximized());
        ops.minimize();
        QTRY_VERIFY(widget.isMinimized());
        QVERIFY(!ops.isMaximized()); // a minimized window is not maximized, so a toggle maximizes it
        ops.maximize();
        QTRY_VERIFY(ops.isMaximized());
        ops.restore();
        QTRY_VERIFY(!ops.isMaximized());
        ops.close();
        QVERIFY(widget.isVisible()); // closing is queued
        // The polling runs the event loop, without which the queued close would not happen.
        QTRY_VERIFY(!widget.isVisible());
    }
};

QTEST_MAIN(WindowChannelTest)
#include "tst_window_channel.moc"
