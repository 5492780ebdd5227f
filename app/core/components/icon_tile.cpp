#include "core/components/icon_tile.h"

#include "core/theme/app_icons.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvel {

IconTile::IconTile(const QString &icon, const QColor &color, int size, QWidget *parent)
    : QWidget(parent), _icon(icon), _color(color), _size(size) {
    setFixedSize(size, size);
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

void IconTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = _color;
    fill.setAlphaF(float(_tintOpacity));
    QPainterPath path;
    const qreal radius = _size * 0.28;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(path, fill);
    const int glyph = qRound(_size * 0.5);
    painter.drawPixmap((_size - glyph) / 2, (_size - glyph) / 2,
                       AppIcons::pixmap(_icon, _color, glyph, devicePixelRatioF()));
}

} // namespace quorvel
