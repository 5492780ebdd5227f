#include "core/theme/text_baseline.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quorvel {

qreal centredBaseline(const QFont &font, const QRectF &box) {
    const QFontMetricsF metrics(font);
    return box.top() + (box.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
}

void drawCentredLine(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text) {
    const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    qreal x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    painter.drawText(QPointF(x, centredBaseline(painter.font(), box)), text);
}

} // namespace quorvel
