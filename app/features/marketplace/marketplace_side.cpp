/*
 * Stacks three cards that are built once and filled from the values given to each sync. The
 * active-trade card is shown only while firstActiveTrade finds a trade; the wallet and account
 * cards are updated every time, even when their data is absent.
 */
#include "features/marketplace/marketplace_side.h"

#include "core/screen_kit/shown.h"
#include "features/marketplace/account_card.h"
#include "features/marketplace/active_trade_card.h"
#include "features/marketplace/marketplace_figures.h"
#include "features/marketplace/wallet_card.h"

#include <QVBoxLayout>

namespace quorvel {

MarketplaceSide::MarketplaceSide(bool offerTestFunds, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("marketplace-side"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _active = new ActiveTradeCard;
    // Hidden until a sync brings a trade, so no blank card shows first.
    _active->hide();
    _wallet = new WalletCard(offerTestFunds);
    _account = new AccountCard;
    column->addWidget(_active);
    column->addWidget(_wallet);
    column->addWidget(_account);
    column->addStretch(1);
}

void MarketplaceSide::sync(const AppStrings &s, const QList<TradeOrder> &allTrades,
                           const std::optional<FundAccount> &fundAccount,
                           const std::optional<AccountInfo> &account,
                           const std::optional<QString> &busyAction) {
    const std::optional<TradeOrder> active = firstActiveTrade(allTrades);
    if (active)
        _active->sync(s, *active);
    // Comes after the card is filled, so it does not appear with an earlier trade's content.
    // Without an active trade the old content stays, but hidden.
    setShown(_active, active.has_value());
    _wallet->sync(s, fundAccount, busyAction);
    _account->sync(s, account);
}

} // namespace quorvel
