/*
 * Draws a short text centred on a filled disc. The widget and cards that paint for themselves
 * share the static paint(), and both the drawing and the report to layout checks take font, box
 * and flags from paintedTextIn(), so they cannot drift apart.
 */
#include "core/components/round_avatar.h"

#include "core/components/tinted_label.h"
#include "core/theme/app_theme.h"

#include <QPainter>

namespace quorvel {

RoundAvatar::RoundAvatar(int diameter, QWidget *parent) : QWidget(parent) {
    setFixedSize(diameter, diameter);
    setFont(fontFor(diameter));
    // Clicks go to the widget beneath, so an avatar inside a clickable row does not block it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundAvatar::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    update();
}

QFont RoundAvatar::fontFor(int diameter) {
    // The size follows the disc but stays at 11 or more: a diameter of 40 gives 16 - 1 = 15, while
    // 24 gives 9 - 1 = 8 and is raised to 11.
    return themeFont(std::max(11, diameter * 2 / 5 - 1), 700);
}

PaintedText RoundAvatar::paintedTextIn(const QRect &box, const QFont &font, const QString &text) {
    return {text, font, box, int(Qt::AlignCenter | Qt::TextSingleLine), false};
}

QList<PaintedText> RoundAvatar::paintedTexts() const {
    return {paintedTextIn(rect(), font(), _text)};
}

void RoundAvatar::paint(QPainter &painter, const QRect &box, const QFont &font, const QString &text) {
    const AppTheme &theme = AppTheme::current();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.color(ColorRole::accentSoft));
    painter.drawEllipse(QRectF(box));
    const PaintedText label = paintedTextIn(box, font, text);
    painter.setPen(theme.color(ColorRole::accent));
    painter.setFont(label.font);
    painter.drawText(label.box, label.flags, label.text);
    painter.restore();
}

void RoundAvatar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, rect(), font(), _text);
}

} // namespace quorvel
