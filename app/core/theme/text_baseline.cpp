/*
 * Works from the metrics of the given font alone: drawCentredLine takes its baseline from
 * centredBaseline, and centredLineHeight lays the text out to measure how far fallback glyphs pass
 * those metrics.
 */
#include "core/theme/text_baseline.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace quorvel {

qreal centredBaseline(const QFont &font, const QRectF &box) {
    const QFontMetricsF metrics(font);
    // A box with top 10 and height 30, ascent 12 and descent 4 give 10 + 7 + 12 = 29.
    return box.top() + (box.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
}

qreal centredLineHeight(const QFont &font, const QString &text) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // Line metrics of 15 and 5 against the font's 12 and 4 give 3 above and 1 below, so the height
    // is 16 + 2 * 3 = 22.
    const qreal above = std::max<qreal>(0, line.ascent() - metrics.ascent());
    const qreal below = std::max<qreal>(0, line.descent() - metrics.descent());
    return metrics.ascent() + metrics.descent() + 2 * std::max(above, below);
}

void drawCentredLine(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text) {
    qreal x = box.left();
    // Only a line placed right or centred needs its advance (measuring it shapes the text again).
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(text);
        x = (alignment & Qt::AlignRight) ? box.right() - width : box.left() + (box.width() - width) / 2;
    }
    painter.drawText(QPointF(x, centredBaseline(painter.font(), box)), text);
}

} // namespace quorvel
