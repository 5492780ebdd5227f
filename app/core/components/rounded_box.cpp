#include "core/components/rounded_box.h"

#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace quorvel {

namespace {

// The path the box is drawn as: the border on the half-pixel grid inside `area`.
void drawAsPath(QPainter &painter, const QRectF &area, qreal radius, const QColor &fill, const QColor &border) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = area.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, radius - 0.5, radius - 0.5);
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
    painter.restore();
}

struct BoxPatch {
    QPixmap image;
    int corner = 0; // logical pixels of a corner; the image is 2 corners and 1 pixel wide and high
};

const BoxPatch &patchFor(qreal radius, const QColor &fill, const QColor &border, qreal ratio) {
    static QCache<QString, BoxPatch> cache(64);
    const QString key = QStringLiteral("%1:%2:%3:%4")
                            .arg(radius)
                            .arg(fill.rgba(), 8, 16)
                            .arg(border.rgba(), 8, 16)
                            .arg(ratio);
    if (BoxPatch *found = cache.object(key))
        return *found;
    auto *made = new BoxPatch;
    made->corner = int(std::ceil(radius)) + 1;
    const int side = 2 * made->corner + 1;
    QImage image(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawAsPath(painter, QRectF(0, 0, side, side), radius, fill, border);
    }
    made->image = QPixmap::fromImage(image);
    cache.insert(key, made);
    return *made;
}

} // namespace

void paintRoundedBox(QPainter &painter, const QRectF &box, qreal radius, const QColor &fill,
                     const QColor &border) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int corner = int(std::ceil(radius)) + 1;
    if (painter.transform().type() > QTransform::TxTranslate || box.width() < 2 * corner + 1 ||
        box.height() < 2 * corner + 1 || radius <= 0) {
        drawAsPath(painter, box, radius, fill, border);
        return;
    }
    const BoxPatch &patch = patchFor(radius, fill, border, ratio);
    const qreal c = patch.corner;
    // Source and target columns and rows: a corner, the one-pixel middle stretched, a corner.
    const qreal xs[] = {box.left(), box.left() + c, box.right() - c, box.right()};
    const qreal ys[] = {box.top(), box.top() + c, box.bottom() - c, box.bottom()};
    const qreal ss[] = {0, c * ratio, (c + 1) * ratio, (2 * c + 1) * ratio};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            if (row == 1 && column == 1) {
                painter.fillRect(target, fill);
                continue;
            }
            const QRectF source(QPointF(ss[column], ss[row]), QPointF(ss[column + 1], ss[row + 1]));
            painter.drawPixmap(target, patch.image, source);
        }
    }
}

} // namespace quorvel
