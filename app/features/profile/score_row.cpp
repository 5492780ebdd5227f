/*
 * Shows one score both as a number and as a bar. The constructor fixes the styles, the bar's range
 * and the layout; sync supplies the values and can be repeated, since it writes a text or bar
 * position only when it differs.
 */
#include "features/profile/score_row.h"

#include "core/components/text_label.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

ScoreRow::ScoreRow(QWidget *parent)
    : QWidget(parent), _label(new TextLabel(this)), _value(new TextLabel(this)),
      _bar(new QProgressBar(this)) {
    const AppTheme &theme = AppTheme::current();
    _label->setWordWrap(true);
    _label->setTextFormat(Qt::PlainText);
    theme.applyTextStyle(_label, TextRole::bodyMedium);
    _value->setTextFormat(Qt::PlainText);
    _value->setObjectName(QStringLiteral("score-value"));
    theme.applyTextStyle(_value, TextRole::titleMedium, QStringLiteral("accent"));
    // font() is copied here, so the weight takes effect only through setFont; starting after the
    // text style keeps the rest of the label's font.
    QFont bold = _value->font();
    bold.setWeight(QFont::Bold);
    _value->setFont(bold);
    _bar->setRange(0, 100);
    _bar->setTextVisible(false);
    _bar->setFixedHeight(6);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(12);
    top->addWidget(_label, 1);
    top->addWidget(_value, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addLayout(top);
    column->addWidget(_bar);
}

void ScoreRow::sync(const QString &label, qint64 score) {
    if (_label->text() != label)
        _label->setText(label);
    const QString number = QString::number(score);
    if (_value->text() != number)
        _value->setText(number);
    // QProgressBar ignores a value outside its range, so an unclamped 130 would leave the bar
    // where it was. Clamped, 130 fills it to 100 and -5 empties it, while the number still reads
    // 130 or -5. Clamping before the cast also keeps large 64-bit scores from being cut.
    const int filled = int(std::clamp<qint64>(score, 0, 100));
    if (_bar->value() != filled)
        _bar->setValue(filled);
    // The bar draws no text, so the label names it for screen readers.
    _bar->setAccessibleName(label);
}

} // namespace quorvel
