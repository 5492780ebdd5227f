// Money, status, type and deadline formatting shared by the trading screens.

#include "core/format/deadline_format.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"

#include <QRandomGenerator>
#include <QTest>

#include <ctime>
#include <limits>
#include <optional>

using namespace quorvel;

using OptionalAmount = std::optional<qint64>;
// QTest keeps every cell of a data table in a QVariant, so the optional has to be a known meta
// type for addColumn and QFETCH. The macro specializes a Qt template and therefore stands outside
// any namespace.
Q_DECLARE_METATYPE(OptionalAmount)

namespace {

// The two ends of the range a minor-unit amount can take: 9223372036854775807 and
// -9223372036854775808. Read as hundredths they are 92233720368547758.07 and
// -92233720368547758.08, the figures the extreme rows below expect.
constexpr qint64 maxAmount = std::numeric_limits<qint64>::max();
constexpr qint64 minAmount = std::numeric_limits<qint64>::min();

// Built on the first call, inside a running test, instead of during static initialization before
// main; later calls return the same object.
const AppStrings &chinese() {
    static const AppStrings strings(QStringLiteral("zh-CN"));
    return strings;
}

const AppStrings &english() {
    static const AppStrings strings(QStringLiteral("en"));
    return strings;
}

} // namespace

// Table-driven checks: QTest runs a slot once per row of the slot with the same name plus "_data",
// and a row's name appears in the failure message. The formatters are called directly, without a
// window. The state the tests share is the process's time zone, which initTestCase sets before the
// first test and the deadline tests depend on.
class DisplayFormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Deadlines are shown in local time; pin the zone so the dates are known.
        qputenv("TZ", "Asia/Shanghai");
        // Makes the C library read TZ again; qputenv by itself only changes the environment.
        // Shanghai is UTC+8, so 20:00 UTC is 04:00 there on the next day.
        tzset();
    }

    // Amounts are in the currency's smallest unit. "VND" has no decimals, so the number is printed
    // whole; other codes have two, so 123456789 CNY splits into 1234567 and 89 and becomes
    // "1,234,567.89".
    void formatMoney_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero VND") << qint64(0) << "VND"
                                  << "VND 0";
        QTest::newRow("zero CNY") << qint64(0) << "CNY"
                                  << "CNY 0.00";
        // The remainder must be padded to two digits: 5 gives 0 whole and 5 left over, which
        // without the zero would read as 0.5.
        QTest::newRow("five hundredths") << qint64(5) << "USD"
                                         << "USD 0.05";
        QTest::newRow("fifty hundredths") << qint64(50) << "USD"
                                          << "USD 0.50";
        QTest::newRow("grouped with cents") << qint64(123456789) << "CNY"
                                            << "CNY 1,234,567.89";
        QTest::newRow("one group VND") << qint64(1000) << "VND"
                                       << "VND 1,000";
        // Three digits is the longest number without a separator; the 1000 in the row above is the
        // shortest with one.
        QTest::newRow("below a group VND") << qint64(999) << "VND"
                                           << "VND 999";
        QTest::newRow("millions VND") << qint64(1234567) << "VND"
                                      << "VND 1,234,567";
        QTest::newRow("two hundred thousand VND") << qint64(200000) << "VND"
                                                  << "VND 200,000";
        QTest::newRow("twelve thousand USD") << qint64(1200000) << "USD"
                                             << "USD 12,000.00";
        // 100000000 / 100 is 1000000: two full groups behind a single leading digit, with no comma
        // before it.
        QTest::newRow("six digits exactly") << qint64(100000000) << "CNY"
                                            << "CNY 1,000,000.00";
        QTest::newRow("negative") << qint64(-123450) << "CNY"
                                  << "CNY -1,234.50";
        // The whole part is -5 / 100 = 0, which carries no sign, so the minus has to come from the
        // amount itself.
        QTest::newRow("negative below one") << qint64(-5) << "CNY"
                                            << "CNY -0.05";
        QTest::newRow("negative VND") << qint64(-1000) << "VND"
                                      << "VND -1,000";
        QTest::newRow("other code like CNY") << qint64(123450) << "EUR"
                                             << "EUR 1,234.50";
        // The currency code is matched exactly: "vnd" is treated like any other code, so 100000 is
        // divided by 100, and the code is printed as it was given.
        QTest::newRow("lower-case vnd has cents") << qint64(100000) << "vnd"
                                                  << "vnd 1,000.00";
        // Has more digits than a double can hold exactly, so a detour through floating point would
        // show up here as wrong last digits.
        QTest::newRow("largest") << maxAmount << "CNY"
                                 << "CNY 92,233,720,368,547,758.07";
        QTest::newRow("largest VND") << maxAmount << "VND"
                                     << "VND 9,223,372,036,854,775,807";
        // The lowest value has no positive twin; its magnitude must not overflow.
        QTest::newRow("lowest VND") << minAmount << "VND"
                                    << "VND -9,223,372,036,854,775,808";
        // The magnitude 9223372036854775808 does not fit a qint64, yet it must still split into
        // 92233720368547758 and 08.
        QTest::newRow("lowest CNY") << minAmount << "CNY"
                                    << "CNY -92,233,720,368,547,758.08";
    }

    void formatMoney() {
        QFETCH(qint64, amount);
        QFETCH(QString, currency);
        QFETCH(QString, expected);
        // The qualification is required: inside the class the plain name finds this slot, which
        // takes no arguments, and hides the free function.
        QCOMPARE(quorvel::formatMoney(amount, currency), expected);
    }

    // The text for an editable field: no currency code and no thousands separators, but the same
    // decimals as formatMoney. 100000 is "100000" in VND and "1000.00" in CNY.
    void formatAmountInput_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("expected");
        QTest::newRow("VND plain digits") << qint64(100000) << "VND"
                                          << "100000";
        QTest::newRow("CNY two decimals") << qint64(100000) << "CNY"
                                          << "1000.00";
        QTest::newRow("one hundredth") << qint64(1) << "USD"
                                       << "0.01";
        QTest::newRow("zero") << qint64(0) << "CNY"
                              << "0.00";
        QTest::newRow("no grouping") << qint64(123456789) << "CNY"
                                     << "1234567.89";
        // Negative amounts can be formatted although parseAmountMinor refuses them, which is why
        // the round trip below stays with amounts from zero up.
        QTest::newRow("negative") << qint64(-5) << "CNY"
                                  << "-0.05";
        QTest::newRow("largest exact") << maxAmount << "USD"
                                       << "92233720368547758.07";
        QTest::newRow("lowest exact") << minAmount << "USD"
                                      << "-92233720368547758.08";
    }

    void formatAmountInput() {
        QFETCH(qint64, amount);
        QFETCH(QString, currency);
        QFETCH(QString, expected);
        QCOMPARE(quorvel::formatAmountInput(amount, currency), expected);
    }

    // An empty optional means the text is refused, which is different from an amount of zero.
    // Accepted text comes back in minor units, so "12.5" is 1250 in CNY and refused in VND.
    void parseAmountMinor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<OptionalAmount>("expected");
        const OptionalAmount none;
        // The outer spaces and the comma go, leaving 1200.5; a single decimal counts tenths, so
        // the result is 1200 * 100 + 50 = 120050.
        QTest::newRow("grouping and spaces") << " 1,200.5 "
                                             << "CNY" << OptionalAmount(120050);
        // Excess decimals are refused, not rounded or cut off to 1.23.
        QTest::newRow("three decimals") << "1.234"
                                        << "CNY" << none;
        QTest::newRow("decimals in VND") << "12.5"
                                         << "VND" << none;
        QTest::newRow("empty CNY") << ""
                                   << "CNY" << none;
        QTest::newRow("empty VND") << ""
                                   << "VND" << none;
        QTest::newRow("blank") << "   "
                               << "USD" << none;
        QTest::newRow("negative CNY") << "-5"
                                      << "CNY" << none;
        QTest::newRow("negative VND") << "-5"
                                      << "VND" << none;
        // No sign is accepted at all, not even one that would leave the value unchanged.
        QTest::newRow("plus sign") << "+5"
                                   << "VND" << none;
        // Zero is a valid amount: the result holds a value, and that value is 0.
        QTest::newRow("zero VND") << "0"
                                  << "VND" << OptionalAmount(0);
        QTest::newRow("zero CNY") << "0.00"
                                  << "CNY" << OptionalAmount(0);
        // A point with nothing after it is accepted, as someone may still be typing; a point with
        // nothing before it, as in ".5" below, is not.
        QTest::newRow("point without decimals") << "12."
                                                << "CNY" << OptionalAmount(1200);
        QTest::newRow("one decimal") << "12.5"
                                     << "CNY" << OptionalAmount(1250);
        QTest::newRow("leading zero decimals") << "0.07"
                                               << "CNY" << OptionalAmount(7);
        QTest::newRow("no integer part") << ".5"
                                         << "CNY" << none;
        QTest::newRow("two points") << "1.2.3"
                                    << "CNY" << none;
        // Commas are dropped wherever they stand, without checking that they separate groups of
        // three.
        QTest::newRow("commas anywhere") << "1,2,3"
                                         << "VND" << OptionalAmount(123);
        QTest::newRow("tab and newline") << "\t42\n"
                                         << "VND" << OptionalAmount(42);
        // Only white space around the text is trimmed; a line break left before a comma is not part
        // of an amount.
        QTest::newRow("line break before a final comma, VND") << "12\n,"
                                                              << "VND" << none;
        // The order of the steps matters: if the comma were removed before trimming, the line
        // break would be at the end, be trimmed as well, and the text would be read as 1200.
        QTest::newRow("line break before a final comma, CNY") << "12\n,"
                                                              << "CNY" << none;
        QTest::newRow("line break after cents, before a comma") << "12.5\n,"
                                                                << "CNY" << none;
        QTest::newRow("inner space") << "1 000"
                                     << "VND" << none;
        // A floating-point parser would read this as 1000.
        QTest::newRow("exponent") << "1e3"
                                  << "VND" << none;
        QTest::newRow("letters") << "abc"
                                 << "CNY" << none;
        QTest::newRow("other code like CNY") << "12.50"
                                             << "EUR" << OptionalAmount(1250);
        // Longer than the 19 digits of the largest amount but worth only 12, so the text's length
        // cannot decide whether an amount is too large.
        QTest::newRow("many leading zeros") << "0000000000000000000000012"
                                            << "VND" << OptionalAmount(12);
        // Other scripts' digits are not amounts.
        QTest::newRow("arabic-indic digits") << QStringLiteral("\u0661\u0662") << "VND" << none;
        // QChar::isDigit is true for these characters as well, so a digit test has to compare
        // against '0' to '9'.
        QTest::newRow("full-width digits") << QStringLiteral("\uFF11\uFF12") << "CNY" << none;
        QTest::newRow("largest VND") << "9223372036854775807"
                                     << "VND" << OptionalAmount(maxAmount);
        // One more than the largest qint64; it must be refused and not wrap to a negative amount.
        QTest::newRow("past largest VND") << "9223372036854775808"
                                          << "VND" << none;
        QTest::newRow("far past largest") << "99999999999999999999999"
                                          << "VND" << none;
        QTest::newRow("largest CNY") << "92233720368547758.07"
                                     << "CNY" << OptionalAmount(maxAmount);
        // Here only the last addition overflows: 92233720368547758 * 100 = 9223372036854775800
        // still fits, and adding 8 goes one past the largest value.
        QTest::newRow("past largest by a cent") << "92,233,720,368,547,758.08"
                                                << "CNY" << none;
        // The integer part fits a qint64 by itself; multiplied by 100 it is 9223372036854775900,
        // which is too large.
        QTest::newRow("integer part overflows after scaling") << "92233720368547759"
                                                              << "CNY" << none;
        QTest::newRow("integer fits only as VND") << "9223372036854775807"
                                                  << "CNY" << none;
    }

    void parseAmountMinor() {
        QFETCH(QString, text);
        QFETCH(QString, currency);
        QFETCH(OptionalAmount, expected);
        const OptionalAmount parsed = quorvel::parseAmountMinor(text, currency);
        // Presence is compared first. QCOMPARE leaves the slot on a mismatch, so past this line
        // both optionals are filled or both are empty, and dereferencing them under the check of
        // `expected` is valid.
        QCOMPARE(parsed.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*parsed, *expected);
    }

    // Pre-filling a field and reading it back gives the same amount, for every
    // non-negative amount in each kind of currency.
    void amountInputRoundTrip() {
        // Values around the places where the text changes shape: one or two digits of cents, the
        // first whole unit, and the top of the range. maxAmount / 100 = 92233720368547758 is also
        // the largest whole part that can still be multiplied by 100.
        QList<qint64> amounts = {0,
                                 1,
                                 5,
                                 9,
                                 10,
                                 99,
                                 100,
                                 101,
                                 999,
                                 1000,
                                 1001,
                                 99999,
                                 100000,
                                 maxAmount,
                                 maxAmount - 1,
                                 maxAmount - 99,
                                 maxAmount / 100};
        // Adds each power of ten with its neighbours, where the number of digits changes. The
        // bound keeps `power *= 10` from overflowing: the last pass uses 10^17, and the product
        // 10^18 ends the loop while still fitting a qint64.
        for (qint64 power = 1; power <= maxAmount / 10; power *= 10) {
            amounts << power << power - 1 << power + 1;
        }
        // The fixed seed gives the same amounts in every run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        for (int i = 0; i < 2000; ++i) {
            // The upper bound is exclusive, so this is 1 to 63 bits. Choosing the width first
            // gives short and long amounts alike; plain 63-bit numbers would nearly all have 18 or
            // 19 digits.
            const int bits = random.bounded(1, 64);
            // Keeps the low `bits` bits: 3 bits give the mask 7 and amounts from 0 to 7. With at
            // most 63 bits the sign bit stays clear, so the result is between 0 and maxAmount.
            amounts << qint64(random.generate64() & ((quint64(1) << bits) - 1));
        }
        // One currency without decimals and two with them.
        for (const QString &currency :
             {QStringLiteral("VND"), QStringLiteral("CNY"), QStringLiteral("USD")}) {
            for (qint64 amount : std::as_const(amounts)) {
                // The text in between has to be one the parser accepts: 5 in CNY becomes "0.05"
                // and must be read as 5 again.
                const QString text = quorvel::formatAmountInput(amount, currency);
                const OptionalAmount back = quorvel::parseAmountMinor(text, currency);
                // Tested by hand so that the message can name the currency, the text and what came
                // back. The first amount that differs ends the test.
                if (!back || *back != amount)
                    QFAIL(qPrintable(
                        QStringLiteral("%1 %2 came back as %3")
                            .arg(currency, text, back ? QString::number(*back) : QStringLiteral("none"))));
            }
        }
    }

    // Each code is checked in both languages. A code outside the known set gets the same label as
    // CLAIMED, so the screen still has a text to show.
    void tradeStatusLabel_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        QTest::newRow("claimed") << "CLAIMED"
                                 << "已接单"
                                 << "Claimed";
        QTest::newRow("delivered") << "DELIVERED"
                                   << "待验收"
                                   << "Awaiting review";
        QTest::newRow("rework") << "REWORK_REQUIRED"
                                << "待返工"
                                << "Rework needed";
        QTest::newRow("completed") << "COMPLETED"
                                   << "已结算"
                                   << "Settled";
        QTest::newRow("disputed") << "DISPUTED"
                                  << "争议中"
                                  << "Disputed";
        QTest::newRow("cancelled") << "CANCELLED"
                                   << "已取消"
                                   << "Cancelled";
        QTest::newRow("unknown") << "ON_HOLD"
                                 << "已接单"
                                 << "Claimed";
        // Codes are case-sensitive: "delivered" takes the fallback and not the label of DELIVERED.
        QTest::newRow("lower case is unknown") << "delivered"
                                               << "已接单"
                                               << "Claimed";
        QTest::newRow("empty") << ""
                               << "已接单"
                               << "Claimed";
    }

    void tradeStatusLabel() {
        QFETCH(QString, status);
        QFETCH(QString, zh);
        QFETCH(QString, en);
        QCOMPARE(quorvel::tradeStatusLabel(chinese(), status), zh);
        QCOMPARE(quorvel::tradeStatusLabel(english(), status), en);
    }

    // Colours are written as 0xAARRGGBB, here fully opaque. The progress is a fraction from 0 to
    // 1, and it does not follow the order of the labels: rework stands at 0.55, below the 0.8 of a
    // delivered trade.
    void tradeAppearanceAndProgress_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<double>("progress");
        QTest::newRow("claimed") << "CLAIMED" << QRgb(0xFF5B5CE2) << "handshake" << 0.45;
        QTest::newRow("rework") << "REWORK_REQUIRED" << QRgb(0xFFE5484D) << "replay" << 0.55;
        QTest::newRow("delivered") << "DELIVERED" << QRgb(0xFFF79009) << "rate_review" << 0.8;
        QTest::newRow("completed") << "COMPLETED" << QRgb(0xFF17A673) << "verified" << 1.0;
        QTest::newRow("disputed") << "DISPUTED" << QRgb(0xFFE5484D) << "gavel" << 0.25;
        // Looks like a claimed trade but has the progress of an unknown code, 0.25 instead of
        // 0.45. An unknown status therefore matches CLAIMED in label, colour and icon, but not in
        // progress.
        QTest::newRow("cancelled") << "CANCELLED" << QRgb(0xFF5B5CE2) << "handshake" << 0.25;
        QTest::newRow("unknown") << "ARCHIVED" << QRgb(0xFF5B5CE2) << "handshake" << 0.25;
    }

    void tradeAppearanceAndProgress() {
        QFETCH(QString, status);
        QFETCH(QRgb, color);
        QFETCH(QString, icon);
        QFETCH(double, progress);
        const TradeAppearance appearance = tradeAppearance(status);
        // rgba() includes the alpha, so a translucent colour with the right red, green and blue
        // would fail too.
        QCOMPARE(appearance.color.rgba(), color);
        QCOMPARE(appearance.icon, icon);
        // An expected name could be misspelt in both places; this checks that the icon set really
        // has it.
        QVERIFY(AppIcons::has(appearance.icon));
        // The badge background is the same colour at 10 % opacity.
        QCOMPARE(appearance.background().rgb(), appearance.color.rgb());
        // 10 % of 255 is 25.5, which is rounded up to 26.
        QCOMPARE(appearance.background().alpha(), 26);
        // For doubles QCOMPARE allows a tiny relative difference, so the fractions need not match
        // bit for bit.
        QCOMPARE(tradeProgress(status), progress);
    }

    void taskTypeLabelAndAccent_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QRgb>("color");
        QTest::addColumn<QString>("icon");
        QTest::newRow("video") << "AI_VIDEO"
                               << "AI 视频"
                               << "AI video" << QRgb(0xFF7657D9) << "movie";
        // The two labels name different services, so neither can be derived by translating the
        // other.
        QTest::newRow("promotion") << "DOUYIN_PROMOTION"
                                   << "抖音推广"
                                   << "TikTok ads" << QRgb(0xFFDB7A48) << "campaign";
        // The label joins those of the two single types, while the icon is the one of the video
        // type and the colour is its own.
        QTest::newRow("combined") << "COMBINED"
                                  << "AI 视频 + 抖音推广"
                                  << "AI video + TikTok ads" << QRgb(0xFF3379CC) << "movie";
        // An unknown type is presented entirely as AI_VIDEO: label, colour and icon.
        QTest::newRow("unknown") << "LIVE_STREAM"
                                 << "AI 视频"
                                 << "AI video" << QRgb(0xFF7657D9) << "movie";
    }

    void taskTypeLabelAndAccent() {
        QFETCH(QString, type);
        QFETCH(QString, zh);
        QFETCH(QString, en);
        QFETCH(QRgb, color);
        QFETCH(QString, icon);
        QCOMPARE(taskTypeLabel(chinese(), type), zh);
        QCOMPARE(taskTypeLabel(english(), type), en);
        const TaskTypeAccent accent = taskTypeAccent(type);
        QCOMPARE(accent.color.rgba(), color);
        QCOMPARE(accent.icon, icon);
        QVERIFY(AppIcons::has(accent.icon));
    }

    // Lists are compared position by position, so adding, removing or reordering a code fails
    // here.
    void taskTypeOrder() {
        QCOMPARE(taskTypeCodes(), QStringList({"AI_VIDEO", "DOUYIN_PROMOTION", "COMBINED"}));
    }

    // Task statuses have a table apart from trade statuses, even where the codes agree: a CLAIMED
    // task is orange (F79009) while a CLAIMED trade is indigo (5B5CE2), and a CANCELLED task is
    // red while a CANCELLED trade is indigo.
    void taskStatusLabelAndColor_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("all") << "ALL"
                             << "全部任务" << QRgb(0xFF5B5CE2);
        QTest::newRow("draft") << "DRAFT"
                               << "草稿" << QRgb(0xFF5B5CE2);
        QTest::newRow("published") << "PUBLISHED"
                                   << "已发布" << QRgb(0xFF3385FF);
        QTest::newRow("claimed") << "CLAIMED"
                                 << "已接单" << QRgb(0xFFF79009);
        QTest::newRow("completed") << "COMPLETED"
                                   << "已结算" << QRgb(0xFF17A673);
        QTest::newRow("cancelled") << "CANCELLED"
                                   << "已取消" << QRgb(0xFFE5484D);
        QTest::newRow("closed") << "CLOSED"
                                << "已关闭" << QRgb(0xFFE5484D);
        // Unknown codes are shown as they are, in indigo.
        QTest::newRow("unknown") << "EXPIRED"
                                 << "EXPIRED" << QRgb(0xFF5B5CE2);
        QTest::newRow("lower case") << "completed"
                                    << "completed" << QRgb(0xFF5B5CE2);
    }

    void taskStatusLabelAndColor() {
        QFETCH(QString, status);
        QFETCH(QString, zh);
        QFETCH(QRgb, color);
        QCOMPARE(taskStatusLabel(chinese(), status), zh);
        QCOMPARE(taskStatusColor(status).rgba(), color);
    }

    // A sample in English; an unknown code comes back unchanged in this language as well, where a
    // trade status would fall back to a label.
    void taskStatusLabelEnglish() {
        QCOMPARE(taskStatusLabel(english(), QStringLiteral("ALL")), QStringLiteral("All tasks"));
        QCOMPARE(taskStatusLabel(english(), QStringLiteral("CLOSED")), QStringLiteral("Closed"));
        QCOMPARE(taskStatusLabel(english(), QStringLiteral("EXPIRED")), QStringLiteral("EXPIRED"));
    }

    // With at least one full day left the label counts whole days, rounded down; otherwise it is
    // the local date of the deadline. 86460 seconds / 86400 gives "1 d".
    void deadlineLabel_data() {
        QTest::addColumn<qint64>("secondsAhead"); // from a fixed "now"
        QTest::addColumn<QString>("expected");
        // Now is 2026-12-15 12:00 UTC (20:00 in Shanghai).
        QTest::newRow("a day and a minute") << qint64(24 * 3600 + 60) << "1 d";
        // The limit belongs to the day count: exactly 86400 seconds is already "1 d", and one
        // second less shows the date.
        QTest::newRow("exactly a day") << qint64(24 * 3600) << "1 d";
        QTest::newRow("a minute short of a day") << qint64(23 * 3600 + 59 * 60) << "2026-12-16";
        QTest::newRow("a second short of a day") << qint64(24 * 3600 - 1) << "2026-12-16";
        // 71 hours are 2 full days; the remaining 23 hours are dropped, not rounded up to a third
        // day.
        QTest::newRow("two days 23 hours") << qint64(2 * 24 * 3600 + 23 * 3600) << "2 d";
        QTest::newRow("thirty days") << qint64(30 * 24 * 3600) << "30 d";
        // 20:00 UTC is already the next day in Shanghai: the local date is shown.
        QTest::newRow("local date differs from UTC") << qint64(8 * 3600) << "2026-12-16";
        QTest::newRow("now") << qint64(0) << "2026-12-15";
        QTest::newRow("an hour ago") << qint64(-3600) << "2026-12-15";
        // Past deadlines show their date, never a negative number of days.
        QTest::newRow("three days ago") << qint64(-3 * 24 * 3600) << "2026-12-12";
    }

    void deadlineLabel() {
        QFETCH(qint64, secondsAhead);
        QFETCH(QString, expected);
        // "Now" is passed in instead of read from the clock, so the expected dates hold whenever
        // the test runs.
        const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(quorvel::deadlineLabel(now.addSecs(secondsAhead), now), expected);
    }

    // The local date follows a change of the zone at once (dates are kept per instant and zone).
    void deadlineLabelFollowsTheZone() {
        // `evening` lies before `now`, so the label is a date and not a day count. The instant is
        // 04:00 on the 15th in Shanghai and 20:00 on the 14th in UTC, so the zone alone decides
        // which day is shown.
        const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
        const QDateTime evening(QDate(2026, 12, 14), QTime(20, 0), Qt::UTC);
        QCOMPARE(quorvel::deadlineLabel(evening, now), QStringLiteral("2026-12-15"));
        qputenv("TZ", "UTC");
        tzset();
        // The same instant as in the call before: a date remembered without its zone would still
        // give the 15th.
        QCOMPARE(quorvel::deadlineLabel(evening, now), QStringLiteral("2026-12-14"));
        // Going back checks that the first zone's date is found again, and leaves the zone as the
        // other deadline tests expect it.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        QCOMPARE(quorvel::deadlineLabel(evening, now), QStringLiteral("2026-12-15"));
    }

    // A missing deadline and a default-constructed QDateTime, which is invalid, look the same to
    // the user: a dash.
    void deadlineLabelWithoutDeadline() {
        const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(quorvel::deadlineLabel(std::nullopt, now), QStringLiteral("-"));
        QCOMPARE(quorvel::deadlineLabel(QDateTime(), now), QStringLiteral("-"));
    }
};

// Runs with a QCoreApplication only, so no display is needed; QColor and the string formatting
// work without a GUI application.
QTEST_GUILESS_MAIN(DisplayFormatTest)
#include "tst_display_format.moc"
