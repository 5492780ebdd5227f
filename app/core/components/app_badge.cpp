/*
 * Measures and draws a pill-shaped label, both as a widget and through static functions for other
 * painters. The widget passes its own state to those functions, so both uses look alike. sizeFor
 * and textRectIn add up the same paddings and must be changed together, or labels would be cut or
 * sit off. A new text or icon asks for a new layout and a repaint, new colours only for a repaint.
 */
#include "core/components/app_badge.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorvel {

AppBadge::AppBadge(const QString &text, const QColor &foreground, const QColor &background,
                   const QString &icon, QWidget *parent)
    : QWidget(parent), _text(text), _icon(icon) {
    setFont(AppTheme::current().font(TextRole::badge));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Goes through the setter so that the invalid default colours are replaced before the first
    // paint.
    setColors(foreground, background);
    setAccessibleName(text);
}

void AppBadge::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    setAccessibleName(text);
    contentChanged();
}

void AppBadge::setColors(const QColor &foreground, const QColor &background) {
    // The fallback is looked up now and stored, so a later change of theme colours does not reach
    // it until setColors is called again.
    _foreground = foreground.isValid() ? foreground : AppTheme::current().color(ColorRole::accent);
    _background = background.isValid() ? background : AppTheme::current().color(ColorRole::accentSoft);
    update();
}

void AppBadge::setIcon(const QString &icon) {
    if (icon == _icon)
        return;
    _icon = icon;
    contentChanged();
}

int AppBadge::textLeft() const {
    return textRectIn(rect(), _icon).left();
}

QSize AppBadge::sizeFor(const QFont &font, const QString &text, const QString &icon) {
    // Fractional advances rounded up, so the label is never elided at its own size.
    const QFontMetricsF metrics(font);
    const int textWidth = int(std::ceil(metrics.horizontalAdvance(text)));
    const int contentHeight = std::max(int(std::ceil(metrics.height())), icon.isEmpty() ? 0 : iconSize);
    // With an icon and a text 40.3 wide and 15 high, left is 10 + 13 + 4 = 27 and the size is 27 +
    // 41 + 10 = 78 by 15 + 10 = 25.
    const int left = horizontalPadding + (icon.isEmpty() ? 0 : iconSize + iconGap);
    return QSize(left + textWidth + horizontalPadding, contentHeight + 2 * verticalPadding);
}

QRect AppBadge::textRectIn(const QRect &box, const QString &icon) {
    // Undoes the sum in sizeFor: a box 78 wide with an icon leaves 78 - 27 - 10 = 41 for the
    // label, just its rounded-up width.
    const int left = horizontalPadding + (icon.isEmpty() ? 0 : iconSize + iconGap);
    return QRect(box.left() + left, box.top(), box.width() - left - horizontalPadding, box.height());
}

void AppBadge::paint(QPainter &painter, const QRect &box, const QFont &font, const QString &text,
                     const QColor &foreground, const QColor &background, const QString &icon,
                     qreal devicePixelRatio) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Capped at half the height, which gives round ends: a box 25 high gets at most 12.5.
    const qreal radius = std::min<qreal>(AppTheme::current().shapes().badgeRadius, box.height() / 2.0);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(box), radius, radius);
    painter.fillPath(pill, background);

    if (!icon.isEmpty()) {
        const int top = box.top() + (box.height() - iconSize) / 2;
        painter.drawPixmap(QRect(box.left() + horizontalPadding, top, iconSize, iconSize),
                           AppIcons::pixmap(icon, foreground, iconSize, devicePixelRatio));
    }
    painter.setPen(foreground);
    painter.setFont(font);
    const QRect label = textRectIn(box, icon);
    // Elision takes effect only in a box narrower than sizeFor asks for.
    drawCentredLine(painter, label, Qt::AlignLeft,
                    QFontMetricsF(font).elidedText(text, Qt::ElideRight, label.width()));
    painter.restore();
}

QSize AppBadge::sizeHint() const {
    return sizeFor(font(), _text, _icon);
}

void AppBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, rect(), font(), _text, _foreground, _background, _icon, devicePixelRatioF());
}

QRect AppBadge::textRect() const {
    return textRectIn(rect(), _icon);
}

QList<PaintedText> AppBadge::paintedTexts() const {
    return {{_text, font(), textRect(), Qt::AlignLeft | Qt::AlignVCenter, elidesText(this)}};
}

void AppBadge::changeEvent(QEvent *event) {
    // The size hint is measured with the font, so the layout must ask for it again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void AppBadge::contentChanged() {
    updateGeometry();
    update();
}

} // namespace quorvel
