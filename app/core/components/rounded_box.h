#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace quorvel {

// Draws a rounded box with a 1-pixel border on the half-pixel grid inside `box` (the panels' and
// cards' box). The antialiased corners and edges are drawn once per look and device pixel ratio
// into a small image and copied (a nine-patch); the inside is a plain fill. A painter that scales
// or rotates, or a box too small for its corners, gets the same picture drawn as a path.
void paintRoundedBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &fill,
                     const QColor &border);

} // namespace quorvel
