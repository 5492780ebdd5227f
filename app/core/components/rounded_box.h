#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace quorvel {

// Draws a rounded box (a fill and, when the border colour is not transparent, a 1-pixel border
// on the half-pixel grid inside it) as the shared panels and tinted boxes look. A box on whole
// logical pixels is drawn from a small image of its corners made once per look and pixel ratio
// (a nine-patch), so a card full of boxes costs a few pixmap copies instead of antialiased path
// fills and strokes; any other box is drawn as a path.
void paintRoundedBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &fill,
                     const QColor &border);

} // namespace quorvel
