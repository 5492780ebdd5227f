#pragma once

#include "core/components/stat_tiles.h"
#include "data/models/trade_models.h"

namespace quorvel {

class AppStrings;

// The three counters of the workbench over all of the member's trades (the role filter does not
// apply): ongoing ("CLAIMED" or "REWORK_REQUIRED"), awaiting review ("DELIVERED") and the third,
// labelled "delivered", which counts "COMPLETED". Three per row above 650 wide, else one.
struct WorkbenchCounts {
    int ongoing = 0;
    int awaitingReview = 0;
    int completed = 0;
    bool operator==(const WorkbenchCounts &) const = default;
};
WorkbenchCounts workbenchCounts(const QList<TradeOrder> &trades);

class WorkbenchStats : public StatTiles {
    Q_OBJECT
public:
    // Three tiles per row when the width is greater than this.
    static constexpr int oneRowAbove = 650;

    explicit WorkbenchStats(QWidget *parent = nullptr);
    void sync(const AppStrings &strings, const WorkbenchCounts &counts);
};

} // namespace quorvel
