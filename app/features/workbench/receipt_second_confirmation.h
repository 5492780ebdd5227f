#pragma once

#include "core/components/confirm_dialog.h"

namespace quorvel {

class AmountBox;
class AppStrings;

// The second step of confirming a payment received, 480 wide, not closed by tapping outside: the
// entered amount large and green, the warning that the confirmation cannot be undone, "back to
// check" (false) and the confirming button (true). The keyboard focus starts on "back to check".
class ReceiptSecondConfirmation : public ConfirmDialog {
    Q_OBJECT
public:
    ReceiptSecondConfirmation(const AppStrings &strings, qint64 amountMinor, const QString &currency,
                              QWidget *parent = nullptr);
    AmountBox *amountBox() const { return _box; }

private:
    AmountBox *_box;
};

} // namespace quorvel
