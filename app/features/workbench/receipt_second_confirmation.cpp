#include "features/workbench/receipt_second_confirmation.h"

#include "core/components/busy_button.h"
#include "core/format/money_format.h"
#include "core/localization/app_strings.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "features/workbench/amount_box.h"

#include <QVBoxLayout>

namespace quorvel {


ReceiptSecondConfirmation::ReceiptSecondConfirmation(const AppStrings &s, qint64 amountMinor,
                                                     const QString &currency, QWidget *parent)
    : ConfirmDialog(s.t(QStringLiteral("confirmReceiptAgain")),
                    s.t(QStringLiteral("receiptIrreversibleWarning")), s.t(QStringLiteral("backToCheck")),
                    s.t(QStringLiteral("confirmAmountReceived")), QLatin1String(icons::verified),
                    defaultWidth, parent) {
    setObjectName(QStringLiteral("receipt-second-confirmation"));
    const AppTheme &theme = AppTheme::current();
    _box = new AmountBox(formatMoney(amountMinor, currency), theme.color(ColorRole::success),
                         theme.color(ColorRole::successText));
    _box->setObjectName(QStringLiteral("receipt-confirm-amount"));
    bodyLayout()->insertWidget(0, _box);
    cancelAnswer()->setObjectName(QStringLiteral("receipt-back-to-check"));
    confirmAnswer()->setObjectName(QStringLiteral("receipt-confirm-amount-received"));
    // The step cannot be undone: the keyboard starts on "back to check", so an Enter held or pressed
    // twice from the amount dialog does not confirm by itself.
    setInitialFocus(cancelAnswer());
}

} // namespace quorvel
