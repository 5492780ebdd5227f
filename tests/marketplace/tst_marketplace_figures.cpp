// The marketplace's derived values: the task filter, the four figures, the active trade, the
// avatar digits and the deposit rate.

#include "core/format/money_format.h"
#include "core/format/rate_format.h"
#include "features/marketplace/marketplace_figures.h"

#include <QTest>

#include <limits>

using namespace quorvel;

namespace {

// Builds a task from the three texts the filter is tested on; the other fields except the id keep
// the defaults of TaskItem.
TaskItem task(const QString &title, const QString &description,
              const QString &type = QStringLiteral("AI_VIDEO")) {
    TaskItem item;
    // The id comes from the joined texts, so equal texts give equal ids. The checks below compare
    // titles and counts, not this id.
    item.id = qHash(title + description + type);
    item.title = title;
    item.description = description;
    item.type = type;
    return item;
}

// Sets only the id and the status, the two fields the figures and the active trade are checked by
// here.
TradeOrder trade(qint64 id, const QString &status) {
    TradeOrder order;
    order.id = id;
    order.status = status;
    return order;
}

} // namespace

class TestMarketplaceFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives one search, one category and one task, and says whether the task stays in the
    // list. The rows vary one condition at a time before the last two combine them.
    void filter_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty search") << ""
                                      << ""
                                      << "Coffee"
                                      << ""
                                      << "AI_VIDEO" << true;
        // Trimming leaves nothing of a search made of spaces and a tab, so it has to count as no
        // search and not as a text to be found.
        QTest::newRow("spaces only") << "  \t "
                                     << ""
                                     << "Coffee"
                                     << ""
                                     << "AI_VIDEO" << true;
        QTest::newRow("surrounding spaces trimmed") << "  cof "
                                                    << ""
                                                    << "Coffee"
                                                    << ""
                                                    << "AI_VIDEO" << true;
        // Only the ends are trimmed: "co ffee" keeps its space and so is not found in "Coffee".
        QTest::newRow("inner space kept") << "co ffee"
                                          << ""
                                          << "Coffee"
                                          << ""
                                          << "AI_VIDEO" << false;
        QTest::newRow("case") << "COFFEE"
                              << ""
                              << "coffee"
                              << ""
                              << "AI_VIDEO" << true;
        // Folding only the letters A to Z would leave "ÉTÉ" and "été" different, so this row fails
        // if the comparison stops being Unicode-aware.
        QTest::newRow("non-Latin case") << "ÉTÉ"
                                        << ""
                                        << "Campagne été"
                                        << ""
                                        << "AI_VIDEO" << true;
        // The search runs over title and description as one text: "Coffee launch" and "video 30s"
        // become "Coffee launch video 30s", where "launch video" spans the seam.
        QTest::newRow("joined by one space") << "launch video"
                                             << ""
                                             << "Coffee launch"
                                             << "video 30s"
                                             << "AI_VIDEO" << true;
        // Guards the separator: joined without it, the text would hold "launchvideo" and the task
        // would wrongly show.
        QTest::newRow("no join without the space") << "launchvideo"
                                                   << ""
                                                   << "Coffee launch"
                                                   << "video"
                                                   << "AI_VIDEO" << false;
        QTest::newRow("description") << "抖音"
                                     << ""
                                     << "Coffee"
                                     << "抖音投放"
                                     << "AI_VIDEO" << true;
        QTest::newRow("category equal") << ""
                                        << "COMBINED"
                                        << "x"
                                        << ""
                                        << "COMBINED" << true;
        QTest::newRow("category differs") << ""
                                          << "COMBINED"
                                          << "x"
                                          << ""
                                          << "AI_VIDEO" << false;
        // Unlike the search, the category is a code and is compared letter for letter, so
        // "combined" does not select "COMBINED".
        QTest::newRow("category is exact") << ""
                                           << "combined"
                                           << "x"
                                           << ""
                                           << "COMBINED" << false;
        QTest::newRow("both pass") << "x"
                                   << "COMBINED"
                                   << "x"
                                   << ""
                                   << "COMBINED" << true;
        // The category matches but the search does not. Both conditions must hold, so the task is
        // left out.
        QTest::newRow("search fails") << "y"
                                      << "COMBINED"
                                      << "x"
                                      << ""
                                      << "COMBINED" << false;
    }

    void filter() {
        QFETCH(QString, search);
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, type);
        QFETCH(bool, shown);
        const TaskItem item = task(title, description, type);
        // taskMatches expects a query that has already gone through normalizedQuery, while
        // visibleTasks takes the search as typed. Each row goes through both ways, so they cannot
        // drift apart.
        QCOMPARE(taskMatches(item, normalizedQuery(search), category), shown);
        QCOMPARE(visibleTasks({item}, search, category).size(), shown ? 1 : 0);
    }

    // The pool keeps its order; the filter never reorders.
    void visibleKeepsOrder() {
        // The capital "B" finds b1 and b2 and drops the task between them, so the result shows
        // both the selection and the order of what remains.
        const QList<TaskItem> pool{task("b1", ""), task("a", ""), task("b2", "")};
        const QList<TaskItem> shown = visibleTasks(pool, QStringLiteral("B"), QString());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].title, QStringLiteral("b1"));
        QCOMPARE(shown[1].title, QStringLiteral("b2"));
    }

    void metrics_data() {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<int>("inProgress");
        QTest::addColumn<int>("completed");
        QTest::newRow("none") << QStringList{} << 0 << 0;
        // Five count as in progress: CLAIMED, DELIVERED, REWORK_REQUIRED, DISPUTED and the unknown
        // SOMETHING_NEW. COMPLETED is the one completed, and CANCELLED counts in neither figure.
        QTest::newRow("every status") << QStringList{"CLAIMED",   "DELIVERED", "REWORK_REQUIRED", "DISPUTED",
                                                     "COMPLETED", "CANCELLED", "SOMETHING_NEW"}
                                      << 5 << 1;
        QTest::newRow("only finished") << QStringList{"COMPLETED", "COMPLETED", "CANCELLED"} << 0 << 2;
    }

    // In progress: neither completed nor cancelled (unknown codes too); completed has no date limit.
    void metrics() {
        QFETCH(QStringList, statuses);
        QFETCH(int, inProgress);
        QFETCH(int, completed);
        QList<TradeOrder> trades;
        for (const QString &status : statuses)
            trades.append(trade(trades.size() + 1, status));
        // Without a fund account the frozen amount falls back to 0 in VND, so the figure still has
        // a currency to be shown in.
        const MarketMetrics figures = marketMetrics({task("a", ""), task("b", "")}, trades, std::nullopt);
        QCOMPARE(figures.openTasks, 2);
        QCOMPARE(figures.inProgress, inProgress);
        QCOMPARE(figures.completed, completed);
        QCOMPARE(figures.frozenMinor, 0);
        QCOMPARE(figures.frozenCurrency, QStringLiteral("VND"));

        FundAccount fund;
        fund.currency = QStringLiteral("CNY");
        // The largest qint64, 9223372036854775807 minor units, has to keep its last digits as CNY
        // 92,233,720,368,547,758.07. A double holds whole numbers exactly only up to 2^53, so a
        // detour through floating point would show here.
        fund.frozenMinor = std::numeric_limits<qint64>::max();
        const MarketMetrics withFund = marketMetrics({}, trades, fund);
        QCOMPARE(formatMoney(withFund.frozenMinor, withFund.frozenCurrency),
                 QStringLiteral("CNY 92,233,720,368,547,758.07"));
    }

    void activeTrade() {
        QCOMPARE(firstActiveTrade({}), std::nullopt);
        QCOMPARE(firstActiveTrade({trade(9, "COMPLETED"), trade(8, "CANCELLED")}), std::nullopt);
        // The first unfinished trade in list order wins: 9 is completed and skipped, 8 is disputed
        // and taken, and 7 is not reached although it is active too.
        const auto first =
            firstActiveTrade({trade(9, "COMPLETED"), trade(8, "DISPUTED"), trade(7, "CLAIMED")});
        QVERIFY(first);
        QCOMPARE(first->id, 8);
    }

    // The expected text is the first two characters of the number in decimal: 987654 gives "98". A
    // minus sign counts as a character, so -5 gives "-5".
    void avatar_data() {
        QTest::addColumn<qint64>("account");
        QTest::addColumn<QString>("digits");
        QTest::newRow("one digit") << qint64(7) << "7";
        QTest::newRow("two") << qint64(42) << "42";
        QTest::newRow("long") << qint64(987654) << "98";
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("negative") << qint64(-5) << "-5";
    }

    void avatar() {
        QFETCH(qint64, account);
        QFETCH(QString, digits);
        QCOMPARE(avatarDigits(account), digits);
    }

    // A hundred basis points are one percent. At least one decimal is shown and a second only when
    // it is not zero: 250 gives "2.5", 1234 gives "12.34", 1000 gives "10.0".
    void rate_data() {
        QTest::addColumn<qint64>("bps");
        QTest::addColumn<QString>("text");
        QTest::newRow("1000") << qint64(1000) << "10.0";
        QTest::newRow("250") << qint64(250) << "2.5";
        QTest::newRow("1234") << qint64(1234) << "12.34";
        QTest::newRow("5") << qint64(5) << "0.05";
        QTest::newRow("0") << qint64(0) << "0.0";
        QTest::newRow("10000") << qint64(10000) << "100.0";
        QTest::newRow("-250") << qint64(-250) << "-2.5";
        // The whole part of -5 / 100 is 0 and carries no sign, so the minus has to be added
        // separately to give "-0.05".
        QTest::newRow("-5") << qint64(-5) << "-0.05";
        QTest::newRow("max") << std::numeric_limits<qint64>::max() << "92233720368547758.07";
        // The smallest qint64 has no positive counterpart in that type, so a formatter that simply
        // negates its input would overflow on this row.
        QTest::newRow("min") << std::numeric_limits<qint64>::min() << "-92233720368547758.08";
    }

    void rate() {
        QFETCH(qint64, bps);
        QFETCH(QString, text);
        QCOMPARE(formatBasisPointsAsPercent(bps), text);
    }
};

// The class with Q_OBJECT is declared in this source file, so the generated .moc file has to be
// included at its end.
QTEST_MAIN(TestMarketplaceFigures)
#include "tst_marketplace_figures.moc"
