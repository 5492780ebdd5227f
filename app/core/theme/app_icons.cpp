/*
 * Turns single-colour SVG resources into tinted pixmaps and icons. An icon holds an engine that
 * keeps only a name and two colours; each paint or pixmap request picks a colour by mode and goes
 * through AppIcons::pixmap. That function looks in the application-wide QPixmapCache first and
 * rasterises the SVG only on a miss. Size and scale are therefore settled at drawing time, not
 * when the icon is made.
 */
#include "core/theme/app_icons.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>

namespace quorvel {

namespace {

const QColor disabledFallback(0x9299A8);

// Renders one SVG in one colour: the shape's alpha, filled with the colour.
QPixmap renderTinted(const QString &name, const QColor &color, int pixelSize) {
    QImage image(pixelSize, pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(AppIcons::path(name));
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, pixelSize, pixelSize));
        // SourceIn keeps the alpha already in the image and replaces its colour, so the fill must
        // come after the SVG is rendered; antialiased edges stay soft.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    return QPixmap::fromImage(image);
}

// Draws the tinted SVG at whatever size and scale a view asks for.
class TintedSvgIconEngine : public QIconEngine {
public:
    TintedSvgIconEngine(const QString &name, const QColor &color, const QColor &disabled)
        : _name(name), _color(color), _disabled(disabled.isValid() ? disabled : disabledFallback) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        // The icon stays square and centred: a 40 by 24 rectangle gives side 24, drawn 8 pixels in
        // from the left.
        const int side = std::min(rect.width(), rect.height());
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap image = AppIcons::pixmap(_name, colorFor(mode), side, ratio);
        const QRect target(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side,
                           side);
        painter->drawPixmap(target, image);
    }

    // `size` is in device pixels here; QIcon sets the pixmap's scale afterwards.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        // Without this check an empty size would still yield a pixmap, since AppIcons::pixmap
        // raises its pixel size to at least 1.
        if (side <= 0)
            return QPixmap();
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawPixmap((size.width() - side) / 2, (size.height() - side) / 2,
                           AppIcons::pixmap(_name, colorFor(mode), side, 1.0));
        return result;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new TintedSvgIconEngine(_name, _color, _disabled); }
    QString key() const override { return QStringLiteral("quorvel-tinted-svg"); }
    QString iconName() override { return _name; }
    bool isNull() override { return !AppIcons::has(_name); }

private:
    QColor colorFor(QIcon::Mode mode) const { return mode == QIcon::Disabled ? _disabled : _color; }

    QString _name;
    QColor _color;
    QColor _disabled;
};

} // namespace

QString icons::filled(const QString &name) {
    return name + QStringLiteral("-fill");
}

QString AppIcons::path(const QString &name) {
    return QStringLiteral(":/quorvel/icons/") + name + QStringLiteral(".svg");
}

bool AppIcons::has(const QString &name) {
    return !name.isEmpty() && QFile::exists(path(name));
}

QPixmap AppIcons::pixmap(const QString &name, const QColor &color, int logicalSize, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounds up so a fractional scale never loses a pixel: 17 at 1.5 is 25.5, rendered at 26.
    const int pixelSize = std::max(1, int(std::ceil(logicalSize * ratio)));
    // The key holds device pixels, not the ratio, so 24 at ratio 2 and 48 at ratio 1 share one
    // entry.
    const QString key =
        QStringLiteral("quorvel-icon:%1:%2:%3").arg(name).arg(color.rgba(), 8, 16).arg(pixelSize);
    QPixmap result;
    if (!QPixmapCache::find(key, &result)) {
        result = renderTinted(name, color, pixelSize);
        QPixmapCache::insert(key, result);
    }
    // Set after the lookup on this copy, which detaches from the cached pixmap and leaves the
    // shared entry unchanged.
    result.setDevicePixelRatio(ratio);
    return result;
}

QIcon AppIcons::icon(const QString &name, const QColor &color, const QColor &disabledColor) {
    // QIcon takes ownership of the engine.
    return QIcon(new TintedSvgIconEngine(name, color, disabledColor));
}

} // namespace quorvel
