#include "core/components/tinted_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvel {

TintedBox::TintedBox(const QColor &color, qreal fillOpacity, qreal borderOpacity, int padding,
                     QWidget *parent)
    : QWidget(parent), _color(color), _fillOpacity(fillOpacity), _borderOpacity(borderOpacity),
      _layout(new QVBoxLayout(this)) {
    _layout->setContentsMargins(padding, padding, padding, padding);
    _layout->setSpacing(8);
}

void TintedBox::setTint(const QColor &color, qreal fillOpacity, qreal borderOpacity) {
    if (color == _color && fillOpacity == _fillOpacity && borderOpacity == _borderOpacity)
        return;
    _color = color;
    _fillOpacity = fillOpacity;
    _borderOpacity = borderOpacity;
    update();
}

QColor TintedBox::fillColor() const {
    QColor fill = _color.isValid() ? _color : QColor(0x697386);
    fill.setAlphaF(float(_fillOpacity));
    return fill;
}

void TintedBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, fillColor());
    if (_borderOpacity > 0) {
        QColor border = _color;
        border.setAlphaF(float(_borderOpacity));
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    }
}

} // namespace quorvel
