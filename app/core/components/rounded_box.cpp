/*
 * Paints a filled rounded rectangle with an optional border, from a cached pixmap where possible.
 * paintRoundedBox() renders a small square box once per look, then draws its corners and stretches
 * its edges to the wanted size. Boxes that are too small or off the pixel grid are drawn as a path
 * each time, by the same paintPath() that fills the cache.
 */
#include "core/components/rounded_box.h"

#include "core/components/nine_patch_piece.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <tuple>

namespace quorvel {

namespace {

void paintPath(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill,
               const QColor &border) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1 wide pen is centred on the path, so an inset of half a unit keeps the whole border
    // inside the area.
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    painter.fillPath(path, fill);
    if (border.isValid() && border.alpha() > 0) {
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

struct PatchKey {
    int radius100;
    QRgb fill;
    QRgb border;
    int ratio100;
    bool operator==(const PatchKey &) const = default;
};

size_t qHash(const PatchKey &key, size_t seed = 0) {
    return qHashMulti(seed, key.radius100, key.fill, key.border, key.ratio100);
}

bool whole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

} // namespace

void paintRoundedBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &fill,
                     const QColor &border) {
    if (box.isEmpty())
        return;
    // The corner squares hold the radius and the border; the middle row and column repeat. Every
    // piece must fall on whole device pixels, else the path is drawn.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Looks for a corner size that is whole in device pixels. With radius 10 and ratio 1.25, 11
    // gives 13.75 and fails, while 12 gives 15 and is taken.
    int corner = int(std::ceil(radius)) + 1;
    while (!whole(corner * ratio) && corner < int(std::ceil(radius)) + 5)
        ++corner;
    // The same search for the stretched middle: at ratio 1.25 it ends at 4, which is 5 device
    // pixels. With corners of 12 the patch is then 28 units, or 35 pixels, a side.
    int middle = 1;
    while (!whole(middle * ratio) && middle < 4)
        ++middle;
    const auto onGrid = [ratio](qreal value) { return whole(value) && whole(value * ratio); };
    // The sizes are checked again because both searches can end without a match. Scaled or rotated
    // painters are excluded too, as the patch would be resampled and blur.
    const bool plain = painter.transform().type() <= QTransform::TxTranslate && whole(corner * ratio) &&
                       whole(middle * ratio) && onGrid(box.left()) && onGrid(box.top()) &&
                       onGrid(box.width()) && onGrid(box.height()) && onGrid(painter.transform().dx()) &&
                       onGrid(painter.transform().dy());
    if (!plain || box.width() < 2 * corner + middle || box.height() < 2 * corner + middle) {
        paintPath(painter, box, radius, fill, border);
        return;
    }
    // Corner and middle need no place in the key, since they follow from the radius and the ratio.
    const PatchKey key{int(std::round(radius * 100)), fill.rgba(), border.rgba(),
                       int(std::round(ratio * 100))};
    static QHash<PatchKey, QPixmap> patches;
    auto found = patches.constFind(key);
    if (found == patches.constEnd()) {
        const int side = 2 * corner + middle;
        QPixmap image(int(std::round(side * ratio)), int(std::round(side * ratio)));
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter draw(&image);
        paintPath(draw, QRectF(0, 0, side, side), radius, fill, border);
        draw.end();
        // Bounds the cache when many colours or sizes come along. It is emptied before the insert,
        // so the iterator taken from the insert stays valid for the drawing below.
        if (patches.size() > 64)
            patches.clear();
        found = patches.insert(key, image);
    }
    const QPixmap &patch = *found;
    const qreal c = corner;
    // The edges of the three columns and rows.
    const qreal xe[] = {box.left(), box.left() + c, box.left() + box.width() - c, box.left() + box.width()};
    const qreal ye[] = {box.top(), box.top() + c, box.top() + box.height() - c, box.top() + box.height()};
    // Patch edges in logical units; they are multiplied by the ratio below because a pixmap's
    // source rectangle is given in its own pixels.
    const qreal s[] = {0, c, c + middle, 2 * c + middle};
    const qreal r = ratio;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF target(QPointF(xe[column], ye[row]), QPointF(xe[column + 1], ye[row + 1]));
            if (row == 1 && column == 1) {
                // The centre holds nothing but the fill, so a plain rectangle does without
                // stretching an image over the largest piece.
                painter.fillRect(target, fill);
                continue;
            }
            const QRectF source(QPointF(s[column] * r, s[row] * r),
                                QPointF(s[column + 1] * r, s[row + 1] * r));
            drawNinePatchPiece(painter, target, patch, source);
        }
}

} // namespace quorvel
