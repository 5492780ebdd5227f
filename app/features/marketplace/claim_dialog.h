#pragma once

#include "core/components/app_dialog.h"
#include "data/models/trade_models.h"

class QLabel;

namespace quorvel {

class AppStrings;
class BusyButton;

// The claim confirmation, 460 wide: the deposit notice, the task budget, the claim deposit with
// its rate (in amber) and the available balance, the direct-payment notice, and the red warnings
// for an insufficient balance and for a task outside what may be claimed by hand. Confirm is
// enabled exactly when the balance suffices (the restriction alone does not disable it: the
// service decides). Tapping outside closes it with no result; the result is true for confirm and
// false for cancel.
class ClaimDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 460;

    ClaimDialog(const AppStrings &strings, const ClaimRequirement &requirement, QWidget *parent = nullptr);

    // The deposit label: "claimDeposit (10.0%)".
    static QString depositLabel(const AppStrings &strings, qint64 depositBps);

    QLabel *insufficientWarning() const { return _insufficient; }
    QLabel *restrictionWarning() const { return _restricted; }
    BusyButton *confirmButton() const { return _confirm; }
    // The value of amount row 0 (budget), 1 (deposit) or 2 (balance), and its label.
    QString rowLabel(int row) const;
    QString rowValue(int row) const;
    QLabel *rowValueLabel(int row) const { return _values.at(row); }

private:
    QList<QLabel *> _labels;
    QList<QLabel *> _values;
    QLabel *_insufficient;
    QLabel *_restricted;
    BusyButton *_confirm;
};

} // namespace quorvel
