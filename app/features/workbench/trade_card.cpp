#include "features/workbench/trade_card.h"

#include "core/components/app_badge.h"
#include "core/components/busy_button.h"
#include "core/components/button_row_layout.h"
#include "core/components/clamped_label.h"
#include "core/components/flow_layout.h"
#include "core/components/icon_tile.h"
#include "core/components/icon_view.h"
#include "core/components/selectable_text.h"
#include "core/components/text_label.h"
#include "core/components/tinted_box.h"
#include "core/components/tinted_label.h"
#include "core/format/money_format.h"
#include "core/format/status_format.h"
#include "core/localization/app_strings.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/workbench/lifecycle_bar.h"
#include "features/workbench/payment_instruction_card.h"
#include "features/workbench/receipt_confirmation_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int cardPadding = 20;
const QColor successGreen(0xFF17A673);

BusyButton *actionButton(const QString &variant, const char *icon, const char *name) {
    auto *button = new BusyButton(variant, QLatin1String(icon));
    button->setObjectName(QLatin1String(name));
    button->hide();
    return button;
}

} // namespace

TradeCard::TradeCard(QWidget *parent) : AppPanel(nullptr, cardPadding, QColor(), parent) {
    setObjectName(QStringLiteral("trade-card"));
    const AppTheme &theme = AppTheme::current();
    QVBoxLayout *content = contentLayout();
    content->setSpacing(14);

    auto *header = new QHBoxLayout;
    header->setSpacing(14);
    _tile = new IconTile(QString(), QColor(), 44);
    _tile->setObjectName(QStringLiteral("trade-status-tile"));
    header->addWidget(_tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *badges = new QWidget;
    auto *badgeFlow = new FlowLayout(badges, 6, 6);
    _statusBadge = new AppBadge;
    _statusBadge->setObjectName(QStringLiteral("trade-status-badge"));
    _roleBadge = new AppBadge;
    _roleBadge->setObjectName(QStringLiteral("trade-role-badge"));
    badgeFlow->addWidget(_statusBadge);
    badgeFlow->addWidget(_roleBadge);
    texts->addWidget(badges);
    _title = new ClampedLabel(2);
    _title->setObjectName(QStringLiteral("trade-title"));
    _title->setTextStyle(TextRole::titleLarge);
    texts->addWidget(_title);
    _numbers = new TextLabel;
    _numbers->setObjectName(QStringLiteral("trade-numbers"));
    _numbers->setTextFormat(Qt::PlainText);
    _numbers->setWordWrap(true);
    theme.applyTextStyle(_numbers, TextRole::bodySmall);
    texts->addWidget(_numbers);
    header->addLayout(texts, 1);
    _amount = tintedLabel(nullptr, 18, 700, theme.color(ColorRole::text));
    _amount->setObjectName(QStringLiteral("trade-amount"));
    header->addWidget(_amount, 0, Qt::AlignTop);
    content->addLayout(header);

    _lifecycle = new LifecycleBar;
    content->addWidget(_lifecycle);

    _instruction = new PaymentInstructionCard;
    _instruction->hide();
    content->addWidget(_instruction);
    _receipt = new ReceiptConfirmationCard;
    _receipt->hide();
    content->addWidget(_receipt);

    _delivery = new TintedBox(theme.color(ColorRole::mutedText), 0.07, 0, 14);
    _delivery->setObjectName(QStringLiteral("trade-delivery"));
    auto *deliveryRow = new QHBoxLayout;
    deliveryRow->setSpacing(10);
    deliveryRow->addWidget(new IconView(QLatin1String(icons::link), theme.color(ColorRole::accent), 18), 0,
                           Qt::AlignTop);
    auto *deliveryTexts = new QVBoxLayout;
    deliveryTexts->setSpacing(4);
    _deliveryLink = new SelectableText(3);
    _deliveryLink->setObjectName(QStringLiteral("trade-delivery-link"));
    _deliveryLink->setTextFont(themeFont(14, 600));
    _deliveryLink->setTextColor(theme.color(ColorRole::accent));
    deliveryTexts->addWidget(_deliveryLink);
    _deliveryNotes = new ClampedLabel(3);
    _deliveryNotes->setObjectName(QStringLiteral("trade-delivery-notes"));
    _deliveryNotes->setTextStyle(TextRole::bodySmall);
    deliveryTexts->addWidget(_deliveryNotes);
    deliveryRow->addLayout(deliveryTexts, 1);
    _submission = new AppBadge;
    _submission->setObjectName(QStringLiteral("trade-submission"));
    deliveryRow->addWidget(_submission, 0, Qt::AlignTop);
    _delivery->contentLayout()->addLayout(deliveryRow);
    _delivery->hide();
    content->addWidget(_delivery);

    _actionRow = new QWidget;
    _actionRow->setObjectName(QStringLiteral("trade-actions"));
    auto *row = new ButtonRowLayout(_actionRow);
    _dispute = actionButton(QStringLiteral("text"), icons::gavel, "trade-dispute");
    _rework = actionButton(QStringLiteral("outlined"), icons::replay, "trade-rework");
    _accept = actionButton(QStringLiteral("filled"), icons::verified, "trade-accept");
    _deliver = actionButton(QStringLiteral("filled"), icons::upload, "trade-deliver");
    _confirm = actionButton(QStringLiteral("filled"), icons::payments, "trade-confirm-receipt");
    _confirm->setProperty("tone", QStringLiteral("success"));
    for (BusyButton *button : {_dispute, _rework, _accept, _deliver, _confirm})
        row->addWidget(button);
    _actionRow->hide();
    content->addWidget(_actionRow);

    connect(_dispute, &QPushButton::clicked, this, [this] { Q_EMIT disputeRequested(_view.trade); });
    connect(_rework, &QPushButton::clicked, this, [this] { Q_EMIT reworkRequested(_view.trade); });
    connect(_accept, &QPushButton::clicked, this, [this] { Q_EMIT acceptRequested(_view.trade); });
    connect(_deliver, &QPushButton::clicked, this, [this] { Q_EMIT deliverRequested(_view.trade); });
    connect(_confirm, &QPushButton::clicked, this, [this] { Q_EMIT confirmReceiptRequested(_view.trade); });
    connect(_instruction, &PaymentInstructionCard::viewCodeRequested, this,
            [this] { Q_EMIT paymentCodeRequested(_view.trade); });
}

qint64 TradeCard::remainingAt(const QDateTime &now) const {
    const std::optional<CheckoutPayment> &payment = _view.trade.checkoutPayment;
    return payment ? payment->receiptRemainingSeconds(now) : 0;
}

void TradeCard::sync(const AppStrings &s, const View &view, const QDateTime &now) {
    if (_synced && view == _view) {
        syncClock(now);
        return;
    }
    const bool tradeChanged = !_synced || view.trade != _view.trade || view.title != _view.title ||
                              view.memberAccountId != _view.memberAccountId ||
                              view.language != _view.language;
    _view = view;
    _synced = true;
    _followsClock = tradeFollowsClock(_view.trade, _view.memberAccountId);
    const qint64 remaining = remainingAt(now);
    if (tradeChanged) {
        syncTrade(s);
        const bool seller = _view.memberAccountId && _view.trade.sellerAccountId == *_view.memberAccountId;
        if (seller && _view.trade.checkoutPayment)
            _receipt->sync(s, {*_view.trade.checkoutPayment, _view.language}, remaining);
        setShown(_receipt, seller && _view.trade.checkoutPayment.has_value());
        _dispute->setLabel(s.t(QStringLiteral("raiseDispute")));
        _rework->setLabel(s.t(QStringLiteral("requestRework")));
        _accept->setLabel(s.t(QStringLiteral("acceptAndSettle")));
        _deliver->setLabel(s.t(QStringLiteral("submitDelivery")));
        _confirm->setLabel(s.t(QStringLiteral("confirmPaymentReceived")));
    }
    _actions = {};
    syncActions(remaining);
    applyButtonStates();
}

void TradeCard::applyButtonStates() {
    // Every action waits while any action runs; the accept, deliver and confirm buttons of this
    // trade show their spinner while their own action runs.
    const bool idle = !_view.actionRunning;
    const auto apply = [](BusyButton *button, bool enabled, bool busy) {
        if (!button->isHidden() && (button->enabledByRule() != enabled || button->isBusy() != busy))
            button->setActionState(enabled, busy);
    };
    apply(_dispute, idle, false);
    apply(_rework, idle, false);
    apply(_accept, idle, _view.acceptRunning);
    apply(_deliver, idle, _view.deliverRunning);
    apply(_confirm, idle, _view.confirmRunning);
}

void TradeCard::syncClock(const QDateTime &now) {
    if (!_followsClock)
        return;
    const qint64 remaining = remainingAt(now);
    if (!_receipt->isHidden())
        _receipt->setRemaining(remaining);
    syncActions(remaining);
}

void TradeCard::syncActions(qint64 remainingSeconds) {
    const TradeActions actions = tradeActions(_view.trade, _view.memberAccountId, remainingSeconds);
    if (actions == _actions && !_actionRow->isHidden() == actions.any())
        return;
    _actions = actions;
    setShown(_dispute, actions.dispute);
    setShown(_rework, actions.review);
    setShown(_accept, actions.review);
    setShown(_deliver, actions.deliver);
    setShown(_confirm, actions.confirmReceipt);
    setShown(_actionRow, actions.any());
    applyButtonStates();
}

void TradeCard::syncTrade(const AppStrings &s) {
    const TradeOrder &trade = _view.trade;
    const TradeAppearance appearance = tradeAppearance(trade.status);
    _tile->setIcon(appearance.icon, appearance.color);
    _statusBadge->setText(tradeStatusLabel(s, trade.status));
    _statusBadge->setColors(appearance.color, appearance.background());
    const bool buyer = _view.memberAccountId && trade.buyerAccountId == *_view.memberAccountId;
    _roleBadge->setText(s.t(buyer ? QStringLiteral("buyer") : QStringLiteral("seller")));
    _title->setText(_view.title);
    _numbers->setText(s.t(QStringLiteral("tradeNumber")) + QStringLiteral(" #") + QString::number(trade.id) +
                      QStringLiteral("  \u00B7  ") + s.t(QStringLiteral("taskNumber")) +
                      QStringLiteral(" #") + QString::number(trade.taskId));
    _amount->setText(formatMoney(trade.amountMinor, trade.currency));
    _lifecycle->sync(s, trade.status);
    setAccessibleName(_view.title);

    if (trade.paymentInstruction)
        _instruction->sync(s, {*trade.paymentInstruction, trade.claimDepositAmountMinor, _view.language});
    setShown(_instruction, trade.paymentInstruction.has_value());

    if (trade.currentDelivery) {
        _deliveryLink->setPlainTextIfChanged(trade.currentDelivery->workUrl);
        _deliveryNotes->setText(trade.currentDelivery->notes);
        setShown(_deliveryNotes, !trade.currentDelivery->notes.isEmpty());
        _submission->setText(QStringLiteral("#") + QString::number(trade.currentDelivery->submissionNo));
    }
    setShown(_delivery, trade.currentDelivery.has_value());

    // Names that tell this trade's controls apart from other cards' (tests, accessibility).
    const QString suffix = QLatin1Char('-') + QString::number(trade.id);
    if (objectName() != QStringLiteral("trade-card") + suffix) {
        setObjectName(QStringLiteral("trade-card") + suffix);
        _dispute->setObjectName(QStringLiteral("trade-dispute") + suffix);
        _rework->setObjectName(QStringLiteral("trade-rework") + suffix);
        _accept->setObjectName(QStringLiteral("trade-accept") + suffix);
        _deliver->setObjectName(QStringLiteral("trade-deliver") + suffix);
        _confirm->setObjectName(QStringLiteral("trade-confirm-receipt") + suffix);
        _instruction->viewCodeButton()->setObjectName(QStringLiteral("trade-view-code") + suffix);
    }
}

} // namespace quorvel
