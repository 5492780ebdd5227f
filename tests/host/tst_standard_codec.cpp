/*
 * Checks that values, method calls and reply envelopes survive being encoded to bytes and decoded
 * again, and that malformed bytes end in a MessageFormatException. Valid samples come from one
 * table, and roundTrip sends each of them through four encode and decode pairs. Malformed samples
 * are hand-written byte strings, with one table for values and method calls and another for
 * envelopes. The tests share no state, so they can run singly or in any order.
 */
#include <cmath>
#include <limits>

#include <QtTest>

#include "engine/platform_exception.h"
#include "engine/standard_codec.h"

using namespace quorvel;
namespace codec = quorvel::standard_codec;

// Lets QTest columns and QFETCH carry this type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(quorvel::EncodableValue)

namespace {

std::string repeated(std::size_t count) {
    return std::string(count, 'x');
}

EncodableBytes allBytes() {
    EncodableBytes bytes;
    // The counter is an int because a std::uint8_t wraps from 255 to 0 and would never end the
    // loop.
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
    }
    return bytes;
}

} // namespace

class StandardCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data() {
        QTest::addColumn<EncodableValue>("value");
        QTest::newRow("none") << EncodableValue();
        QTest::newRow("true") << EncodableValue(true);
        QTest::newRow("false") << EncodableValue(false);
        QTest::newRow("int zero") << EncodableValue(0);
        QTest::newRow("int32 min") << EncodableValue(std::numeric_limits<std::int32_t>::min());
        QTest::newRow("int32 max") << EncodableValue(std::numeric_limits<std::int32_t>::max());
        QTest::newRow("int64 above int32") << EncodableValue(std::int64_t{1} << 40);
        QTest::newRow("int64 min") << EncodableValue(std::numeric_limits<std::int64_t>::min());
        QTest::newRow("int64 max") << EncodableValue(std::numeric_limits<std::int64_t>::max());
        QTest::newRow("real") << EncodableValue(-1234.5678);
        QTest::newRow("real infinity") << EncodableValue(std::numeric_limits<double>::infinity());
        QTest::newRow("empty text") << EncodableValue("");
        QTest::newRow("non-ASCII text") << EncodableValue(QStringLiteral("会话 phiên ภาษา"));
        // The four lengths sit on both sides of two limits: 253 is the last size below the marker
        // bytes 0xfe and 0xff, which the malformed rows put before longer sizes, and 65535 is the
        // largest number 16 bits hold.
        QTest::newRow("text of 253 bytes") << EncodableValue(repeated(253));
        QTest::newRow("text of 254 bytes") << EncodableValue(repeated(254));
        QTest::newRow("text of 65535 bytes") << EncodableValue(repeated(65535));
        QTest::newRow("text of 65536 bytes") << EncodableValue(repeated(65536));
        QTest::newRow("bytes") << EncodableValue(allBytes());
        QTest::newRow("empty bytes") << EncodableValue(EncodableBytes{});
        QTest::newRow("list of mixed kinds")
            << EncodableValue(EncodableList{1, "two", 3.0, EncodableValue(), false, EncodableBytes{7}});
        QTest::newRow("map with nested values")
            << EncodableValue(EncodableMap{{"value", "{\"a\":1}"},
                                           {"list", EncodableList{EncodableMap{{"x", 2.5}}}},
                                           {"", EncodableValue()}});
        // A real after an odd offset needs padding inside the list.
        QTest::newRow("real after padding") << EncodableValue(EncodableList{"abc", 0.1, true, 2.0});
    }
    void roundTrip() {
        QFETCH(EncodableValue, value);
        const QByteArray bytes = codec::encodeValue(value);
        QCOMPARE(codec::decodeValue(bytes), value);
        // Behind a method name or inside an envelope the value starts at another offset than on
        // its own, which can change the padding a real needs.
        const MethodCall call{"write", value};
        QCOMPARE(codec::decodeMethodCall(codec::encodeMethodCall(call)), call);
        const auto success = codec::decodeEnvelope(codec::encodeSuccessEnvelope(value));
        QCOMPARE(success.kind, codec::Envelope::Kind::success);
        QCOMPARE(success.result, value);
        const auto error = codec::decodeEnvelope(codec::encodeErrorEnvelope("code", "message", value));
        QCOMPARE(error.kind, codec::Envelope::Kind::error);
        QCOMPARE(error.code, std::string("code"));
        QCOMPARE(error.message, std::string("message"));
        QCOMPARE(error.details, value);
    }

    void nanSurvives() {
        // NaN compares unequal to itself, so this asks isnan instead of comparing values.
        const auto decoded = codec::decodeValue(codec::encodeValue(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(std::isnan(decoded.get<double>()));
    }

    // C++ prefers the built-in conversion from a pointer to bool over building a std::string, so a
    // literal could silently turn into true if the constructors of EncodableValue changed.
    void kindsAreKeptApart() {
        // A string literal is text, never bool; small and large integers are the same kind.
        QCOMPARE(EncodableValue("x").kind(), EncodableValue::Kind::text);
        QCOMPARE(codec::decodeValue(codec::encodeValue(5)).kind(), EncodableValue::Kind::integer);
        QCOMPARE(codec::decodeValue(codec::encodeValue(5.0)).kind(), EncodableValue::Kind::real);
        QVERIFY(EncodableValue(5) != EncodableValue(5.0));
    }

    void emptyReplyIsNotImplemented() {
        // No bytes at all is a valid reply here, while decodeValue rejects the same input in the
        // table below.
        QCOMPARE(codec::decodeEnvelope(QByteArray()).kind, codec::Envelope::Kind::notImplemented);
    }

    void malformedInputIsRejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asMethodCall");
        QTest::newRow("empty value") << QByteArray() << false;
        // The length is given explicitly, because without it a QByteArray built from a literal
        // stops at the first zero byte.
        QTest::newRow("unknown type") << QByteArray("\x05", 1) << false;
        QTest::newRow("truncated int32") << QByteArray("\x03\x01\x02", 3) << false;
        // Announces five bytes and holds two. The literal is split because a hex escape takes in
        // the hex digits that follow it, and a and b are hex digits.
        QTest::newRow("text longer than message") << QByteArray("\x07\x05"
                                                                "ab",
                                                                4)
                                                  << false;
        // Read in little-endian order the size is 2147483647, so a check that adds it to an offset
        // in signed 32-bit arithmetic would overflow.
        QTest::newRow("32-bit size beyond message") << QByteArray("\x08\xff\xff\xff\xff\x7f", 6) << false;
        QTest::newRow("list count beyond message") << QByteArray("\x0c\xfe\xff\xff\x00", 5) << false;
        QTest::newRow("map with integer key") << QByteArray("\x0d\x01\x03\x01\x00\x00\x00\x00", 8) << false;
        QTest::newRow("trailing bytes") << QByteArray("\x00\x00", 2) << false;
        // The bytes serve in turn as list type and as count 12, so 100000 of them open 50000
        // lists, one inside the other. Decoding has to end in an exception before such recursion
        // uses up the stack.
        QTest::newRow("deep nesting") << QByteArray(100000, '\x0c').append(QByteArray(1, '\x01')) << false;
        QTest::newRow("method name not text") << codec::encodeValue(3) + codec::encodeValue({}) << true;
        // Even a call without arguments has to carry an encoded null after its name.
        QTest::newRow("method without arguments") << codec::encodeValue("read") << true;
    }
    void malformedInputIsRejected() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asMethodCall);
        if (asMethodCall) {
            QVERIFY_THROWS_EXCEPTION(MessageFormatException, codec::decodeMethodCall(bytes));
        } else {
            QVERIFY_THROWS_EXCEPTION(MessageFormatException, codec::decodeValue(bytes));
        }
    }

    void malformedEnvelopeIsRejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("unknown flag") << QByteArray("\x02\x00", 2);
        QTest::newRow("error code not text") << QByteArray("\x01\x00\x00\x00", 4);
        QTest::newRow("error without details") << QByteArray("\x01\x07\x01"
                                                             "c"
                                                             "\x07\x01"
                                                             "m",
                                                             7);
    }
    void malformedEnvelopeIsRejected() {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(MessageFormatException, codec::decodeEnvelope(bytes));
    }
};

QTEST_GUILESS_MAIN(StandardCodecTest)
#include "tst_standard_codec.moc"
