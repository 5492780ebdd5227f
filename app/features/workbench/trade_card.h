#pragma once

#include "core/components/painted_text.h"
#include "core/components/wrapped_text_layout.h"
#include "data/models/trade_models.h"
#include "features/workbench/lifecycle_bar.h"
#include "features/workbench/payment_instruction_card.h"
#include "features/workbench/receipt_confirmation_card.h"
#include "features/workbench/trade_actions.h"
#include "features/workbench/trade_card_text.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>

namespace quorvel {

class AppStrings;
class BusyButton;
class SelectableText;

// One trade on the workbench, in a white panel: the header (status tile, status and role badges,
// title, trade and task numbers, amount), the lifecycle bar, the payment instruction, the
// seller's receipt confirmation, the current delivery and the row of the actions the member may
// take now (dispute; rework and accept; deliver; confirm the payment received).
//
// The card draws its texts, badges, icons and boxes itself; only what a member can press, focus
// or select is a widget (the action buttons, the view-code button, the account number and the
// delivered link), made the first time the trade needs it. It lays its parts out once per trade
// and width; the drawn texts are reported to layout checks as painted texts, and tests read them
// through the accessors below.
//
// sync() follows the trade and the controller's busy state; syncClock() follows the clock and
// changes only what depends on it (the countdown, waiting or overdue, the confirm button).
class TradeCard : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    static constexpr int tileSize = 44;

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
    ~TradeCard() override;

    void sync(const AppStrings &strings, const View &view, const QDateTime &now);
    void syncClock(const QDateTime &now);

    qint64 tradeId() const { return _view.trade.id; }
    const TradeOrder &trade() const { return _view.trade; }
    TradeActions actions() const { return _actions; }
    // Whether the card changes with the clock (see tradeFollowsClock).
    bool followsClock() const { return _followsClock; }

    // What the card draws, and where at its current width.
    QString tileIcon() const { return _tileIcon; }
    QColor tileColor() const { return _tileColor; }
    QString statusBadgeText() const { return _statusText; }
    QString roleBadgeText() const { return _roleText; }
    QString titleText() const { return _title.text(); }
    QStringList titleLines() const;
    QString numbersText() const { return _numbers.text(); }
    QString amountText() const { return _amount.text; }
    const LifecycleBar &lifecycle() const { return _lifecycle; }
    bool showsPaymentInstruction() const { return _view.trade.paymentInstruction.has_value(); }
    const PaymentInstructionCard &paymentInstruction() const { return _instruction; }
    bool showsReceiptConfirmation() const;
    const ReceiptConfirmationCard &receiptConfirmation() const { return _receipt; }
    bool showsDelivery() const { return _view.trade.currentDelivery.has_value(); }
    bool showsDeliveryNotes() const { return showsDelivery() && !_notes.text().isEmpty(); }
    QString deliveryNotesText() const { return _notes.text(); }
    QRect deliveryNotesRect() const { return layout().notes; }
    QString submissionBadgeText() const { return _submissionText; }
    QRect titleRect() const { return layout().title; }
    QRect paymentHolderRect() const { return layout().instruction.holder; }
    QRect countdownRect() const { return layout().receipt.countdown; }
    // Whether the row of action buttons shows.
    bool showsActionRow() const { return _actions.any(); }

    // The widgets, once the trade needed them (null before).
    SelectableText *deliveryLink() const { return _deliveryLink; }
    SelectableText *accountNumber() const { return _accountNumber; }
    BusyButton *viewCodeButton() const { return _viewCode; }
    BusyButton *disputeButton() const { return _buttons[dispute]; }
    BusyButton *reworkButton() const { return _buttons[rework]; }
    BusyButton *acceptButton() const { return _buttons[accept]; }
    BusyButton *deliverButton() const { return _buttons[deliver]; }
    BusyButton *confirmReceiptButton() const { return _buttons[confirm]; }

    QList<PaintedText> paintedTexts() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void disputeRequested(const TradeOrder &trade);
    void reworkRequested(const TradeOrder &trade);
    void acceptRequested(const TradeOrder &trade);
    void deliverRequested(const TradeOrder &trade);
    void confirmReceiptRequested(const TradeOrder &trade);
    void paymentCodeRequested(const TradeOrder &trade);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    enum Button { dispute, rework, accept, deliver, confirm, buttonCount };

    // Where each part goes at one width; empty rectangles for parts not shown.
    struct Layout {
        int width = -1;
        int height = 0;
        QRect tile;
        QRect status;
        QRect role;
        QRect title;
        QRect numbers;
        QRect amount;
        QRect lifecycle;
        PaymentInstructionCard::Layout instruction;
        ReceiptConfirmationCard::Layout receipt;
        QRect delivery;
        QRect deliveryIcon;
        QRect link;
        QRect notes;
        QRect submission;
        QRect buttons[buttonCount];
    };

private:
    // What the card shows apart from its texts and where its parts go.
    struct Look {
        QString tileIcon;
        QColor tileColor;
        QColor statusColor;
        QColor statusBackground;
        int reachedSteps = 0;
        bool instruction = false;
        bool receipt = false;
        QColor receiptColor;
        bool delivery = false;
        bool operator==(const Look &) const = default;
    };
    Look look() const;
    const Layout &layoutFor(int width) const;
    const Layout &layout() const { return layoutFor(width()); }
    int actionRowAt(Layout &layout, int top, int left, int width) const;
    // What was painted before a change: the layout at the card's width and its texts.
    struct Painted {
        bool known = false;
        Layout layout;
        QList<PaintedText> texts;
    };
    Painted painted() const;
    // Forgets the layouts, places the widgets anew and repaints what changed since `before`
    // (everything when it is not known).
    void relayout(const Painted &before);
    void relayout();
    void placeWidgets();

    void syncTrade(const AppStrings &strings);
    // `force`: apply the buttons even when the actions did not change (a new trade).
    void syncActions(qint64 remainingSeconds, bool force = false);
    // Gives the shown action buttons their enabled and busy states (hidden ones get theirs when
    // they are shown: a state change costs a repolish of the button and its parts).
    void applyButtonStates();
    qint64 remainingAt(const QDateTime &now) const;
    BusyButton *button(Button which);
    void setButtonShown(Button which, bool shown);
    // Keeps Tab in reading order through the widgets made so far.
    void orderFocusChain();

    View _view;
    bool _synced = false;
    bool _followsClock = false;
    TradeActions _actions;

    QString _tileIcon;
    QColor _tileColor;
    QFont _badgeFont;
    QString _statusText;
    QColor _statusColor;
    QColor _statusBackground;
    QString _roleText;
    ClampedText _title;
    WrappedTextLayout _numbers;
    QColor _numbersColor;
    LineText _amount;
    LifecycleBar _lifecycle;
    PaymentInstructionCard _instruction;
    ReceiptConfirmationCard _receipt;
    ClampedText _notes;
    QString _submissionText;
    QString _buttonLabels[buttonCount];

    SelectableText *_deliveryLink = nullptr;
    SelectableText *_accountNumber = nullptr;
    BusyButton *_viewCode = nullptr;
    BusyButton *_buttons[buttonCount] = {};

    // Layouts ask for a few widths in turn (hint, actual): each keeps its own.
    static constexpr int cachedWidths = 2;
    mutable Layout _layouts[cachedWidths];
    Look _painted; // the look last painted in full
    mutable int _nextSlot = 0;
};

} // namespace quorvel
