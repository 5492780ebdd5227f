#pragma once

#include "data/models/member_models.h"
#include "data/models/trade_models.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace quorvel {

class AccountCard;
class ActiveTradeCard;
class AppStrings;
class WalletCard;

// The marketplace's side column, 12 apart: the newest active trade (only when there is one), the
// wallet and the account. Shows what the screen's sync hands it; holds nothing of its own.
class MarketplaceSide : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 310;

    explicit MarketplaceSide(bool offerTestFunds, QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const QList<TradeOrder> &allTrades,
              const std::optional<FundAccount> &fundAccount, const std::optional<AccountInfo> &account,
              const std::optional<QString> &busyAction);
    ActiveTradeCard *activeTrade() const { return _active; }
    WalletCard *wallet() const { return _wallet; }
    AccountCard *account() const { return _account; }

private:
    ActiveTradeCard *_active;
    WalletCard *_wallet;
    AccountCard *_account;
};

} // namespace quorvel
