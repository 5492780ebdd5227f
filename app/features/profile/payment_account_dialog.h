#pragma once

#include "core/components/app_dialog.h"
#include "data/models/member_models.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace quorvel {

class AppStrings;
class BusyButton;
class CurrencyBox;
class FormField;

// What the account dialog returns: every text trimmed, the channel upper-cased, no bank when the
// bank field was left blank.
struct PaymentAccountInput {
    QString channel;
    QString currency;
    QString holder;
    QString number;
    std::optional<QString> bank;

    bool operator==(const PaymentAccountInput &) const = default;
};

// The payment-collection account, 500 wide: channel (required, "BANK_TRANSFER" to start with),
// currency, holder (required), account number (at least 4 characters after trimming) and bank or
// provider (optional), started from the member's stored account when there is one. The form is
// judged when Save is pressed; errors stand under their fields and keep the dialog open. This is
// the one place the whole account number is shown: the member opened it to edit it.
class PaymentAccountDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 500;
    static constexpr int minimumNumberLength = 4;

    PaymentAccountDialog(const AppStrings &strings, const std::optional<PaymentCollectionMethod> &existing,
                         QWidget *parent = nullptr);

    // Judges the form and, when it is valid, closes with the PaymentAccountInput.
    void save();

    QLineEdit *channelField() const { return _channel; }
    CurrencyBox *currencyBox() const { return _currency; }
    QLineEdit *holderField() const { return _holder; }
    QLineEdit *numberField() const { return _number; }
    QLineEdit *bankField() const { return _bank; }
    FormField *channel() const { return _channelField; }
    FormField *holder() const { return _holderField; }
    FormField *number() const { return _numberField; }
    BusyButton *saveButton() const { return _save; }

private:
    QLineEdit *_channel;
    CurrencyBox *_currency;
    QLineEdit *_holder;
    QLineEdit *_number;
    QLineEdit *_bank;
    FormField *_channelField;
    FormField *_holderField;
    FormField *_numberField;
    BusyButton *_save;
    QString _requiredText;
    QString _numberText;
};

} // namespace quorvel
