#include "core/components/nine_patch_piece.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

namespace quorvel {

void drawNinePatchPiece(QPainter &painter, const QRectF &target, const QPixmap &image, const QRectF &source) {
    if (target.isEmpty() || source.isEmpty())
        return;
    // The raster engine's limit for the fast paths of a stretched image, in device pixels.
    constexpr qreal limit = 0x7fff;
    const QTransform &toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(target);
    const bool beyond = onDevice.left() < -limit || onDevice.top() < -limit || onDevice.right() > limit ||
                        onDevice.bottom() > limit || onDevice.width() > limit || onDevice.height() > limit;
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    bool invertible = false;
    const QTransform toLogical = toDevice.inverted(&invertible);
    if (!beyond || !device || engine->type() != QPaintEngine::Raster || !invertible ||
        toDevice.type() > QTransform::TxScale) {
        painter.drawPixmap(target, image, source);
        return;
    }
    // The device in the painter's coordinates, on whole pixels: the piece is cut at or beyond the
    // device's edge, where nothing is seen.
    const QRectF reach = toLogical.mapRect(QRectF(0, 0, device->width(), device->height())).toAlignedRect();
    const QRectF shown = target & reach;
    if (shown.isEmpty())
        return;
    // The same stretch over the part shown, kept inside the piece's source.
    const qreal sx = source.width() / target.width();
    const qreal sy = source.height() / target.height();
    const QRectF part = QRectF(source.left() + (shown.left() - target.left()) * sx,
                               source.top() + (shown.top() - target.top()) * sy, shown.width() * sx,
                               shown.height() * sy) &
                        source;
    if (!part.isEmpty())
        painter.drawPixmap(shown, image, part);
}

} // namespace quorvel
