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
    return horizontalPadding + (_icon.isEmpty() ? 0 : iconSize + iconGap);
}

QSize AppBadge::sizeHint() const {
    // Fractional advances rounded up, so the label is never elided at its own size.
    const QFontMetricsF metrics(font());
    const int textWidth = int(std::ceil(metrics.horizontalAdvance(_text)));
    const int contentHeight = std::max(int(std::ceil(metrics.height())), _icon.isEmpty() ? 0 : iconSize);
    return QSize(textLeft() + textWidth + horizontalPadding, contentHeight + 2 * verticalPadding);
}

void AppBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    const qreal radius = std::min<qreal>(AppTheme::current().shapes().badgeRadius, box.height() / 2);
    QPainterPath pill;
    pill.addRoundedRect(box, radius, radius);
    painter.fillPath(pill, _background);

    if (!_icon.isEmpty()) {
        const int top = (height() - iconSize) / 2;
        painter.drawPixmap(QRect(horizontalPadding, top, iconSize, iconSize),
                           AppIcons::pixmap(_icon, _foreground, iconSize, devicePixelRatioF()));
    }
    painter.setPen(_foreground);
    painter.setFont(font());
    const QRect label = textRect();
    drawCentredLine(painter, label, Qt::AlignLeft,
                    QFontMetricsF(font()).elidedText(_text, Qt::ElideRight, label.width()));
}

QRect AppBadge::textRect() const {
    return QRect(textLeft(), 0, width() - textLeft() - horizontalPadding, height());
}

QList<PaintedText> AppBadge::paintedTexts() const {
    return {{_text, font(), textRect(), Qt::AlignLeft | Qt::AlignVCenter, elidesText(this)}};
}

void AppBadge::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void AppBadge::contentChanged() {
    updateGeometry();
    update();
}

} // namespace quorvel
