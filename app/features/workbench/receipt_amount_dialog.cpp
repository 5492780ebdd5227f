/*
 * Makes the user type the received amount and compares it with the amount due before letting the
 * flow go on. The constructor shows the due amount above the field; the continue button runs
 * proceed(), which parses the field and either closes with the amount or sets the error. The
 * comparison is made in minor units, as whole numbers, so no rounding takes part in it.
 */
#include "features/workbench/receipt_amount_dialog.h"

#include "core/components/amount_field.h"
#include "core/components/busy_button.h"
#include "core/components/form_field.h"
#include "core/components/text_label.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_theme.h"
#include "features/workbench/amount_box.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

// The payment is copied into the dialog, so proceed() checks against the same amount and currency
// that the box was built from, even if the caller's object changes while the dialog is open.
ReceiptAmountDialog::ReceiptAmountDialog(const AppStrings &s, const CheckoutPayment &payment, QWidget *parent)
    : AppDialog(dialogWidth, parent), _payment(payment),
      _mismatch(s.t(QStringLiteral("receiptAmountMismatch"))) {
    setObjectName(QStringLiteral("receipt-amount-dialog"));
    setTitle(s.t(QStringLiteral("confirmPaymentReceived")));
    const AppTheme &theme = AppTheme::current();

    auto *description = new TextLabel(s.t(QStringLiteral("verifyReceiptAmountDescription")));
    description->setObjectName(QStringLiteral("receipt-amount-description"));
    description->setWordWrap(true);
    description->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(description, TextRole::bodyMedium);
    bodyLayout()->addWidget(description);

    _due = new AmountBox(formatMoney(payment.amountMinor, payment.currency), QColor(0xFFF79009),
                         theme.color(ColorRole::text));
    _due->setObjectName(QStringLiteral("receipt-amount-due"));
    bodyLayout()->addWidget(_due);

    _field = new AmountField(payment.currency);
    _field->setObjectName(QStringLiteral("receipt-amount-input"));
    _amount = new FormField(_field);
    _amount->setLabel(s.t(QStringLiteral("confirmReceivedAmount")) + QStringLiteral(" (") + payment.currency +
                      QLatin1Char(')'));
    bodyLayout()->addWidget(_amount);

    BusyButton *cancel = addButton(QStringLiteral("outlined"));
    cancel->setObjectName(QStringLiteral("receipt-amount-cancel"));
    cancel->setLabel(s.t(QStringLiteral("cancel")));
    _continue = addButton(QStringLiteral("filled"));
    _continue->setObjectName(QStringLiteral("receipt-amount-continue"));
    _continue->setLabel(s.t(QStringLiteral("continueToSecondConfirmation")));
    setCancelButton(cancel);
    setDefaultButton(_continue);
    setInitialFocus(_field);
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(_continue, &QPushButton::clicked, this, [this] { proceed(); });
}

void ReceiptAmountDialog::proceed() {
    const std::optional<qint64> typed = parseAmountMinor(_field->text(), _payment.currency);
    // The first half guards the second: text that cannot be parsed gives an empty optional, which
    // must not be dereferenced. With 12550 minor units due, a text parsed as 12550 is accepted,
    // while 12549 and 12551 both fall through to the message.
    if (typed && *typed == _payment.amountMinor) {
        accept(*typed);
        return;
    }
    // The message stays until the dialog closes; typing again does not clear it.
    _amount->setError(_mismatch);
}

} // namespace quorvel
