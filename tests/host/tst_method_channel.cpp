/*
 * Exercises MethodChannel and BinaryMessenger together: a call is encoded, queued on the
 * messenger, handled on a channel of the same name, and its reply is queued back to the caller.
 * Most tests build a host channel and an application channel on one local messenger and compare
 * the CallOutcome from callAndWait. Others send encoded bytes straight to the messenger, to count
 * replies, observe timing or deliver input that is no valid call. The event loop has to run before
 * a handler or a reply callback is reached.
 */
#include <QtTest>

#include "channel_call.h"
#include "engine/standard_codec.h"

using namespace quorvel;
using quorvel::test::callAndWait;
using quorvel::test::CallOutcome;

class MethodChannelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callWithoutHandlerIsMissingPlugin() {
        BinaryMessenger messenger;
        const MethodChannel channel(&messenger, "test/none");
        QCOMPARE(callAndWait(channel, "read").kind, CallOutcome::Kind::missingPlugin);
    }

    // The reply number picks the branch in the handler below. Value 3 matches no branch, so the
    // handler returns without answering, and the caller must still complete, with missingPlugin,
    // instead of waiting forever.
    void repliesReachTheCaller_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("expectedKind");
        QTest::newRow("success") << 0 << int(CallOutcome::Kind::success);
        QTest::newRow("error") << 1 << int(CallOutcome::Kind::platformError);
        QTest::newRow("not implemented") << 2 << int(CallOutcome::Kind::missingPlugin);
        QTest::newRow("dropped without reply") << 3 << int(CallOutcome::Kind::missingPlugin);
    }
    void repliesReachTheCaller() {
        QFETCH(int, reply);
        QFETCH(int, expectedKind);
        BinaryMessenger messenger;
        MethodChannel host(&messenger, "test/echo");
        MethodCall received;
        host.setMethodCallHandler([&](const MethodCall &call, const MethodResult &result) {
            received = call;
            if (reply == 0) {
                result.success(call.arguments);
            } else if (reply == 1) {
                result.error("bad", "went wrong", EncodableValue(42));
            } else if (reply == 2) {
                result.notImplemented();
            }
        });
        const MethodChannel app(&messenger, "test/echo");
        // A map with a text and a number, so the comparisons below cover nested values on the way
        // to the handler and, for reply 0, on the way back.
        const EncodableValue arguments = EncodableMap{{"value", "text"}, {"n", 7}};
        const CallOutcome outcome = callAndWait(app, "echo", arguments);
        QCOMPARE(received, (MethodCall{"echo", arguments}));
        QCOMPARE(int(outcome.kind), expectedKind);
        if (outcome.kind == CallOutcome::Kind::success) {
            QCOMPARE(outcome.value, arguments);
        } else if (outcome.kind == CallOutcome::Kind::platformError) {
            QCOMPARE(outcome.code, std::string("bad"));
            QCOMPARE(outcome.message, std::string("went wrong"));
            QCOMPARE(outcome.details, EncodableValue(42));
        }
    }

    // The handler answers three times and a kept copy tries a fourth time, yet the callback must
    // run once, with the value 1 from the first answer.
    void onlyTheFirstReplyCounts() {
        BinaryMessenger messenger;
        MethodChannel host(&messenger, "test/twice");
        std::optional<MethodResult> kept;
        host.setMethodCallHandler([&](const MethodCall &, const MethodResult &result) {
            result.success(1);
            result.success(2);
            result.error("late", "ignored");
            // The copy outlives the handler call, which allows an attempt to answer after the
            // reply has been delivered.
            kept = result;
        });
        int replies = 0;
        messenger.send("test/twice", standard_codec::encodeMethodCall({"m", {}}), [&](QByteArray bytes) {
            ++replies;
            QCOMPARE(standard_codec::decodeEnvelope(bytes).result, EncodableValue(1));
        });
        QTRY_COMPARE(replies, 1);
        QVERIFY(kept->replied());
        kept->notImplemented();
        // Dropping the last copy must not produce a reply either, although a result dropped
        // unanswered does produce one.
        kept.reset();
        // Runs the event loop for a moment, so that a wrongly queued extra reply would be counted
        // before the final check.
        QTest::qWait(20);
        QCOMPARE(replies, 1);
    }

    void deliveryAndReplyAreQueued() {
        BinaryMessenger messenger;
        MethodChannel host(&messenger, "test/queued");
        bool handled = false;
        host.setMethodCallHandler([&](const MethodCall &, const MethodResult &result) {
            handled = true;
            result.success();
        });
        bool replied = false;
        messenger.send("test/queued", standard_codec::encodeMethodCall({"m", {}}),
                       [&](QByteArray) { replied = true; });
        // send has returned but the event loop has not run yet, so neither the handler nor the
        // reply callback may have been reached. A messenger that delivered directly would fail
        // here.
        QVERIFY(!handled);
        QVERIFY(!replied);
        QTRY_VERIFY(replied);
        QVERIFY(handled);
    }

    void delayedReplyArrivesLater() {
        BinaryMessenger messenger;
        MethodChannel host(&messenger, "test/later");
        host.setMethodCallHandler([](const MethodCall &, const MethodResult &result) {
            // The lambda holds the result by value, which keeps the call open after the handler
            // returns. If no copy were left, the call would end as missingPlugin, as in the
            // dropped case above.
            QTimer::singleShot(30, [result] { result.success("late"); });
        });
        const MethodChannel app(&messenger, "test/later");
        QCOMPARE(callAndWait(app, "m").value, EncodableValue("late"));
    }

    void throwingHandlerAnswersWithError() {
        BinaryMessenger messenger;
        MethodChannel host(&messenger, "test/throw");
        // An exception from a handler must not escape into the event loop; the caller receives it
        // as a platform error with a fixed code.
        host.setMethodCallHandler(
            [](const MethodCall &, const MethodResult &) { throw std::runtime_error("boom"); });
        const MethodChannel app(&messenger, "test/throw");
        const CallOutcome outcome = callAndWait(app, "m");
        QCOMPARE(outcome.kind, CallOutcome::Kind::platformError);
        QCOMPARE(outcome.code, std::string("handler_failed"));
    }

    void malformedMessageAnswersWithError() {
        BinaryMessenger messenger;
        MethodChannel host(&messenger, "test/bytes");
        bool called = false;
        host.setMethodCallHandler([&](const MethodCall &, const MethodResult &result) {
            called = true;
            result.success();
        });
        QByteArray reply;
        bool replied = false;
        // Seven bytes, two control bytes and the five letters of "short", are sent without the
        // codec, so the receiving channel has to notice by itself that they are no method call. It
        // answers with an error envelope and never runs the handler.
        messenger.send("test/bytes",
                       QByteArray("\x07\x09"
                                  "short",
                                  7),
                       [&](QByteArray bytes) {
                           reply = bytes;
                           replied = true;
                       });
        QTRY_VERIFY(replied);
        QVERIFY(!called);
        QCOMPARE(standard_codec::decodeEnvelope(reply).code, std::string("malformed_message"));
    }

    // Covers two orders of release. With a single channel, releasing it leaves the name without a
    // handler. With a second channel registered later under the same name, releasing the first
    // must leave the newer handler in place.
    void releasedChannelRemovesOnlyItsOwnHandler() {
        BinaryMessenger messenger;
        const MethodChannel app(&messenger, "test/release");
        auto first = std::make_unique<MethodChannel>(&messenger, "test/release");
        first->setMethodCallHandler(
            [](const MethodCall &, const MethodResult &result) { result.success(1); });
        QCOMPARE(callAndWait(app, "m").value, EncodableValue(1));
        first.reset();
        QCOMPARE(callAndWait(app, "m").kind, CallOutcome::Kind::missingPlugin);

        first = std::make_unique<MethodChannel>(&messenger, "test/release");
        first->setMethodCallHandler(
            [](const MethodCall &, const MethodResult &result) { result.success(1); });
        MethodChannel second(&messenger, "test/release");
        second.setMethodCallHandler(
            [](const MethodCall &, const MethodResult &result) { result.success(2); });
        // The handler now registered belongs to second, so the answer has to be 2. Removing by
        // name alone would give missingPlugin here.
        first.reset();
        QCOMPARE(callAndWait(app, "m").value, EncodableValue(2));
    }

    void messengerGoneBeforeDeliveryStillAnswers() {
        auto messenger = std::make_unique<BinaryMessenger>();
        bool replied = false;
        // Starts out non-empty, so the final check proves that the callback really stored an empty
        // reply.
        QByteArray reply("unset");
        messenger->send("test/gone", standard_codec::encodeMethodCall({"m", {}}), [&](QByteArray bytes) {
            replied = true;
            reply = bytes;
        });
        // The message is still queued at this point. Its callback must run even so, because a
        // caller waiting for the reply would otherwise never complete.
        messenger.reset();
        QTRY_VERIFY(replied);
        QVERIFY(reply.isEmpty());
    }
};

QTEST_GUILESS_MAIN(MethodChannelTest)
#include "tst_method_channel.moc"
