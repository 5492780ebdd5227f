#pragma once

#include <QRectF>

class QPainter;
class QPixmap;

namespace quorvel {

// Draws one piece of a nine-patch: `source` of `image` stretched over `target`, as
// QPainter::drawPixmap does. A piece that reaches beyond 32767 device pixels is drawn on a raster
// device only where it falls on the device (with the matching part of the source): past that
// figure the raster engine takes a slow per-pixel path for a stretched image, however little of
// it shows, and the edges of a panel around a long list (and of its shadow) are that tall.
void drawNinePatchPiece(QPainter &painter, const QRectF &target, const QPixmap &image, const QRectF &source);

} // namespace quorvel
