/*
 * Fills a tinted box with one large, centred label that wraps on to further lines when the amount
 * is wider than the box.
 */
#include "features/workbench/amount_box.h"

#include "core/components/tinted_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

AmountBox::AmountBox(const QString &amount, const QColor &color, const QColor &textColor, QWidget *parent)
    : TintedBox(color, 0.10, 0.35, 18, parent) {
    _amount = tintedLabel(nullptr, 26, 700, textColor);
    _amount->setObjectName(QStringLiteral("amount-box-text"));
    _amount->setAlignment(Qt::AlignCenter);
    _amount->setWordWrap(true);
    // Plain text stops Qt from reading any markup in the amount.
    _amount->setTextFormat(Qt::PlainText);
    _amount->setText(amount);
    contentLayout()->addWidget(_amount);
}

} // namespace quorvel
