#include "core/components/round_avatar.h"

#include "core/components/tinted_label.h"
#include "core/theme/app_theme.h"

#include <QPainter>

namespace quorvel {

RoundAvatar::RoundAvatar(int diameter, QWidget *parent) : QWidget(parent) {
    setFixedSize(diameter, diameter);
    setFont(themeFont(std::max(11, diameter * 2 / 5 - 1), 700));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundAvatar::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    update();
}

QList<PaintedText> RoundAvatar::paintedTexts() const {
    return {{_text, font(), rect(), int(Qt::AlignCenter | Qt::TextSingleLine), false}};
}

void RoundAvatar::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.color(ColorRole::accentSoft));
    painter.drawEllipse(QRectF(rect()));
    const PaintedText label = paintedTexts().constFirst();
    painter.setPen(theme.color(ColorRole::accent));
    painter.setFont(label.font);
    painter.drawText(label.box, label.flags, label.text);
}

} // namespace quorvel
