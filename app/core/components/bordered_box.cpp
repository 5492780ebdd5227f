/*
 * Paints a bordered rounded box by one of two routes. paintBorderedBox() checks whether the box
 * lands on whole device pixels; if so it assembles it from a small cached image, otherwise it
 * strokes and fills the path directly. The cached image is itself drawn by paintPath(), so the
 * shape is defined in one place and a change there reaches both routes. The cache is shared by all
 * calls and holds pixmaps, so painting belongs on the GUI thread.
 */
#include "core/components/bordered_box.h"

#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace quorvel {

namespace {

void paintPath(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill, const QColor &border) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1-pixel stroke is centred on its path: at 0.5 it covers exactly 0 to 1, while at 0 it
    // would smear over two pixels.
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, fill);
    if (border.isValid()) {
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

// Logical size of a corner of the nine-patch: the rounding and the border with a pixel to spare.
int cornerFor(qreal radius) {
    // A radius of 13.5 gives 14 + 2 = 16, enough for the curve, which ends 14 pixels in.
    return int(std::ceil(radius)) + 2;
}

bool whole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-9;
}

// A box of corners on each side and one pixel between them, drawn by the path.
const QPixmap &patchFor(qreal radius, const QColor &fill, const QColor &border, int ratio) {
    static QCache<QString, QPixmap> cache(64);
    // The 1 or 0 tells a fully transparent black border from an invalid one, as both put 0 in the
    // colour field. The ratio is part of the key because the image is made in device pixels.
    const QString key = QStringLiteral("%1:%2:%3:%4")
                            .arg(radius)
                            .arg(fill.rgba(), 8, 16)
                            .arg(border.isValid() ? border.rgba() : 0u, 8, 16)
                            .arg(border.isValid() ? 1 : 0)
                            .append(QLatin1Char(':') + QString::number(ratio));
    if (QPixmap *found = cache.object(key))
        return *found;
    const int side = 2 * cornerFor(radius) + 1;
    QImage image(side * ratio, side * ratio, QImage::Format_ARGB32_Premultiplied);
    // Lets the path be drawn in logical units: at ratio 2 a side of 33 fills 66 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paintPath(painter, QRectF(0, 0, side, side), radius, fill, border);
    }
    auto *made = new QPixmap(QPixmap::fromImage(image));
    cache.insert(key, made);
    // The cache owns the pixmap and may drop it at a later insertion, so callers must use the
    // reference at once and not keep it.
    return *made;
}

} // namespace

void paintBorderedBox(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill,
                      const QColor &border) {
    if (area.isEmpty())
        return;
    const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform &transform = painter.worldTransform();
    const int corner = cornerFor(radius);
    // The patch must map pixel for pixel, so only whole-pixel shifts qualify. The size limit keeps
    // the corners from overlapping: with a corner of 16, a box narrower or lower than 33 takes the
    // path.
    const bool exact = whole(deviceRatio) && deviceRatio >= 1 && transform.type() <= QTransform::TxTranslate &&
                       whole(transform.dx()) && whole(transform.dy()) && whole(area.left()) && whole(area.top()) &&
                       whole(area.width()) && whole(area.height()) && painter.opacity() >= 1.0 &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                       area.width() >= 2 * corner + 1 && area.height() >= 2 * corner + 1;
    if (!exact) {
        paintPath(painter, area, radius, fill, border);
        return;
    }
    const int ratio = int(std::round(deviceRatio));
    const QPixmap &patch = patchFor(radius, fill, border, ratio);
    painter.save();
    // Smoothing would blend neighbouring patch pixels into the stretched edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Logical positions of the columns and rows of the nine-patch, on the box and in the patch.
    const qreal c = corner;
    const qreal xs[] = {area.left(), area.left() + c, area.right() - c, area.right()};
    const qreal ys[] = {area.top(), area.top() + c, area.bottom() - c, area.bottom()};
    // For a corner of 16 the cuts are 0, 16, 17 and 33; the single pixel between 16 and 17 is what
    // gets stretched.
    const qreal ps[] = {0, c, c + 1, 2 * c + 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            if (row == 1 && column == 1) {
                // Inside the border the fill covers every pixel wholly.
                painter.fillRect(target, fill);
                continue;
            }
            // drawPixmap() takes the source in the pixmap's own pixels but the target in logical
            // units, so only the source is scaled by the ratio.
            const QRectF source(QPointF(ps[column] * ratio, ps[row] * ratio),
                                QPointF(ps[column + 1] * ratio, ps[row + 1] * ratio));
            painter.drawPixmap(target, patch, source);
        }
    }
    painter.restore();
}

} // namespace quorvel
