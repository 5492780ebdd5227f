/*
 * Checks how JSON values turn into integers, text, flags, dates, lists and maps, and how raw text
 * is parsed under a nesting limit. Most checks are table driven: a slot ending in _data fills
 * rows, and the slot of the same base name runs once per row. Row values are JSON source text that
 * jsonValue parses and pointerTo turns into a pointer, with a null pointer for an absent key.
 * Conversions that refuse a value are expected to throw FormatError, while jsonDate and parseJson
 * report failure through their result. The time zone is set before the first test, because the
 * local date rows depend on it.
 */
#include "data/models/json_convert.h"
#include "models/json_value.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>
#include <limits>

using namespace quorvel;
using quorvel::test::jsonValue;
using quorvel::test::pointerTo;

namespace {

// Arrays (or objects with one key) nested `depth` levels deep.
QByteArray nestedArrays(int depth) {
    // The count-and-character constructor repeats the bracket, so depth 2 gives "[[]]" and the
    // nesting level equals depth exactly.
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}
QByteArray nestedObjects(int depth) {
    // Depth 2 gives {"k":{"k":1}}. The innermost value is a plain number, so it adds no level of
    // its own.
    QByteArray text;
    for (int i = 0; i < depth; ++i)
        text += R"({"k":)";
    return text + "1" + QByteArray(depth, '}');
}

} // namespace

// Qt Test finds the slots through the meta-object and pairs each test with its table by name, so
// renaming a test without its _data slot leaves it without rows.
class JsonConvertTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this slot once, before any table is built, so the local dates in the tables
    // and those made by the conversion use the same zone.
    void initTestCase() {
        // A zone away from UTC, so local and UTC readings differ.
        qputenv("TZ", "Asia/Ho_Chi_Minh");
        // qputenv only changes the environment; tzset makes the C library read TZ again.
        tzset();
    }

    // For rows where converts is false the expected number is never compared; the test looks only
    // for the exception.
    void integer_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<qint64>("expected");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("integer") << QByteArray("42") << true << qint64(42);
        QTest::newRow("negative integer") << QByteArray("-7") << true << qint64(-7);
        // A JSON real loses its fraction, but the text "4.5" further down is refused: text has to
        // be a whole number.
        QTest::newRow("real truncated") << QByteArray("2.9") << true << qint64(2);
        QTest::newRow("negative real truncated toward zero") << QByteArray("-2.9") << true << qint64(-2);
        QTest::newRow("text") << QByteArray("\"42\"") << true << qint64(42);
        QTest::newRow("signed text") << QByteArray("\"-42\"") << true << qint64(-42);
        // Spaces around the digits are tolerated, so 17 comes out.
        QTest::newRow("text with spaces") << QByteArray("\" 17 \"") << true << qint64(17);
        QTest::newRow("largest") << QByteArray("9223372036854775807") << true << max;
        QTest::newRow("smallest") << QByteArray("-9223372036854775808") << true << min;
        // The digits without their sign, 9223372036854775808, exceed the largest qint64. Reading
        // them as a positive number and negating afterwards would overflow, although the value
        // itself fits.
        QTest::newRow("smallest as text") << QByteArray("\"-9223372036854775808\"") << true << min;
        QTest::newRow("non-numeric text") << QByteArray("\"abc\"") << false << qint64(0);
        QTest::newRow("empty text") << QByteArray("\"\"") << false << qint64(0);
        QTest::newRow("decimal text") << QByteArray("\"4.5\"") << false << qint64(0);
        QTest::newRow("sign only") << QByteArray("\"-\"") << false << qint64(0);
        QTest::newRow("null") << QByteArray("null") << false << qint64(0);
        QTest::newRow("missing") << QByteArray("<missing>") << false << qint64(0);
        // A boolean must not slip through as 1, nor an array with one number as that number.
        QTest::newRow("boolean") << QByteArray("true") << false << qint64(0);
        QTest::newRow("array") << QByteArray("[1]") << false << qint64(0);
        QTest::newRow("object") << QByteArray("{}") << false << qint64(0);
        // One more than the largest qint64. The JSON library can hold it as an unsigned number, so
        // the conversion has to check the range instead of casting, which would give a negative
        // result.
        QTest::newRow("above 64 bits") << QByteArray("9223372036854775808") << false << qint64(0);
        // This is the largest unsigned 64-bit number; a plain cast to qint64 would turn it into
        // -1.
        QTest::newRow("far above 64 bits") << QByteArray("18446744073709551615") << false << qint64(0);
        QTest::newRow("text above 64 bits") << QByteArray("\"9223372036854775808\"") << false << qint64(0);
        QTest::newRow("text below 64 bits") << QByteArray("\"-9223372036854775809\"") << false << qint64(0);
        // Reals need a range check before the cast: 1e19 is above about 9.22e18, and converting
        // such a double to qint64 is undefined in C++.
        QTest::newRow("real above range") << QByteArray("1e19") << false << qint64(0);
        QTest::newRow("real below range") << QByteArray("-1e19") << false << qint64(0);
        QTest::newRow("huge real") << QByteArray("1e300") << false << qint64(0);
    }

    void integer() {
        QFETCH(QByteArray, value);
        QFETCH(bool, converts);
        QFETCH(qint64, expected);
        // The parsed value needs a name, because pointerTo returns an address inside it. Passing a
        // temporary and keeping the pointer would leave it dangling.
        const auto json = jsonValue(value);
        if (converts)
            QCOMPARE(jsonInt(pointerTo(json)), expected);
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, jsonInt(pointerTo(json)));
    }

    // Absent and null both mean no value, but a value that is present and unreadable still throws.
    // An empty result therefore never hides malformed data such as "x".
    void optionalInteger() {
        QCOMPARE(jsonOptionalInt(nullptr), std::nullopt);
        const Json null = nullptr;
        QCOMPARE(jsonOptionalInt(&null), std::nullopt);
        const Json text = "17";
        QCOMPARE(jsonOptionalInt(&text), std::optional<qint64>(17));
        const Json bad = "x";
        QVERIFY_THROWS_EXCEPTION(FormatError, jsonOptionalInt(&bad));
    }

    // Each row drives three functions that differ only on null and missing: jsonText gives the
    // word "null", jsonTextOrEmpty gives an empty string and jsonOptionalText gives no value.
    void text_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("orEmpty");
        QTest::addColumn<bool>("present"); // whether the optional form has a value
        QTest::newRow("string") << QByteArray("\"abc\"") << "abc"
                                << "abc" << true;
        QTest::newRow("unicode string") << QByteArray("\"ch\u00e0o\"") << QString::fromUtf8("ch\u00e0o")
                                        << QString::fromUtf8("ch\u00e0o") << true;
        QTest::newRow("empty string") << QByteArray("\"\"") << ""
                                      << "" << true;
        QTest::newRow("null") << QByteArray("null") << "null"
                              << "" << false;
        QTest::newRow("missing") << QByteArray("<missing>") << "null"
                                 << "" << false;
        QTest::newRow("integer") << QByteArray("42") << "42"
                                 << "42" << true;
        QTest::newRow("negative integer") << QByteArray("-3") << "-3"
                                          << "-3" << true;
        // Keeping ".0" lets the text show that the number was a real; an integer 2 would be
        // written as "2".
        QTest::newRow("whole real keeps a fraction") << QByteArray("2.0") << "2.0"
                                                     << "2.0" << true;
        QTest::newRow("short real") << QByteArray("0.1") << "0.1"
                                    << "0.1" << true;
        QTest::newRow("real") << QByteArray("12.5") << "12.5"
                              << "12.5" << true;
        // Reals are written out in decimal, never with an exponent, as short as reads back the same.
        QTest::newRow("large real") << QByteArray("1e16") << "10000000000000000.0"
                                    << "10000000000000000.0" << true;
        QTest::newRow("larger real") << QByteArray("1e21") << "1000000000000000000000.0"
                                     << "1000000000000000000000.0" << true;
        QTest::newRow("large real with digits") << QByteArray("1.5e17") << "150000000000000000.0"
                                                << "150000000000000000.0" << true;
        // The exponent becomes leading zeros: 1e-5 has its 1 in the fifth decimal place.
        QTest::newRow("small real") << QByteArray("1e-5") << "0.00001"
                                    << "0.00001" << true;
        QTest::newRow("smaller real") << QByteArray("-1.25e-7") << "-0.000000125"
                                      << "-0.000000125" << true;
        QTest::newRow("shortest digits") << QByteArray("123456.789") << "123456.789"
                                         << "123456.789" << true;
        // The sign of zero survives, so the text reads back as the same floating-point value.
        QTest::newRow("negative zero") << QByteArray("-0.0") << "-0.0"
                                       << "-0.0" << true;
        QTest::newRow("true") << QByteArray("true") << "true"
                              << "true" << true;
        QTest::newRow("false") << QByteArray("false") << "false"
                               << "false" << true;
        // Objects and arrays are written back as compact JSON. Spaces disappear, but b stays ahead
        // of a, so keys keep their source order instead of being sorted.
        QTest::newRow("object") << QByteArray("{ \"b\" : [1, 2], \"a\" : null }") << R"({"b":[1,2],"a":null})"
                                << R"({"b":[1,2],"a":null})" << true;
        QTest::newRow("array") << QByteArray("[1, \"x\"]") << R"([1,"x"])"
                               << R"([1,"x"])" << true;
    }

    void text() {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(QString, orEmpty);
        QFETCH(bool, present);
        const auto json = jsonValue(value);
        QCOMPARE(jsonText(pointerTo(json)), text);
        QCOMPARE(jsonTextOrEmpty(pointerTo(json)), orEmpty);
        // When a value is present the optional form must hold the same text as jsonText, so the
        // table needs only a flag for it.
        QCOMPARE(jsonOptionalText(pointerTo(json)), present ? std::optional<QString>(text) : std::nullopt);
    }

    void realTextIsShortestDecimal() {
        // Each text is plain decimal with a fraction, reads back as the same number, and loses that
        // with its last digit removed (no digit to spare).
        for (const double value : {1e21, 1e-7, 123456.789, -0.5, 0.1 + 0.2, 5e-324, 1.7976931348623157e308}) {
            // The values include both ends of the double range, 5e-324 and 1.7976931348623157e308.
            // The sum 0.1 + 0.2 is not the double 0.3 and needs all its digits,
            // 0.30000000000000004.
            const Json json = value;
            const QString text = jsonText(&json);
            // The anchored pattern must match the whole text, so an exponent, a missing fraction
            // or a bare leading dot fails.
            QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern("-?[0-9]+\\.[0-9]+"))
                         .match(text)
                         .hasMatch(),
                     qPrintable(text));
            QCOMPARE(Json::parse(text.toStdString()).get<double>(), value);
            // A fraction of ".0" is the required minimum, so there is no digit to take away and
            // the check is skipped.
            if (!text.endsWith(QLatin1String(".0"))) {
                // For 123456.789 the shorter text is 123456.78. For -0.5 the cut leaves "-0.",
                // which is not valid JSON, so a zero is added and "-0.0" is compared instead.
                QString shorter = text.chopped(1);
                if (shorter.endsWith(QLatin1Char('.')))
                    shorter += QLatin1Char('0');
                QVERIFY2(Json::parse(shorter.toStdString()).get<double>() != value, qPrintable(text));
            }
        }
    }

    // The two functions agree on the literals true and false and differ on everything else.
    // jsonBool is true only for a literal true, and jsonBoolDefaultTrue is false only for a
    // literal false, so the text "false" and the number 0 both leave the default in place.
    void flags_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("flagDefaultTrue");
        QTest::newRow("true") << QByteArray("true") << true << true;
        QTest::newRow("false") << QByteArray("false") << false << false;
        QTest::newRow("text true") << QByteArray("\"true\"") << false << true;
        QTest::newRow("text false") << QByteArray("\"false\"") << false << true;
        QTest::newRow("one") << QByteArray("1") << false << true;
        QTest::newRow("zero") << QByteArray("0") << false << true;
        QTest::newRow("null") << QByteArray("null") << false << true;
        QTest::newRow("missing") << QByteArray("<missing>") << false << true;
    }

    void flags() {
        QFETCH(QByteArray, value);
        QFETCH(bool, flag);
        QFETCH(bool, flagDefaultTrue);
        const auto json = jsonValue(value);
        QCOMPARE(jsonBool(pointerTo(json)), flag);
        QCOMPARE(jsonBoolDefaultTrue(pointerTo(json)), flagDefaultTrue);
    }

    // The utc column says which time spec the result must carry: texts with a zone or offset come
    // back in UTC, those without come back as local time. Rows that must not parse carry an
    // invalid date that is never compared.
    void date_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<bool>("utc");
        const auto utc = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
        };
        const auto local = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
        };
        QTest::newRow("Z") << QByteArray("\"2024-03-05T10:20:30Z\"") << true << utc(2024, 3, 5, 10, 20, 30)
                           << true;
        QTest::newRow("lower-case z")
            << QByteArray("\"2024-03-05T10:20:30z\"") << true << utc(2024, 3, 5, 10, 20, 30) << true;
        QTest::newRow("milliseconds")
            << QByteArray("\"2024-03-05T10:20:30.123Z\"") << true << utc(2024, 3, 5, 10, 20, 30, 123) << true;
        QTest::newRow("microseconds") << QByteArray("\"2024-03-05T10:20:30.123456Z\"") << true
                                      << utc(2024, 3, 5, 10, 20, 30, 123) << true;
        // Digits past the milliseconds are cut, not rounded: .987654321 becomes 987, where
        // rounding would give 988.
        QTest::newRow("nanoseconds") << QByteArray("\"2024-03-05T10:20:30.987654321Z\"") << true
                                     << utc(2024, 3, 5, 10, 20, 30, 987) << true;
        QTest::newRow("positive offset")
            << QByteArray("\"2024-03-05T10:20:30+02:00\"") << true << utc(2024, 3, 5, 8, 20, 30) << true;
        // A negative offset is added to reach UTC: 10:20:30 plus 5:30 is 15:50:30. The single
        // fraction digit means tenths, so .5 is 500 milliseconds, not 5.
        QTest::newRow("negative offset without colon") << QByteArray("\"2024-03-05T10:20:30.5-0530\"") << true
                                                       << utc(2024, 3, 5, 15, 50, 30, 500) << true;
        // Taking 8 hours from 01:00 on 1 March lands on the previous day, which is 29 February
        // because 2024 is a leap year.
        QTest::newRow("hour offset crossing midnight")
            << QByteArray("\"2024-03-01T01:00:00+08\"") << true << utc(2024, 2, 29, 17, 0, 0) << true;
        QTest::newRow("no zone is local")
            << QByteArray("\"2024-03-05T10:20:30\"") << true << local(2024, 3, 5, 10, 20, 30) << false;
        QTest::newRow("space separator") << QByteArray("\"2024-03-05 10:20:30.250\"") << true
                                         << local(2024, 3, 5, 10, 20, 30, 250) << false;
        QTest::newRow("minutes only")
            << QByteArray("\"2024-03-05T10:20\"") << true << local(2024, 3, 5, 10, 20, 0) << false;
        // A date alone becomes the start of that day in the local zone, not midnight UTC.
        QTest::newRow("date only") << QByteArray("\"2024-03-05\"") << true << local(2024, 3, 5, 0, 0, 0)
                                   << false;
        QTest::newRow("leap day") << QByteArray("\"2024-02-29T00:00:00Z\"") << true
                                  << utc(2024, 2, 29, 0, 0, 0) << true;
        // The basic form leaves the separators out; the year still has four digits.
        QTest::newRow("basic form") << QByteArray("\"20240305T100000Z\"") << true << utc(2024, 3, 5, 10, 0, 0)
                                    << true;
        QTest::newRow("basic date only")
            << QByteArray("\"20240305\"") << true << local(2024, 3, 5, 0, 0, 0) << false;
        QTest::newRow("basic form with an offset")
            << QByteArray("\"20240305T100000+0700\"") << true << utc(2024, 3, 5, 3, 0, 0) << true;
        // Basic and extended spelling may be mixed between the time and the offset. 10:15:30.25
        // plus 5:30 gives 15:45:30.250.
        QTest::newRow("basic form with a fraction and an extended offset")
            << QByteArray("\"20240305T101530.25-05:30\"") << true << utc(2024, 3, 5, 15, 45, 30, 250) << true;
        QTest::newRow("basic hours and minutes")
            << QByteArray("\"20240305T1020\"") << true << local(2024, 3, 5, 10, 20, 0) << false;
        // With a sign the year takes six digits, so +002024 is 2024. Without one it takes exactly
        // four, which is why the next date, with year 20240, is refused.
        QTest::newRow("signed six-digit year")
            << QByteArray("\"+002024-03-05T00:00:00Z\"") << true << utc(2024, 3, 5, 0, 0, 0) << true;
        QTest::newRow("signed six-digit year, basic form")
            << QByteArray("\"+0020240305T000000Z\"") << true << utc(2024, 3, 5, 0, 0, 0) << true;
        QTest::newRow("five-digit year without a sign")
            << QByteArray("\"20240-03-05\"") << false << QDateTime() << false;
        // Eight digits make a basic date; a ninth must cause a refusal, not be dropped or read as
        // part of a time.
        QTest::newRow("basic date with a digit too many")
            << QByteArray("\"202403051\"") << false << QDateTime() << false;
        QTest::newRow("missing") << QByteArray("<missing>") << false << QDateTime() << false;
        QTest::newRow("null") << QByteArray("null") << false << QDateTime() << false;
        QTest::newRow("empty") << QByteArray("\"\"") << false << QDateTime() << false;
        QTest::newRow("garbage") << QByteArray("\"yesterday\"") << false << QDateTime() << false;
        // Only text is read as a date; a number is refused, not taken as a timestamp.
        QTest::newRow("number") << QByteArray("1709634030") << false << QDateTime() << false;
        QTest::newRow("month 13") << QByteArray("\"2024-13-01T00:00:00Z\"") << false << QDateTime() << false;
        // An impossible day is refused and does not roll over to 1 March.
        QTest::newRow("30 February") << QByteArray("\"2024-02-30T00:00:00Z\"") << false << QDateTime()
                                     << false;
        QTest::newRow("29 February of a common year")
            << QByteArray("\"2023-02-29T00:00:00Z\"") << false << QDateTime() << false;
        QTest::newRow("hour 25") << QByteArray("\"2024-03-05T25:00:00Z\"") << false << QDateTime() << false;
        // The whole text has to match, so a valid date followed by anything else is refused.
        QTest::newRow("trailing text")
            << QByteArray("\"2024-03-05T10:20:30Zjunk\"") << false << QDateTime() << false;
        QTest::newRow("dot without digits")
            << QByteArray("\"2024-03-05T10:20:30.Z\"") << false << QDateTime() << false;
        QTest::newRow("unknown zone letter")
            << QByteArray("\"2024-03-05T10:20:30Q\"") << false << QDateTime() << false;
    }

    void date() {
        QFETCH(QByteArray, value);
        QFETCH(bool, parses);
        QFETCH(QDateTime, expected);
        QFETCH(bool, utc);
        const auto json = jsonValue(value);
        const auto result = jsonDate(pointerTo(json));
        QCOMPARE(result.has_value(), parses);
        // There is no date to look at in these rows, and dereferencing the empty optional below
        // would be undefined.
        if (!parses)
            return;
        // The instant and the time spec are checked separately, because two QDateTime values can
        // name the same moment in different specs. A row with an offset must come back converted
        // to UTC, not keep its offset.
        QCOMPARE(result->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
        QCOMPARE(result->timeSpec(), utc ? Qt::UTC : Qt::LocalTime);
    }

    // The local rows of the table build both sides in the current zone. Comparing with a fixed UTC
    // time here also ties the result to the zone set at the start.
    void localDateFollowsTheZone() {
        // 10:20:30 in Ho Chi Minh City (UTC+7) is 03:20:30 UTC.
        const Json json = "2024-03-05T10:20:30";
        QCOMPARE(jsonDate(&json)->toUTC(), QDateTime(QDate(2024, 3, 5), QTime(3, 20, 30), Qt::UTC));
    }

    // Missing and null count as an empty list, but any other value that is not an array throws; a
    // lone text is not wrapped into a list of one.
    void textList_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("missing") << QByteArray("<missing>") << true << QStringList();
        QTest::newRow("null") << QByteArray("null") << true << QStringList();
        QTest::newRow("empty") << QByteArray("[]") << true << QStringList();
        // Each element follows the rules of jsonText: null becomes the word "null" instead of
        // being skipped, and 2.0 keeps its fraction.
        QTest::newRow("mixed") << QByteArray(R"(["a",1,null,2.0,true])") << true
                               << QStringList{"a", "1", "null", "2.0", "true"};
        QTest::newRow("text") << QByteArray("\"a\"") << false << QStringList();
        QTest::newRow("object") << QByteArray("{}") << false << QStringList();
        QTest::newRow("number") << QByteArray("5") << false << QStringList();
    }

    void textList() {
        QFETCH(QByteArray, value);
        QFETCH(bool, converts);
        QFETCH(QStringList, expected);
        const auto json = jsonValue(value);
        if (converts)
            QCOMPARE(jsonTextList(pointerTo(json)), expected);
        else
            QVERIFY_THROWS_EXCEPTION(FormatError, jsonTextList(pointerTo(json)));
    }

    // Unlike a list, a map has no empty fallback: missing and null throw just as an array does.
    // The text "{}" is also refused, since a string is not parsed a second time.
    void map_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("isObject");
        QTest::newRow("object") << QByteArray(R"({"a":1})") << true;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("missing") << QByteArray("<missing>") << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("array") << QByteArray("[]") << false;
        QTest::newRow("text") << QByteArray("\"{}\"") << false;
        QTest::newRow("number") << QByteArray("1") << false;
    }

    void map() {
        QFETCH(QByteArray, value);
        QFETCH(bool, isObject);
        const auto json = jsonValue(value);
        if (isObject) {
            // Comparing addresses shows that jsonMap hands back a reference to the same object and
            // not a copy, so the result is valid only while that object lives.
            QCOMPARE(&jsonMap(pointerTo(json)), pointerTo(json));
            QCOMPARE(jsonFlagMap(pointerTo(json)).size(), qsizetype(json->size()));
        } else {
            QVERIFY_THROWS_EXCEPTION(FormatError, jsonMap(pointerTo(json)));
            QVERIFY_THROWS_EXCEPTION(FormatError, jsonFlagMap(pointerTo(json)));
        }
    }

    // Both null and the text "false" leave a flag on, the same rule jsonBoolDefaultTrue follows
    // for a single value.
    void flagMapSwitchesOffOnlyLiteralFalse() {
        const Json json = Json::parse(R"({"TRADE_REWORK":false,"TASK_EXPIRED":null,"TASK_CLAIMED":"false"})");
        const QMap<QString, bool> expected{
            {"TRADE_REWORK", false}, {"TASK_EXPIRED", true}, {"TASK_CLAIMED", true}};
        QCOMPARE(jsonFlagMap(&json), expected);
    }

    // The limit itself is still accepted and one level more is not, which pins the comparison on
    // both sides. Objects count toward the limit as arrays do.
    void parseRefusesRunawayNesting_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::newRow("arrays at the limit") << nestedArrays(maxJsonNesting) << true;
        QTest::newRow("arrays one past the limit") << nestedArrays(maxJsonNesting + 1) << false;
        QTest::newRow("arrays 100000 deep") << nestedArrays(100000) << false;
        QTest::newRow("objects one past the limit") << nestedObjects(maxJsonNesting + 1) << false;
        // The string holds 100000 braces and then an escaped quote and a bracket. Counting
        // brackets without tracking strings would refuse it, and so would ending the string at the
        // escaped quote, since the real nesting is one level.
        QTest::newRow("brackets inside a string do not count")
            << QByteArray("{\"t\":\"" + QByteArray(100000, '{') + "\\\"]\"}") << true;
        QTest::newRow("not JSON") << QByteArray("{\"code\":") << false;
    }
    // parseJson does not throw on bad input. It returns a discarded value, both for nesting that
    // is too deep and for text cut short, so callers have to test is_discarded before using the
    // result.
    void parseRefusesRunawayNesting() {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        // The view carries an explicit length and does not own the bytes, so text must stay alive
        // during the call.
        const Json value =
            parseJson(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        QCOMPARE(!value.is_discarded(), parses);
    }

    // The lookups run a, b, c while the object stores c, a, b, and a is asked for again after the
    // absent d. A lookup that only moved forward through the keys, or lost its place after a miss,
    // would fail here.
    void fieldsFindKeysInAnyOrder() {
        const Json json = Json::parse(R"({"c":3,"a":1,"b":2})");
        JsonFields fields(json);
        QCOMPARE(jsonInt(fields["a"]), 1);
        QCOMPARE(jsonInt(fields["b"]), 2);
        QCOMPARE(jsonInt(fields["c"]), 3);
        QCOMPARE(fields["d"], nullptr);
        QCOMPARE(jsonInt(fields["a"]), 1);
        // jsonField returns the address of the stored element, not of a copy. The object is const,
        // so indexing it with "c" is valid only because that key exists.
        QCOMPARE(jsonField(json, "c"), &json["c"]);
        // The object check happens on construction, so an array is refused before any key is
        // looked up.
        QVERIFY_THROWS_EXCEPTION(FormatError, JsonFields(Json::array()));
    }
};

// Provides main with a core application only, so the test needs no display. The class is defined
// in this source, so its generated meta-object code has to be included after it.
QTEST_GUILESS_MAIN(JsonConvertTest)
#include "tst_json_convert.moc"
