#pragma once

#include "core/components/app_panel.h"
#include "data/models/trade_models.h"

class QLabel;
class QProgressBar;

namespace quorvel {

class AppBadge;
class AppStrings;

// The member's newest active trade in the side column: the heading "active delivery" with the
// trade's status badge (beside the title, or under it when the column is too narrow for both), the
// task and trade numbers, a progress bar at the trade's progress value and the trade's amount.
class ActiveTradeCard : public AppPanel {
    Q_OBJECT
public:
    explicit ActiveTradeCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const TradeOrder &trade);
    QLabel *title() const { return _title; }
    AppBadge *statusBadge() const { return _status; }
    QLabel *taskLine() const { return _task; }
    QLabel *tradeLine() const { return _trade; }
    QProgressBar *progress() const { return _progress; }
    QLabel *amount() const { return _amount; }

private:
    QLabel *_title;
    AppBadge *_status;
    QLabel *_task;
    QLabel *_trade;
    QProgressBar *_progress;
    QLabel *_amount;
};

} // namespace quorvel
