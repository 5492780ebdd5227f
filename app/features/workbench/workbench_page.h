#pragma once

#include "core/screen_kit/list_screen.h"
#include "data/models/trade_models.h"
#include "features/platform/lifetime.h"
#include "features/workbench/trade_card.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>

namespace quorvel {

class BusyButton;
class ChoiceChips;
class ContentSwitch;
class EmptyStatePanel;
class PlatformController;
class SectionHeading;
class SplitLayout;
class WorkbenchStats;

// Where the member follows every trade, as buyer or as seller, and takes its next step: the
// header with refresh, the three counters, the timeline panel with the role chips and the count,
// and one trade card per trade of the chosen role (newest first). It shows what the controller
// holds and reloads only through refresh (its button, pull-to-refresh) and the actions. It keeps
// only the role filter.
//
// Every second, while the screen is shown, the cards whose payment waits for the seller's
// confirmation follow the clock (countdown, waiting or overdue, the confirm button); nothing else
// is touched then. The timer goes with the screen.
class WorkbenchPage : public ListScreen {
    Q_OBJECT
public:
    static constexpr int maxContentWidth = 1500;
    static constexpr int tickMs = 1000;
    using Clock = std::function<QDateTime()>;

    explicit WorkbenchPage(PlatformController *controller, QWidget *parent = nullptr);
    ~WorkbenchPage() override;

    // The clock the countdowns read (tests fix it); the system clock by default.
    void setClock(Clock clock);

    // Screen operations.
    QCoro::Task<void> _refresh();
    QCoro::Task<void> _deliver(TradeOrder trade);
    QCoro::Task<void> _accept(TradeOrder trade);
    QCoro::Task<void> _rework(TradeOrder trade);
    QCoro::Task<void> _dispute(TradeOrder trade);
    QCoro::Task<void> _confirmPaymentReceipt(TradeOrder trade);
    QCoro::Task<void> _showPaymentCode(TradeOrder trade);
    // The title of the member's own task the trade belongs to, else "Task #<taskId>".
    QString _titleFor(const TradeOrder &trade) const;
    // Notices, shown only while the screen is mounted.
    void _showSuccess(const QString &text);
    void _showError(std::exception_ptr error);

    // Brings every part in step with the controller (runs once per event-loop turn after changes).
    void sync() override;
    // Brings the clock-dependent parts of the shown cards in step with the clock.
    void tick();

    QString roleFilter() const { return _role; }
    void setRoleFilter(const QString &role);
    BusyButton *refreshButton() const { return _refreshButton; }
    WorkbenchStats *stats() const { return _stats; }
    SectionHeading *timelineHeading() const { return _heading; }
    ChoiceChips *roleChips() const { return _chips; }
    EmptyStatePanel *emptyTrades() const { return _empty; }
    QTimer *tickTimer() const { return _tick; }
    // The trade cards that exist now (those in and near the view), in order.
    QList<TradeCard *> visibleTradeCards() const;
    // The card of a listed trade, scrolled into view (null for a trade the filter leaves out).
    TradeCard *tradeCard(qint64 tradeId);
    // The listed trades whose card follows the clock.
    int clockCardCount() const { return _clockTrades; }
    // The number of trades the filter lets through.
    int filteredTradeCount() const { return _trades ? _trades->count() : 0; }
    VirtualKeyedList<TradeCard::View, TradeCard> *tradeList() const { return _trades; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool shownFor(const TradeOrder &trade, std::optional<qint64> memberId) const;
    void syncCards();
    // Starts the ticks just after the whole seconds of a countdown that arrived at `receivedAt`.
    void alignTick(const QDateTime &receivedAt);
    // Rework and dispute: the reason dialog with its title and hint, then the action with the reason.
    using ReasonAction = std::function<QCoro::Task<TradeOrder>(PlatformController &, qint64, QString)>;
    QCoro::Task<void> _withReason(TradeOrder trade, QString titleKey, QString hintKey, ReasonAction action,
                                  QString successKey);
    // Awaits a trade action and shows its notice.
    QCoro::Task<void> _report(QCoro::Task<TradeOrder> action, QString success);

    // Ended first thing in the destructor: an operation resumed while the page goes away sees it.
    Lifetime _lifetime;
    QPointer<PlatformController> _controller;
    Clock _clock;
    QString _role = QStringLiteral("all");
    bool _paymentCodeOpen = false;

    BusyButton *_refreshButton;
    WorkbenchStats *_stats;
    SplitLayout *_timelineRow;
    SectionHeading *_heading;
    ChoiceChips *_chips;
    ContentSwitch *_listSwitch;
    EmptyStatePanel *_empty;
    VirtualKeyedList<TradeCard::View, TradeCard> *_trades;
    int _clockTrades = 0;
    QDateTime _alignedTo;
    QTimer *_tick;
};

} // namespace quorvel
