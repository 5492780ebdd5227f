/*
 * Keeps a line edit, its currency code and the label showing that code in step. The text is parsed
 * only when the amount is asked for, so a new currency changes what the same text means, not the
 * text.
 */
#include "core/components/amount_field.h"

#include "core/format/money_format.h"
#include "core/theme/app_theme.h"

#include <QLabel>

namespace quorvel {

AmountField::AmountField(const QString &currency, QWidget *parent)
    : QLineEdit(parent), _currency(currency), _suffix(new QLabel(this)) {
    // These only advise an input method; letters can still be typed or pasted, so amountMinor()
    // may return nothing.
    setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    setMaxLength(maxTextLength);
    // The currency code comes from the service: shown as written, never as markup.
    _suffix->setTextFormat(Qt::PlainText);
    AppTheme::current().applyTextStyle(_suffix, TextRole::bodySmall, QStringLiteral("muted"));
    _suffix->setAttribute(Qt::WA_TransparentForMouseEvents);
    _suffix->setText(currency);
    placeSuffix();
}

void AmountField::setCurrency(const QString &currency) {
    if (currency == _currency)
        return;
    _currency = currency;
    _suffix->setText(currency);
    placeSuffix();
}

std::optional<qint64> AmountField::amountMinor() const {
    return parseAmountMinor(text(), _currency);
}

void AmountField::setAmountMinor(qint64 amountMinor) {
    setText(formatAmountInput(amountMinor, _currency));
}

void AmountField::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    placeSuffix();
}

// Must run after each change of the code or the field's size. In a field 200 wide, a label 30 wide
// starts at 156 and the right text margin becomes 38.
void AmountField::placeSuffix() {
    const QSize hint = _suffix->sizeHint();
    const int right = 14;
    _suffix->setGeometry(width() - right - hint.width(), (height() - hint.height()) / 2, hint.width(),
                         hint.height());
    setTextMargins(0, 0, hint.width() + 8, 0);
}

} // namespace quorvel
