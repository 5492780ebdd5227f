#pragma once

#include "core/components/app_dialog.h"
#include "data/models/trade_models.h"

namespace quorvel {

class AmountBox;
class AmountField;
class AppStrings;
class BusyButton;
class FormField;

// The first step of confirming a payment received, 480 wide, not closed by tapping outside: the
// amount due in an amber box and a field (focused at once) for the amount actually received.
// Continuing (the button or Enter in the field) reads the text in the payment's currency; only an
// exact match closes the dialog with the amount (qint64). Anything else, an unreadable text too,
// shows the mismatch message, which stays until the dialog closes.
class ReceiptAmountDialog : public AppDialog {
    Q_OBJECT
public:
    static constexpr int dialogWidth = 480;

    ReceiptAmountDialog(const AppStrings &strings, const CheckoutPayment &payment, QWidget *parent = nullptr);

    AmountField *amountField() const { return _field; }
    FormField *amount() const { return _amount; }
    AmountBox *dueBox() const { return _due; }
    BusyButton *continueButton() const { return _continue; }

    // Checks the typed amount; closes with it when it matches the amount due exactly.
    void proceed();

private:
    CheckoutPayment _payment;
    QString _mismatch;
    AmountBox *_due;
    AmountField *_field;
    FormField *_amount;
    BusyButton *_continue;
};

} // namespace quorvel
