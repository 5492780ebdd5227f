#include "core/theme/text_baseline.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace quorvel {

qreal centredBaseline(const QFont &font, const QRectF &box) {
    const QFontMetricsF metrics(font);
    return box.top() + (box.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
}

qreal centredLineHeight(const QFont &font, const QString &text) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const qreal above = std::max<qreal>(0, line.ascent() - metrics.ascent());
    const qreal below = std::max<qreal>(0, line.descent() - metrics.descent());
    return metrics.ascent() + metrics.descent() + 2 * std::max(above, below);
}

namespace {

// One line shaped once: its glyph runs with the line's top at 0, its width and its ascent.
struct ShapedLine {
    QList<QGlyphRun> runs;
    qreal width = 0;
    qreal ascent = 0;
};

// Lines drawn by cards are painted again at every scroll and sync; shaping them is most of what
// drawing a line costs, so the shaped lines are kept (the most recent few thousand).
const ShapedLine &shapedLine(const QFont &font, const QPaintDevice *device, const QString &text) {
    static QCache<QString, ShapedLine> cache(4096);
    const int dpi = device ? device->logicalDpiY() : 0;
    QString key = font.key();
    key += QChar(0x1F);
    key += QString::number(dpi);
    key += QChar(0x1F);
    key += text;
    if (const ShapedLine *known = cache.object(key))
        return *known;
    auto *shaped = new ShapedLine;
    QTextLayout layout(text, device ? QFont(font, device) : font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (line.isValid()) {
        shaped->runs = layout.glyphRuns();
        shaped->width = line.naturalTextWidth();
        shaped->ascent = line.ascent();
    }
    const ShapedLine &result = *shaped;
    cache.insert(key, shaped);
    return result;
}

} // namespace

void drawCentredLine(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text) {
    if (text.isEmpty())
        return;
    const ShapedLine &line = shapedLine(painter.font(), painter.device(), text);
    qreal x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - line.width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - line.width) / 2;
    // The runs hang from the line's top, where the line's own ascent puts its baseline.
    const QPointF origin(x, centredBaseline(painter.font(), box) - line.ascent);
    for (const QGlyphRun &run : line.runs)
        painter.drawGlyphRun(origin, run);
}

} // namespace quorvel
