#pragma once

#include "core/components/app_panel.h"
#include "data/models/trade_models.h"

#include <optional>

class QLabel;

namespace quorvel {

class AppStrings;
class PanelHeading;

// The funds account: the available balance in large type with its label, and a grey line with the
// frozen balance; 0 in "VND" for both without an account.
class WalletPanel : public AppPanel {
    Q_OBJECT
public:
    explicit WalletPanel(QWidget *parent = nullptr);

    void sync(const AppStrings &strings, const std::optional<FundAccount> &account);

    QLabel *availableValue() const { return _available; }
    QLabel *availableLabel() const { return _availableLabel; }
    QLabel *frozenLabel() const { return _frozen; }

private:
    PanelHeading *_heading;
    QLabel *_available;
    QLabel *_availableLabel;
    QLabel *_frozen;
};

} // namespace quorvel
