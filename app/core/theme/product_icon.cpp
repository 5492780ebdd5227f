/*
 * Paints the mark on demand through a QIconEngine. Both paint and pixmap end in drawMark, so a
 * picture handed to the window system matches one painted straight into a widget. The engine has
 * no fields, and the icon mode and state change nothing in the drawing.
 */
#include "core/theme/product_icon.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace quorvel {

namespace {

// Draws the mark into `rect`, a square.
void drawMark(QPainter &painter, const QRect &rect) {
    const int size = rect.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The accent comes from the light theme whichever theme is current, so the icon does not
    // follow a theme switch.
    painter.setBrush(AppTheme::light().color(ColorRole::accent));
    painter.drawRoundedRect(QRectF(rect), size * 0.28, size * 0.28);
    // Integer division throughout: a 16-pixel mark gets a 9-pixel sparkle at offset 3, leaving 3
    // pixels before it and 4 after.
    const int inner = size * 3 / 5;
    painter.drawPixmap(rect.x() + (size - inner) / 2, rect.y() + (size - inner) / 2,
                       AppIcons::pixmap(icons::sparkle, Qt::white, inner));
    painter.restore();
}

class ProductIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override {
        // The mark stays square: in a 48 by 32 rectangle it is 32 wide and starts 8 pixels in.
        const int side = std::min(rect.width(), rect.height());
        drawMark(*painter, QRect(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                                 side, side));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap result(size);
        // A new QPixmap has undefined content, and the rounded corners are not painted over.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, result.rect(), mode, state);
        return result;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return productIconSizes(); }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new ProductIconEngine; }
    QString key() const override { return QStringLiteral("quorvel-product"); }
};

} // namespace

QIcon productIcon() {
    return QIcon(new ProductIconEngine);
}

QList<QSize> productIconSizes() {
    QList<QSize> sizes;
    for (const int side : {16, 32, 48, 64, 128})
        sizes.append(QSize(side, side));
    return sizes;
}

} // namespace quorvel
