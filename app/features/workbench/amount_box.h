#pragma once

#include "core/components/tinted_box.h"

#include <QString>

class QLabel;

namespace quorvel {

// An amount the member is asked to check, large and centred in a box tinted with `color` (amber
// in the amount dialog, green in the second confirmation).
class AmountBox : public TintedBox {
    Q_OBJECT
public:
    AmountBox(const QString &amount, const QColor &color, const QColor &textColor, QWidget *parent = nullptr);
    QLabel *amountLabel() const { return _amount; }

private:
    QLabel *_amount;
};

} // namespace quorvel
