/*
 * Paints blurred shadows of rounded boxes from small cached images and keeps such a shadow under a
 * widget. A mask of a rounded square is drawn, blurred in two passes, tinted and stored; painting
 * then stretches its middle parts to the size of the box. SoftShadow filters the events of both
 * the widget and its parent: the parent's paint event triggers the drawing, and the widget's own
 * events mark the old and new areas for repainting. The reach derived from the blur radius is
 * shared by image, extent and painting, which must agree or the shadow would be cut off.
 */
#include "core/components/soft_shadow.h"

#include "core/components/nine_patch_piece.h"

#include <QCache>
#include <QEvent>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

// Blur radius to Gaussian sigma, as design tools convert it.
qreal sigmaFor(qreal blurRadius) {
    // A blur of 20 gives a sigma of about 12.05, and from that a reach of 31. A blur of 0 gives 0
    // for both, which means a sharp edge.
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// The shadow fades to nothing visible within two and a half sigma.
int reachFor(qreal blurRadius) {
    return int(std::ceil(sigmaFor(blurRadius) * 2.5));
}

// One pass of a separable Gaussian blur over a float mask. Only the taps that fall inside the line
// are summed (the others would add nothing), in the same order as over the whole kernel.
void blurPass(std::vector<float> &mask, int width, int height, const std::vector<float> &kernel,
              bool horizontal) {
    const int radius = int(kernel.size() / 2);
    // Results go to a second buffer because later pixels of the line still need the unblurred
    // values of their neighbours.
    std::vector<float> out(mask.size(), 0.0f);
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const std::size_t along = horizontal ? 1 : std::size_t(width);  // from one pixel of a line to the next
    const std::size_t across = horizontal ? std::size_t(width) : 1; // from one line to the next
    for (int line = 0; line < lines; ++line) {
        const float *in = mask.data() + std::size_t(line) * across;
        float *target = out.data() + std::size_t(line) * across;
        for (int i = 0; i < length; ++i) {
            // Limits the taps to the line: with a radius of 3 at pixel 1, k starts at -1 rather
            // than -3.
            const int first = std::max(-radius, -i);
            const int last = std::min(radius, length - 1 - i);
            float sum = 0;
            for (int k = first; k <= last; ++k)
                sum += in[std::size_t(i + k) * along] * kernel[std::size_t(k + radius)];
            target[std::size_t(i) * along] = sum;
        }
    }
    mask.swap(out);
}

// The blurred shadow of a small rounded square, in device pixels: corners of
// `reach + radius`, a 2-pixel middle that stretches to any size.
struct NinePatch {
    QPixmap image;
    int corner = 0; // device pixels
};

constexpr int stretchPixels = 2;

NinePatch makeNinePatch(const ShadowSpec &spec, qreal ratio) {
    // For blur 20 and corner radius 14 at ratio 2, the reach is 62, the radius 28, the corner 90
    // and the side 182 device pixels.
    const int reach = int(std::ceil(reachFor(spec.blurRadius) * ratio));
    const int radius = int(std::ceil(spec.cornerRadius * ratio));
    const int corner = reach + radius;
    const int side = 2 * corner + stretchPixels;

    QImage shape(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before the antialiased shape is
    // blended in.
    shape.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(reach, reach, 2 * radius + stretchPixels, 2 * radius + stretchPixels),
                            radius, radius);
        painter.fillPath(path, Qt::black);
    }
    std::vector<float> mask(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        for (int x = 0; x < side; ++x)
            mask[size_t(y) * side + x] = qAlpha(row[x]) / 255.0f;
    }

    const qreal sigma = sigmaFor(spec.blurRadius) * ratio;
    if (sigma > 0) {
        // Never larger than the reach in device pixels, so the blurred shape fits within the
        // image's margin.
        const int kernelRadius = int(std::ceil(sigma * 2.5));
        std::vector<float> kernel(size_t(2 * kernelRadius + 1));
        float total = 0;
        for (int k = -kernelRadius; k <= kernelRadius; ++k) {
            const float weight = float(std::exp(-(k * k) / (2 * sigma * sigma)));
            kernel[size_t(k + kernelRadius)] = weight;
            total += weight;
        }
        // The weights are scaled to a sum of 1; otherwise the blur would also change the shadow's
        // opacity.
        for (float &weight : kernel)
            weight /= total;
        // The second pass works on the result of the first, and together they equal a
        // two-dimensional Gaussian at a much lower cost.
        blurPass(mask, side, side, kernel, true);
        blurPass(mask, side, side, kernel, false);
    }

    QImage result(side, side, QImage::Format_ARGB32_Premultiplied);
    const QColor color = spec.color;
    for (int y = 0; y < side; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const float alpha = std::clamp(mask[size_t(y) * side + x], 0.0f, 1.0f) * float(color.alphaF());
            // The image format stores premultiplied colour, so the channels must be scaled by the
            // alpha here.
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), qRound(alpha * 255)));
        }
    }
    return {QPixmap::fromImage(result), corner};
}

// The returned reference points into the cache. It stays valid only until a later insertion evicts
// the entry, so use it at once and do not store it.
const NinePatch &ninePatchFor(const ShadowSpec &spec, qreal ratio) {
    static QCache<QString, NinePatch> cache(64);
    // The offset is left out because it moves the picture without changing it. The ratio is
    // included, as each pixel density needs its own image.
    const QString key = QStringLiteral("%1:%2:%3:%4:%5")
                            .arg(spec.color.rgba(), 8, 16)
                            .arg(spec.blurRadius)
                            .arg(spec.cornerRadius)
                            .arg(ratio);
    if (NinePatch *found = cache.object(key))
        return *found;
    auto *made = new NinePatch(makeNinePatch(spec, ratio));
    cache.insert(key, made);
    return *made;
}

} // namespace

ShadowSpec ShadowSpec::panel() {
    QColor color(0x18223B);
    color.setAlphaF(0.04f);
    return {color, QPointF(0, 5), 20, 14};
}

ShadowSpec ShadowSpec::floating(qreal cornerRadius) {
    QColor color(0x18223B);
    color.setAlphaF(0.16f);
    return {color, QPointF(0, 8), 28, cornerRadius};
}

QMargins softShadowExtent(const ShadowSpec &spec) {
    const qreal reach = reachFor(spec.blurRadius);
    // An offset larger than the reach would give a negative margin, hence the floor of 0. With a
    // reach of 31 and an offset of 5 down, the margins are 31 left, 26 top, 31 right and 36
    // bottom.
    const auto side = [](qreal value) { return std::max(0, int(std::ceil(value))); };
    return QMargins(side(reach - spec.offset.x()), side(reach - spec.offset.y()),
                    side(reach + spec.offset.x()), side(reach + spec.offset.y()));
}

void paintSoftShadow(QPainter &painter, const QRectF &box, const ShadowSpec &spec, bool boxIsOpaque) {
    if (box.isEmpty() || spec.color.alpha() == 0)
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const NinePatch &patch = ninePatchFor(spec, ratio);
    const qreal reach = reachFor(spec.blurRadius);
    const QRectF area = box.translated(spec.offset).adjusted(-reach, -reach, reach, reach);

    // Logical corner size; a box smaller than two corners squeezes them.
    const qreal cornerX = std::min(patch.corner / ratio, area.width() / 2);
    const qreal cornerY = std::min(patch.corner / ratio, area.height() / 2);
    const qreal c = patch.corner;
    const qreal s = stretchPixels;
    const qreal xs[] = {area.left(), area.left() + cornerX, area.right() - cornerX, area.right()};
    const qreal ys[] = {area.top(), area.top() + cornerY, area.bottom() - cornerY, area.bottom()};
    const qreal sx[] = {0, c, c + s, 2 * c + s};
    const qreal sy[] = {0, c, c + s, 2 * c + s};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            if (target.width() <= 0 || target.height() <= 0)
                continue;
            // The middle lies under the box, clear of its rounded corners.
            const qreal r = spec.cornerRadius;
            // Being inside either inset box is enough. For a 200 by 100 box with radius 14, reach
            // 31 and offset 5 down, the middle spans 14 to 186 across and 19 to 91 down, so it is
            // left out.
            if (boxIsOpaque && row == 1 && column == 1 &&
                (box.adjusted(r, 0, -r, 0).contains(target) || box.adjusted(0, r, 0, -r).contains(target)))
                continue;
            const QRectF source(QPointF(sx[column], sy[row]), QPointF(sx[column + 1], sy[row + 1]));
            drawNinePatchPiece(painter, target, patch.image, source);
        }
    }
}

SoftShadow::SoftShadow(QWidget *target, const ShadowSpec &spec)
    : QObject(target), _target(target), _spec(spec) {
    // The target is also this object's QObject parent, so the raw pointer lasts as long as the
    // filter does.
    _target->installEventFilter(this);
    attachToParent();
}

void SoftShadow::setSpec(const ShadowSpec &spec) {
    if (spec == _spec)
        return;
    // Taken before the spec changes, so that the repaint also clears a larger old shadow.
    const QRect before = shadowRect();
    _spec = spec;
    updateParent(before | shadowRect());
}

QRect SoftShadow::shadowRect() const {
    return _target->geometry().marginsAdded(softShadowExtent(_spec));
}

void SoftShadow::attachToParent() {
    QWidget *parent = _target->parentWidget();
    if (parent == _parent)
        return;
    // The guarded pointer is null when the former parent has been destroyed, and then there is no
    // filter to remove.
    if (_parent)
        _parent->removeEventFilter(this);
    _parent = parent;
    if (_parent)
        _parent->installEventFilter(this);
    _lastArea = shadowRect();
}

void SoftShadow::updateParent(const QRect &area) const {
    if (_parent)
        _parent->update(area);
}

// Returns false on all paths, so both widgets still get their events. The filter runs before the
// parent's own paintEvent, so anything painted there lands on top of the shadow.
bool SoftShadow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _parent && event->type() == QEvent::Paint) {
        // The parent's background is already drawn; its children are not yet.
        if (_target->isVisible()) {
            const QRect area = shadowRect();
            const auto *paint = static_cast<QPaintEvent *>(event);
            if (paint->rect().intersects(area)) {
                QPainter painter(_parent);
                painter.setClipRegion(paint->region());
                paintSoftShadow(painter, _target->geometry(), _spec, _boxOpaque);
            }
        }
        return false;
    }
    if (watched != _target)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: {
        // The geometry is already the new one when these events arrive. The remembered area is
        // what allows the place the shadow has left to be repainted.
        const QRect area = shadowRect();
        updateParent(_lastArea | area);
        _lastArea = area;
        break;
    }
    // Sent while the old parent is still set, which makes this the moment to clear the shadow
    // there. ParentChange follows with the new parent in place, and the filter moves over to it.
    case QEvent::ParentAboutToChange:
        updateParent(_lastArea);
        break;
    case QEvent::ParentChange:
        attachToParent();
        updateParent(_lastArea);
        break;
    default:
        break;
    }
    return false;
}

} // namespace quorvel
