#include "core/components/tinted_box.h"

#include "core/components/rounded_box.h"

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

namespace {

QColor fillOf(const QColor &color, qreal opacity) {
    QColor fill = color.isValid() ? color : QColor(0x697386);
    fill.setAlphaF(float(opacity));
    return fill;
}

} // namespace

QColor TintedBox::fillColor() const {
    return fillOf(_color, _fillOpacity);
}

void TintedBox::paint(QPainter &painter, const QRectF &area, const QColor &color, qreal fillOpacity,
                      qreal borderOpacity) {
    QColor border(Qt::transparent);
    if (borderOpacity > 0) {
        border = color;
        border.setAlphaF(float(borderOpacity));
    }
    paintRoundedBox(painter, area, radius, fillOf(color, fillOpacity), border);
}

void TintedBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, rect(), _color, _fillOpacity, _borderOpacity);
}

} // namespace quorvel
