#pragma once

#include "core/components/app_panel.h"
#include "data/models/trade_models.h"
#include "features/workbench/trade_actions.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QLabel;

namespace quorvel {

class AppBadge;
class AppStrings;
class BusyButton;
class ClampedLabel;
class IconTile;
class LifecycleBar;
class PaymentInstructionCard;
class ReceiptConfirmationCard;
class SelectableText;
class TintedBox;

// One trade on the workbench, in a white panel: the header (status tile, status and role badges,
// title, trade and task numbers, amount), the lifecycle bar, the payment instruction, the
// seller's receipt confirmation, the current delivery and the row of the actions the member may
// take now (dispute; rework and accept; deliver; confirm the payment received).
//
// sync() follows the trade and the controller's busy state; syncClock() follows the clock and
// changes only what depends on it (the countdown, waiting or overdue, the confirm button).
class TradeCard : public AppPanel {
    Q_OBJECT
public:
    // What the card shows apart from the clock; compared as a whole, so an unchanged sync costs
    // one comparison.
    struct View {
        TradeOrder trade;
        QString title;
        std::optional<qint64> memberAccountId;
        bool actionRunning = false; // some action runs: every action button waits
        bool acceptRunning = false; // this trade's accept / deliver / receipt confirmation runs
        bool deliverRunning = false;
        bool confirmRunning = false;
        QString language;
        bool operator==(const View &) const = default;
    };

    explicit TradeCard(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const View &view, const QDateTime &now);
    void syncClock(const QDateTime &now);

    qint64 tradeId() const { return _view.trade.id; }
    const TradeOrder &trade() const { return _view.trade; }
    TradeActions actions() const { return _actions; }
    // Whether the card changes with the clock (see tradeFollowsClock).
    bool followsClock() const { return _followsClock; }

    IconTile *statusTile() const { return _tile; }
    AppBadge *statusBadge() const { return _statusBadge; }
    AppBadge *roleBadge() const { return _roleBadge; }
    ClampedLabel *titleLabel() const { return _title; }
    QLabel *numbersLabel() const { return _numbers; }
    QLabel *amountLabel() const { return _amount; }
    LifecycleBar *lifecycle() const { return _lifecycle; }
    PaymentInstructionCard *paymentInstruction() const { return _instruction; }
    ReceiptConfirmationCard *receiptConfirmation() const { return _receipt; }
    TintedBox *deliveryBox() const { return _delivery; }
    SelectableText *deliveryLink() const { return _deliveryLink; }
    ClampedLabel *deliveryNotes() const { return _deliveryNotes; }
    AppBadge *submissionBadge() const { return _submission; }
    QWidget *actionRow() const { return _actionRow; }
    BusyButton *disputeButton() const { return _dispute; }
    BusyButton *reworkButton() const { return _rework; }
    BusyButton *acceptButton() const { return _accept; }
    BusyButton *deliverButton() const { return _deliver; }
    BusyButton *confirmReceiptButton() const { return _confirm; }

Q_SIGNALS:
    void disputeRequested(const TradeOrder &trade);
    void reworkRequested(const TradeOrder &trade);
    void acceptRequested(const TradeOrder &trade);
    void deliverRequested(const TradeOrder &trade);
    void confirmReceiptRequested(const TradeOrder &trade);
    void paymentCodeRequested(const TradeOrder &trade);

private:
    void syncTrade(const AppStrings &strings);
    void syncActions(qint64 remainingSeconds);
    // Gives the shown action buttons their enabled and busy states (hidden ones get theirs when
    // they are shown: a state change costs a repolish of the button and its parts).
    void applyButtonStates();
    qint64 remainingAt(const QDateTime &now) const;

    View _view;
    bool _synced = false;
    bool _followsClock = false;
    TradeActions _actions;
    IconTile *_tile;
    AppBadge *_statusBadge;
    AppBadge *_roleBadge;
    ClampedLabel *_title;
    QLabel *_numbers;
    QLabel *_amount;
    LifecycleBar *_lifecycle;
    PaymentInstructionCard *_instruction;
    ReceiptConfirmationCard *_receipt;
    TintedBox *_delivery;
    SelectableText *_deliveryLink;
    ClampedLabel *_deliveryNotes;
    AppBadge *_submission;
    QWidget *_actionRow;
    BusyButton *_dispute;
    BusyButton *_rework;
    BusyButton *_accept;
    BusyButton *_deliver;
    BusyButton *_confirm;
};

} // namespace quorvel
