#pragma once

#include "core/components/app_panel.h"
#include "data/models/trade_models.h"

#include <optional>

class QLabel;

namespace quorvel {

class AppStrings;
class BusyButton;

// The member's fund account on a dark panel: the wallet label, the available balance in large
// white figures and a row with the frozen balance; both 0 in VND without a fund account. In
// development builds it also offers the test-funds credit (a button that reports through the
// screen's notices).
class WalletCard : public AppPanel {
    Q_OBJECT
public:
    explicit WalletCard(bool offerTestFunds, QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<FundAccount> &fundAccount,
              const std::optional<QString> &busyAction);
    QLabel *availableValue() const { return _available; }
    QLabel *frozenValue() const { return _frozen; }
    // Null unless the build offers test funds.
    BusyButton *testFundsButton() const { return _testFunds; }

Q_SIGNALS:
    void testFundsRequested();

private:
    QLabel *_title;
    QLabel *_availableLabel;
    QLabel *_available;
    QLabel *_frozenLabel;
    QLabel *_frozen;
    BusyButton *_testFunds = nullptr;
};

} // namespace quorvel
