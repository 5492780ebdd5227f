/*
 * Draws an icon centred on a rounded square of its own colour, made translucent. The widget's
 * paintEvent passes its stored state to the static paint(), which other painting code can call
 * directly, so both give the same picture.
 */
#include "core/components/icon_tile.h"

#include "core/theme/app_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvel {

IconTile::IconTile(const QString &icon, const QColor &color, int size, QWidget *parent)
    : QWidget(parent), _icon(icon), _color(color), _size(size) {
    setFixedSize(size, size);
    // Clicks and hovering go to the widget beneath the tile.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconTile::setIcon(const QString &icon, const QColor &color) {
    if (icon == _icon && color == _color)
        return;
    _icon = icon;
    _color = color;
    update();
}

void IconTile::setTintOpacity(qreal opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (qFuzzyCompare(opacity, _tintOpacity))
        return;
    _tintOpacity = opacity;
    update();
}

void IconTile::paint(QPainter &painter, const QRect &box, const QString &icon, const QColor &color,
                     qreal tintOpacity, qreal devicePixelRatio) {
    // The painter may belong to a caller, so its state is put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlphaF(float(tintOpacity));
    const int size = box.width();
    QPainterPath path;
    const qreal radius = size * 0.28;
    path.addRoundedRect(QRectF(box), radius, radius);
    painter.fillPath(path, fill);
    // Everything scales with the box width: a box of 44 gets a corner radius of 12.32 and a glyph
    // of 22, set in by 11.
    const int glyph = qRound(size * 0.5);
    painter.drawPixmap(box.left() + (size - glyph) / 2, box.top() + (size - glyph) / 2,
                       AppIcons::pixmap(icon, color, glyph, devicePixelRatio));
    painter.restore();
}

void IconTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, QRect(0, 0, _size, _size), _icon, _color, _tintOpacity, devicePixelRatioF());
}

} // namespace quorvel
