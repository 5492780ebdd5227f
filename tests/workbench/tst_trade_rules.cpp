// The pure rules behind a trade card: which actions the member may take (role x trade status x
// payment), the seconds left to confirm a receipt and how they are shown, the state of the receipt
// box, the counters, and the check of a delivery address.

#include "core/format/countdown_format.h"
#include "core/format/uri_reference.h"
#include "features/workbench/trade_actions.h"
#include "features/workbench/workbench_stats.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace quorvel;

namespace {

// The two ids only have to differ. A trade side that is not the member gets 7 (buyer) or 8
// (seller), so neither can match 42.
constexpr qint64 member = 42;
constexpr qint64 other = 7;

// A trade of the member in the given role, status and payment state.
TradeOrder tradeOf(const QString &role, const QString &status, const QString &paymentStatus) {
    // Only the fields set here matter to the cases below; everything else keeps the default of
    // TradeOrder.
    TradeOrder trade;
    trade.id = 1;
    trade.status = status;
    // Any role word other than "buyer", "seller" or "both" leaves the member on neither side:
    // "none" gives buyer 7 and seller 8, while "both" gives 42 on each side.
    trade.buyerAccountId = role == QLatin1String("buyer") || role == QLatin1String("both") ? member : other;
    trade.sellerAccountId =
        role == QLatin1String("seller") || role == QLatin1String("both") ? member : other + 1;
    // An empty payment status means the trade has no payment record at all, which is a different
    // case from a record whose status is empty. The record built here carries no deadline, so
    // tests that need a remaining time pass it in separately.
    if (!paymentStatus.isEmpty()) {
        CheckoutPayment payment;
        payment.status = paymentStatus;
        trade.checkoutPayment = payment;
    }
    return trade;
}

// Turns the flags into one comparable string. The order is fixed as dispute, rework, accept,
// deliver, confirm, and the expected strings in actionRow_data must use it too. The single review
// flag stands for two buttons, rework and accept.
QString buttonsOf(const TradeActions &actions) {
    QStringList shown;
    if (actions.dispute)
        shown << QStringLiteral("dispute");
    if (actions.review)
        shown << QStringLiteral("rework") << QStringLiteral("accept");
    if (actions.deliver)
        shown << QStringLiteral("deliver");
    if (actions.confirmReceipt)
        shown << QStringLiteral("confirm");
    return shown.join(QLatin1Char(','));
}

// Builds the payment as the service would send it. A null pointer becomes an explicit JSON null
// under a key that is still present; handing the null pointer itself to the Json constructor as
// text would not be valid. The status is a default that remainingSeconds replaces for each row.
Json checkoutJson(const char *deadline, const char *serverTime) {
    Json object = {{"status", "MERCHANT_MARKED_PAID"}, {"amountMinor", 1000000}, {"currency", "VND"}};
    object["receiptConfirmationDeadlineAt"] = deadline ? Json(deadline) : Json(nullptr);
    object["serverTime"] = serverTime ? Json(serverTime) : Json(nullptr);
    return object;
}

} // namespace

// Qt Test runs every private slot as a test, and a slot named with the suffix _data fills the
// table for the test of the same name, which then runs once per row.
class TestTradeRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The action row over role x trade status x payment state: the receipt button follows only
    // the payment; delivery waits for a settled payment.
    void actionRow_data() {
        // The column names must match the QFETCH names in actionRow, and each row must stream its
        // values in this order.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("payment");
        // Values are streamed as qint64(…) because Qt Test checks the type against the column; a
        // plain int literal would not match.
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("buttons");
        // A null string is also empty, so tradeOf creates no payment for these rows.
        const QString none;
        const QString paid = QStringLiteral("MERCHANT_MARKED_PAID");
        const QString confirmed = QStringLiteral("SELLER_CONFIRMED");
        const QString overdue = QStringLiteral("RECEIPT_CONFIRMATION_OVERDUE");
        // Review belongs to the buyer and does not depend on a payment record, while the seller of
        // a delivered trade, in the next row, can only dispute.
        QTest::newRow("delivered, buyer") << "buyer"
                                          << "DELIVERED" << none << qint64(0) << "dispute,rework,accept";
        QTest::newRow("delivered, seller") << "seller"
                                           << "DELIVERED" << confirmed << qint64(0) << "dispute";
        // An unconfirmed payment offers the receipt button and at the same time holds back
        // delivery, so the seller sees "confirm" alone.
        QTest::newRow("claimed, seller, marked paid, 90 s left")
            << "seller"
            << "CLAIMED" << paid << qint64(90) << "confirm";
        QTest::newRow("claimed, seller, confirmed") << "seller"
                                                    << "CLAIMED" << confirmed << qint64(0) << "deliver";
        // A missing payment record does not block delivery; it gives the same result as a
        // confirmed payment.
        QTest::newRow("claimed, seller, no payment record") << "seller"
                                                            << "CLAIMED" << none << qint64(0) << "deliver";
        // Running out of time removes the receipt button but does not settle the payment, so
        // delivery stays hidden and the row is empty.
        QTest::newRow("claimed, seller, marked paid, no time left") << "seller"
                                                                    << "CLAIMED" << paid << qint64(0) << "";
        // The overdue status wins over the clock: 50 seconds remain, yet nothing can be confirmed.
        QTest::newRow("claimed, seller, overdue") << "seller"
                                                  << "CLAIMED" << overdue << qint64(50) << "";
        QTest::newRow("claimed, buyer") << "buyer"
                                        << "CLAIMED" << none << qint64(0) << "";
        QTest::newRow("claimed, buyer, marked paid") << "buyer"
                                                     << "CLAIMED" << paid << qint64(90) << "";
        // Rework adds dispute to what the payment state already allows: deliver once confirmed
        // here, confirm while still marked paid in the next row.
        QTest::newRow("rework, seller, confirmed")
            << "seller"
            << "REWORK_REQUIRED" << confirmed << qint64(0) << "dispute,deliver";
        QTest::newRow("rework, seller, marked paid")
            << "seller"
            << "REWORK_REQUIRED" << paid << qint64(30) << "dispute,confirm";
        QTest::newRow("rework, buyer") << "buyer"
                                       << "REWORK_REQUIRED" << none << qint64(0) << "dispute";
        // The trade being finished does not take the receipt button away, since that button looks
        // at the payment and the time left.
        QTest::newRow("completed, seller, marked paid") << "seller"
                                                        << "COMPLETED" << paid << qint64(30) << "confirm";
        QTest::newRow("completed, buyer") << "buyer"
                                          << "COMPLETED" << confirmed << qint64(0) << "";
        QTest::newRow("disputed, seller") << "seller"
                                          << "DISPUTED" << confirmed << qint64(0) << "";
        QTest::newRow("cancelled, buyer") << "buyer"
                                          << "CANCELLED" << none << qint64(0) << "";
        // A status code the rules do not know must yield no buttons, not fall through to those of
        // another status.
        QTest::newRow("unknown status, seller") << "seller"
                                                << "ON_HOLD" << none << qint64(0) << "";
        // A member on both sides gets the buyer's and the seller's actions together; dispute is
        // open to both and appears once.
        QTest::newRow("both sides, delivered")
            << "both"
            << "DELIVERED" << confirmed << qint64(0) << "dispute,rework,accept";
        QTest::newRow("neither side, delivered") << "none"
                                                 << "DELIVERED" << none << qint64(0) << "";
    }
    void actionRow() {
        QFETCH(QString, role);
        QFETCH(QString, status);
        QFETCH(QString, payment);
        QFETCH(qint64, remaining);
        QFETCH(QString, buttons);
        const TradeOrder trade = tradeOf(role, status, payment);
        // The seconds left are an argument, so the rule is checked without any clock.
        const TradeActions actions = tradeActions(trade, member, remaining);
        QCOMPARE(buttonsOf(actions), buttons);
        // Guards any() against drifting from the separate flags: it must be true exactly when at
        // least one button is shown.
        QCOMPARE(actions.any(), !buttons.isEmpty());
        // Without a loaded account the member is neither side.
        QVERIFY(!tradeActions(trade, std::nullopt, remaining).any());
    }

    // Seconds left: the service's window less the local time since the record arrived, whatever
    // the local clock says in absolute terms; shown as minutes and seconds.
    void remainingSeconds_data() {
        // An empty byte array stands for a missing timestamp; the test turns it into JSON null.
        QTest::addColumn<QByteArray>("deadline");
        QTest::addColumn<QByteArray>("serverTime");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        // The enum travels through the table as int, so it needs no meta-type registration; the
        // test casts the actual state the same way.
        const int waiting = int(ReceiptState::waiting);
        const int overdue = int(ReceiptState::overdue);
        const int confirmed = int(ReceiptState::confirmed);
        const QString paid = QStringLiteral("MERCHANT_MARKED_PAID");
        QTest::newRow("125 s just arrived")
            << QByteArray("2024-03-05T09:02:05Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(0) << paid
            << qint64(125) << "02:05" << waiting;
        QTest::newRow("600 s read 30 s ago")
            << QByteArray("2024-03-05T09:10:00Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(30000)
            << paid << qint64(570) << "09:30" << waiting;
        // Window and elapsed time are cut to whole seconds separately: 7.900 s becomes 7, 0.999 s
        // becomes 0, and 7 - 0 = 7. Subtracting first would leave 6.901 s and show 6.
        QTest::newRow("part seconds truncate")
            << QByteArray("2024-03-05T09:00:07.900Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(999)
            << paid << qint64(7) << "00:07" << waiting;
        // The elapsed 1.999 s counts as 1, so 2 - 1 leaves one second. The next row, a single
        // millisecond later, reaches 2 - 2 = 0 and turns overdue although the status still says
        // marked paid.
        QTest::newRow("last second") << QByteArray("2024-03-05T09:00:02Z")
                                     << QByteArray("2024-03-05T09:00:00Z") << qint64(1999) << paid
                                     << qint64(1) << "00:01" << waiting;
        QTest::newRow("reaches zero")
            << QByteArray("2024-03-05T09:00:02Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(2000)
            << paid << qint64(0) << "" << overdue;
        // The window is -60 s here; the result stops at zero and never goes negative.
        QTest::newRow("deadline passed on the service")
            << QByteArray("2024-03-05T08:59:00Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(0) << paid
            << qint64(0) << "" << overdue;
        // Without both timestamps no window can be formed, so either one missing counts as no time
        // left.
        QTest::newRow("no deadline") << QByteArray() << QByteArray("2024-03-05T09:00:00Z") << qint64(0)
                                     << paid << qint64(0) << "" << overdue;
        QTest::newRow("no server time") << QByteArray("2024-03-05T09:02:00Z") << QByteArray() << qint64(0)
                                        << paid << qint64(0) << "" << overdue;
        // Seventy years is about 2.2 billion seconds, and the result is held at 2147483648. Shown,
        // that is 35791394 full minutes (2147483640 s) plus 8 seconds. The two rows after it pin
        // the limit: exactly at it, and one second below, where the value passes unchanged.
        QTest::newRow("deadline years away")
            << QByteArray("2094-03-05T09:00:00Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(0) << paid
            << qint64(2147483648) << "35791394:08" << waiting;
        QTest::newRow("window of exactly 2^31 s")
            << QByteArray("2092-03-23T12:14:08Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(0) << paid
            << qint64(2147483648) << "35791394:08" << waiting;
        QTest::newRow("window of 2^31 - 1 s")
            << QByteArray("2092-03-23T12:14:07Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(0) << paid
            << qint64(2147483647) << "35791394:07" << waiting;
        // The remaining time is still computed as 120, but the status decides the state and hides
        // the countdown. The confirmed row below behaves alike.
        QTest::newRow("overdue with time left")
            << QByteArray("2024-03-05T09:02:00Z") << QByteArray("2024-03-05T09:00:00Z") << qint64(0)
            << "RECEIPT_CONFIRMATION_OVERDUE" << qint64(120) << "" << overdue;
        QTest::newRow("confirmed") << QByteArray("2024-03-05T09:02:00Z") << QByteArray("2024-03-05T09:00:00Z")
                                   << qint64(0) << "SELLER_CONFIRMED" << qint64(120) << "" << confirmed;
    }
    void remainingSeconds() {
        QFETCH(QByteArray, deadline);
        QFETCH(QByteArray, serverTime);
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, status);
        QFETCH(qint64, remaining);
        QFETCH(QString, shown);
        QFETCH(int, state);
        Json object = checkoutJson(deadline.isEmpty() ? nullptr : deadline.constData(),
                                   serverTime.isEmpty() ? nullptr : serverTime.constData());
        // Replaces the default status from checkoutJson; the row's status must be in place before
        // the object is parsed.
        object["status"] = status.toStdString();
        // The local clock is hours (here: years) away from the service's; it must not matter.
        for (const QDateTime &received :
             {QDateTime::fromString(QStringLiteral("2031-07-01T03:00:00Z"), Qt::ISODate),
              QDateTime::fromString(QStringLiteral("2024-03-05T02:00:00Z"), Qt::ISODate)}) {
            // The arrival time is stored with the payment and the reading time is derived from it,
            // so only their difference can affect the result. Both arrival times must therefore
            // give identical values.
            const CheckoutPayment payment = CheckoutPayment::fromJson(object, received);
            const qint64 left = payment.receiptRemainingSeconds(received.addMSecs(elapsedMs));
            QCOMPARE(left, remaining);
            QCOMPARE(int(receiptState(payment, left)), state);
            // An empty expected text means the countdown must be hidden. The formatter is compared
            // only for visible rows, because it returns "00:00" for zero, never an empty string.
            QCOMPARE(receiptCountdownShown(payment, left), !shown.isEmpty());
            if (!shown.isEmpty())
                QCOMPARE(formatCountdown(left), shown);
        }
    }

    void countdownText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("two minutes") << qint64(120) << "02:00";
        QTest::newRow("seven seconds") << qint64(7) << "00:07";
        // Minutes do not roll over into hours: 7500 / 60 = 125, so the minute part simply grows
        // past two digits.
        QTest::newRow("over 99 minutes") << qint64(7500) << "125:00";
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("negative counts as zero") << qint64(-5) << "00:00";
    }
    void countdownText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatCountdown(seconds), text);
    }

    // Only the seller's trades whose payment waits for the confirmation follow the clock.
    void followsClock() {
        const QString paid = QStringLiteral("MERCHANT_MARKED_PAID");
        // The one positive case. Each check after it changes a single factor: the member's side,
        // the payment status, the presence of a payment, and the loaded account.
        QVERIFY(
            tradeFollowsClock(tradeOf(QStringLiteral("seller"), QStringLiteral("CLAIMED"), paid), member));
        QVERIFY(
            !tradeFollowsClock(tradeOf(QStringLiteral("buyer"), QStringLiteral("CLAIMED"), paid), member));
        QVERIFY(!tradeFollowsClock(
            tradeOf(QStringLiteral("seller"), QStringLiteral("CLAIMED"), QStringLiteral("SELLER_CONFIRMED")),
            member));
        QVERIFY(!tradeFollowsClock(tradeOf(QStringLiteral("seller"), QStringLiteral("CLAIMED"), QString()),
                                   member));
        QVERIFY(!tradeFollowsClock(tradeOf(QStringLiteral("seller"), QStringLiteral("CLAIMED"), paid),
                                   std::nullopt));
    }

    // The third counter is labelled "delivered" but counts settled trades; unknown codes count nowhere.
    void counters() {
        // The role given to these trades is irrelevant, as workbenchCounts receives no account id.
        // The three COMPLETED entries make up the third counter, and ON_HOLD is the unknown code
        // that must not add to any.
        QList<TradeOrder> trades;
        for (const char *status : {"CLAIMED", "REWORK_REQUIRED", "CLAIMED", "DELIVERED", "COMPLETED",
                                   "COMPLETED", "COMPLETED", "DISPUTED", "CANCELLED", "ON_HOLD"})
            trades.append(tradeOf(QStringLiteral("buyer"), QString::fromLatin1(status), QString()));
        QCOMPARE(workbenchCounts(trades), (WorkbenchCounts{3, 1, 3}));
        // An empty list gives zeros in all three counters.
        QCOMPARE(workbenchCounts({}), (WorkbenchCounts{0, 0, 0}));
    }

    // A delivery address must be a URI with a scheme by RFC 3986, as typed.
    void deliveryAddress_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("https video") << "https://media.example.com/deliveries/final-cut.mp4" << true;
        // Any scheme passes, and no "//" part is needed after the colon.
        QTest::newRow("any scheme: tel") << "tel:123" << true;
        QTest::newRow("urn") << "urn:isbn:0451450523" << true;
        QTest::newRow("mailto") << "mailto:lan@example.com" << true;
        // The part after the scheme may be empty, so one letter and a colon is the shortest
        // accepted form.
        QTest::newRow("scheme only") << "x:" << true;
        // Once the query has begun, "/" and "?" are ordinary characters, and the same holds inside
        // the fragment; only a further "#" is refused, as the "second hash" row shows.
        QTest::newRow("query and fragment") << "https://a.example/p?q=1&r=/x?#frag/ment?" << true;
        QTest::newRow("user, port, escapes") << "ftp://user:pw@host.example:21/%E4%BD%9C%E5%93%81" << true;
        // Nothing stands between the second and third slash, which is an allowed empty host. The
        // colon after the drive letter is fine inside a path.
        QTest::newRow("empty authority") << "file:///C:/work/final.mp4" << true;
        QTest::newRow("ipv6 literal") << "http://[2001:db8::7]:8080/w" << true;
        // The dotted tail takes the place of the last two 16-bit groups. Its numbers must be plain
        // decimals, so "01" in a later row is refused.
        QTest::newRow("ipv6 with ipv4 tail") << "http://[::ffff:192.0.2.1]/" << true;
        // The future form needs "v", hex digits and a dot; the text after the dot may contain
        // colons.
        QTest::newRow("ipvfuture") << "http://[v7.abc:def]/" << true;
        // This row and the next three fail for want of a scheme: no colon ends a leading name.
        QTest::newRow("bare word") << "finalcut" << false;
        QTest::newRow("relative path") << "/deliveries/final.mp4" << false;
        QTest::newRow("scheme-relative") << "//media.example.com/x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("scheme starts with digit") << "1http://a.example" << false;
        QTest::newRow("space inside") << "https://a.example/final cut.mp4" << false;
        // The text is not trimmed before the check, so a caller that wants to tolerate outer
        // spaces has to strip them itself.
        QTest::newRow("surrounding spaces count as typed") << " https://a.example/x " << false;
        // Characters outside ASCII must arrive percent-encoded, as in the accepted escapes row
        // above.
        QTest::newRow("non-ascii") << "https://例子.example/作品" << false;
        QTest::newRow("bad escape") << "https://a.example/%G1" << false;
        QTest::newRow("short escape") << "https://a.example/%4" << false;
        QTest::newRow("second hash") << "https://a.example/#a#b" << false;
        QTest::newRow("port not digits") << "http://a.example:8o/" << false;
        QTest::newRow("unclosed ip literal") << "http://[::1/x" << false;
        // Nine groups are one more than the eight an IPv6 address holds.
        QTest::newRow("bad ipv6") << "http://[1:2:3:4:5:6:7:8:9]/" << false;
        // "::" may appear only once, since with two gaps the number of zero groups in each could
        // not be told.
        QTest::newRow("two gaps in ipv6") << "http://[1::2::3]/" << false;
        QTest::newRow("ipv4 tail with leading zero") << "http://[::ffff:192.0.2.01]/" << false;
        // The first "@" ends the user part, and a raw "@" cannot occur in the host that follows.
        QTest::newRow("two at-signs") << "http://a@b@c.example/" << false;
        // Square brackets are reserved for the IP literal in the host and are not accepted in a
        // path.
        QTest::newRow("bracket in path") << "https://a.example/[x]" << false;
    }
    void deliveryAddress() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isUriWithScheme(text), valid);
    }

    // Outside input of any length is read in one pass and never breaks the check.
    void longAddresses() {
        const QString path = QString(10000, QLatin1Char('a'));
        QVERIFY(isUriWithScheme(QStringLiteral("https://a.example/") + path));
        // The only bad character comes last, so a check that stopped early would wrongly accept
        // this.
        QVERIFY(!isUriWithScheme(QStringLiteral("https://a.example/") + path + QLatin1Char(' ')));
        QVERIFY(!isUriWithScheme(QString(10000, QLatin1Char('%'))));
        // Only the first colon ends the scheme; the 5000 after it are legal path characters.
        QVERIFY(isUriWithScheme(QStringLiteral("h:") + QString(5000, QLatin1Char(':'))));
        // The same run of colons inside an IP literal must be refused, however many gaps it seems
        // to contain.
        QVERIFY(!isUriWithScheme(QStringLiteral("http://[") + QString(5000, QLatin1Char(':')) +
                                 QLatin1Char(']')));
    }
};

// Creates a main function with a core application and no GUI, so the test runs without a display.
// The .moc include after it is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestTradeRules)
#include "tst_trade_rules.moc"
