#pragma once

#include "core/components/app_dialog.h"
#include "data/models/trade_models.h"

#include <QStringList>

#include <optional>

class QComboBox;

namespace quorvel {

class AmountField;
class AppStrings;
class BusyButton;
class CheckRow;
class FormField;
class SwitchRow;

// The automatic-claim settings the dialog returns.
struct AutoClaimInput {
    bool enabled = false;
    QStringList taskTypes; // in the order they were ticked
    QString currency;
    qint64 minAmountMinor = 0;
    qint64 maxAmountMinor = 0;
    qint64 maxConcurrentOrders = 1;
    bool operator==(const AutoClaimInput &) const = default;
};

// The automatic-claim settings, 540 wide, started from the controller's settings every time (or
// the defaults without settings: off, AI video, VND, 1 to 100000, one order at a time). At least
// one task type stays ticked. The amounts are judged only on save, in the currency selected then
// (zero allowed); a maximum below the minimum keeps the dialog open with a plain notice. Not closed
// by tapping outside. A stored currency or order count outside the offered ones is shown and kept
// unless the member picks another.
class AutoClaimDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 540;

    AutoClaimDialog(const AppStrings &strings, const std::optional<AutoClaimSettings> &settings,
                    QWidget *parent = nullptr);

    // The dialog's state as it stands.
    bool enabled() const { return _enabled; }
    QStringList taskTypes() const { return _types; }
    QString currency() const { return _currency; }
    qint64 maxConcurrent() const { return _maxConcurrent; }

    SwitchRow *enabledRow() const { return _enabledRow; }
    CheckRow *typeRow(const QString &code) const;
    QComboBox *currencySelector() const { return _currencyBox; }
    QComboBox *concurrencySelector() const { return _concurrencyBox; }
    AmountField *minimumField() const { return _minField; }
    AmountField *maximumField() const { return _maxField; }
    FormField *minimum() const { return _min; }
    FormField *maximum() const { return _max; }
    BusyButton *saveButton() const { return _save; }

    // Validates and, when valid, closes with the AutoClaimInput.
    void save();

private:
    void toggleType(const QString &code, bool ticked);

    bool _enabled;
    QStringList _types;
    QString _currency;
    qint64 _maxConcurrent;
    SwitchRow *_enabledRow;
    QList<CheckRow *> _typeRows;
    QComboBox *_currencyBox;
    QComboBox *_concurrencyBox;
    FormField *_min;
    FormField *_max;
    AmountField *_minField;
    AmountField *_maxField;
    BusyButton *_save;
    QString _invalidAmountText;
    QString _rangeText;
};

} // namespace quorvel
