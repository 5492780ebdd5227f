/*
 * Tallies trades by status in a single pass and writes the totals into a row of tiles, which keep
 * the numbers of the last sync until the next one.
 */
#include "features/workbench/workbench_stats.h"

#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"

namespace quorvel {

WorkbenchCounts workbenchCounts(const QList<TradeOrder> &trades) {
    WorkbenchCounts counts;
    for (const TradeOrder &trade : trades) {
        // A status matched by no branch is left out, so the counters can add up to less than the
        // list: CLAIMED, REWORK_REQUIRED, DELIVERED and an unlisted status give 2, 1 and 0.
        if (trade.status == QLatin1String("CLAIMED") || trade.status == QLatin1String("REWORK_REQUIRED"))
            ++counts.ongoing;
        else if (trade.status == QLatin1String("DELIVERED"))
            ++counts.awaitingReview;
        else if (trade.status == QLatin1String("COMPLETED"))
            ++counts.completed;
    }
    return counts;
}

// The order of the tiles here fixes the indexes that sync writes to. The three-column step starts
// at 651, since a width of exactly 650 still gets one column.
WorkbenchStats::WorkbenchStats(QWidget *parent)
    : StatTiles({{QStringLiteral("stat-ongoing"), QLatin1String(icons::work), QColor(0xFF5B5CE2)},
                 {QStringLiteral("stat-awaiting-review"), QLatin1String(icons::review), QColor(0xFFF79009)},
                 {QStringLiteral("stat-delivered"), QLatin1String(icons::taskAlt), QColor(0xFF17A673)}},
                {{oneRowAbove + 1, 3}}, 1, parent) {
    setObjectName(QStringLiteral("workbench-stats"));
}

void WorkbenchStats::sync(const AppStrings &s, const WorkbenchCounts &counts) {
    setTile(0, s.t(QStringLiteral("ongoing")), QString::number(counts.ongoing));
    setTile(1, s.t(QStringLiteral("awaitingReview")), QString::number(counts.awaitingReview));
    setTile(2, s.t(QStringLiteral("delivered")), QString::number(counts.completed));
}

} // namespace quorvel
