/*
 * Derives what the marketplace shows from the task pool, the trades and the fund account. The
 * search text is normalized once and then handed with the category to taskMatches for each task.
 * The in-progress figure and the choice of the first active trade both rest on isActiveTrade, so
 * they agree on what counts as active.
 */
#include "features/marketplace/marketplace_figures.h"

namespace quorvel {

namespace {
const QString noFundCurrency = QStringLiteral("VND");
}

QString normalizedQuery(const QString &searchText) {
    return searchText.trimmed().toLower();
}

bool taskMatches(const TaskItem &task, const QString &query, const QString &category) {
    if (!category.isEmpty() && task.type != category)
        return false;
    if (query.isEmpty())
        return true;
    // The joining space lets a query run from the title into the description: title "Red Car" with
    // description "Fast" matches "car fast".
    return (task.title + QLatin1Char(' ') + task.description).toLower().contains(query);
}

QList<TaskItem> visibleTasks(const QList<TaskItem> &pool, const QString &searchText,
                             const QString &category) {
    const QString query = normalizedQuery(searchText);
    QList<TaskItem> visible;
    for (const TaskItem &task : pool)
        if (taskMatches(task, query, category))
            visible.append(task);
    return visible;
}

bool isActiveTrade(const TradeOrder &trade) {
    // Any other status counts as active, an unknown or empty one included.
    return trade.status != QLatin1String("COMPLETED") && trade.status != QLatin1String("CANCELLED");
}

MarketMetrics marketMetrics(const QList<TaskItem> &pool, const QList<TradeOrder> &allTrades,
                            const std::optional<FundAccount> &fundAccount) {
    MarketMetrics metrics;
    metrics.openTasks = pool.size();
    for (const TradeOrder &trade : allTrades) {
        // A cancelled trade fails both tests and enters neither count.
        if (isActiveTrade(trade))
            ++metrics.inProgress;
        else if (trade.status == QLatin1String("COMPLETED"))
            ++metrics.completed;
    }
    metrics.frozenMinor = fundAccount ? fundAccount->frozenMinor : 0;
    metrics.frozenCurrency = walletCurrency(fundAccount);
    return metrics;
}

std::optional<TradeOrder> firstActiveTrade(const QList<TradeOrder> &allTrades) {
    for (const TradeOrder &trade : allTrades)
        if (isActiveTrade(trade))
            return trade;
    return std::nullopt;
}

QString avatarDigits(qint64 accountId) {
    // A shorter number is used whole: 12345 gives "12", 7 gives "7".
    return QString::number(accountId).left(2);
}

QString walletCurrency(const std::optional<FundAccount> &fundAccount) {
    return fundAccount ? fundAccount->currency : noFundCurrency;
}

} // namespace quorvel
