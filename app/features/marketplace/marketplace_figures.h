#pragma once

#include "data/models/trade_models.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The derived values of the marketplace screen, computed from the controller's state at every
// sync. Pure functions: no state, no text lookups.

// The search text as the filter uses it: surrounding white space trimmed, lower case.
QString normalizedQuery(const QString &searchText);

// A task passes when the category is empty (all types) or equals its type exactly, and the query
// (already normalized) is empty or occurs in the lower-cased title, one space and description.
bool taskMatches(const TaskItem &task, const QString &query, const QString &category);

// The pool's tasks that pass, in pool order.
QList<TaskItem> visibleTasks(const QList<TaskItem> &pool, const QString &searchText, const QString &category);

// A trade counts as active (in progress) unless it is completed or cancelled.
bool isActiveTrade(const TradeOrder &trade);

// The four figures of the metrics grid.
struct MarketMetrics {
    qsizetype openTasks = 0;  // the whole pool, unfiltered
    qsizetype inProgress = 0; // active trades
    qsizetype completed = 0;  // completed trades, without a date limit
    qint64 frozenMinor = 0;   // 0 without a fund account
    QString frozenCurrency;   // "VND" without a fund account

    bool operator==(const MarketMetrics &) const = default;
};
MarketMetrics marketMetrics(const QList<TaskItem> &pool, const QList<TradeOrder> &allTrades,
                            const std::optional<FundAccount> &fundAccount);

// The first active trade of the list (it is ordered by id, largest first), if any.
std::optional<TradeOrder> firstActiveTrade(const QList<TradeOrder> &allTrades);

// The avatar text of a publisher: the first two characters of the decimal account number.
QString avatarDigits(qint64 accountId);

// The currency shown for the fund account: its own, or "VND" when there is none.
QString walletCurrency(const std::optional<FundAccount> &fundAccount);

} // namespace quorvel
