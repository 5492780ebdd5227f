/*
 * Paints a rounded box whose fill and border come from one colour at two opacities, behind a
 * vertical layout for the content.
 */
#include "core/components/tinted_box.h"

#include "core/components/bordered_box.h"

#include <QPainter>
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
    // An invalid colour, the constructor's default, falls back to a fixed one. The opacity
    // replaces any alpha the colour had.
    QColor fill = _color.isValid() ? _color : QColor(0x697386);
    fill.setAlphaF(float(_fillOpacity));
    return fill;
}

void TintedBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Stays an invalid QColor when the border opacity is 0, which stands for no border.
    QColor border;
    if (_borderOpacity > 0) {
        border = _color;
        border.setAlphaF(float(_borderOpacity));
    }
    paintBorderedBox(painter, rect(), radius, fillColor(), border);
}

} // namespace quorvel
