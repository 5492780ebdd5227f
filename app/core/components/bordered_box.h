#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace quorvel {

// Paints a rounded box with a 1-pixel border inside `area`: the fill and the border follow the
// rounded rectangle that lies on the half-pixel grid half a pixel inside `area`, with corners of
// `radius`. An invalid `border` draws the fill alone.
//
// The corners are drawn once per look and device pixel ratio into a small image and the box is
// drawn from it as a nine-patch (straight edges stretched, the middle filled), so a box costs the
// same at any size: an antialiased stroke of a tall box is costly. Boxes the nine-patch cannot
// draw exactly (off the pixel grid, a transformed or translucent painter, a fractional ratio)
// take the path.
void paintBorderedBox(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill,
                      const QColor &border);

} // namespace quorvel
