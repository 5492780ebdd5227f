/*
 * Measures single unwrapped lines through a cache shared by all callers, and breaks, measures and
 * paints clamped texts without a widget. A ClampedText holds the text, font, colour and line
 * limit; linesAt breaks the text for a width on demand and keeps the result in _layouts. Heights,
 * painted texts and drawing all start from those lines, so they agree on where each line sits. A
 * setter that changes what the breaking depends on must forget the cached lines.
 */
#include "core/components/clamped_text.h"

#include "core/theme/text_baseline.h"

#include <QPainter>

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace quorvel {

QSize singleLineSize(const QFont &font, const QString &text) {
    // Cards ask for the same labels, figures and names again and again (every card of a list,
    // every width): each is shaped once.
    static QHash<QString, QSize> known;
    // The separator character keeps the end of the font key apart from the start of the text.
    const QString key = font.key() + QChar(0x1F) + text;
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    const QFontMetricsF metrics(font);
    const int height = std::max(QFontMetrics(font).height(), int(std::ceil(centredLineHeight(font, text))));
    const QSize size(int(std::ceil(metrics.horizontalAdvance(text))), height);
    // Dropping everything at 4096 entries bounds the memory; texts still in use are just measured
    // again.
    if (known.size() >= 4096)
        known.clear();
    known.insert(key, size);
    return size;
}

ClampedText::ClampedText(int maxLines, TextRole role) : _maxLines(std::max(1, maxLines)) {
    setStyle(role);
}

void ClampedText::setStyle(TextRole role, const QColor &color) {
    const AppTheme &theme = AppTheme::current();
    const TextStyle style = theme.textStyle(role);
    setStyle(theme.font(role), color.isValid() ? color : theme.color(style.color), style.lineHeight);
}

void ClampedText::setStyle(const QFont &font, const QColor &color, qreal lineHeightFactor) {
    _font = font;
    _color = color;
    _baseLineHeight = clampedLineHeight(font, lineHeightFactor);
    _layouts.forget();
}

void ClampedText::setMaxLines(int lines) {
    lines = std::max(1, lines);
    if (lines == _maxLines)
        return;
    _maxLines = lines;
    _layouts.forget();
}

bool ClampedText::setText(const QString &text) {
    // The same text keeps its cached lines, and the false result lets a caller skip a new layout.
    if (text == _text)
        return false;
    _text = text;
    _layouts.forget();
    return true;
}

const ClampedLines &ClampedText::linesAt(int width) const {
    return _layouts.at(width, [this](int w) { return clampLines(_text, _font, w, _maxLines, _baseLineHeight); });
}

int ClampedText::lineHeightAt(int width) const {
    return std::max(_baseLineHeight, linesAt(width).lineHeight);
}

int ClampedText::heightAt(int width) const {
    const qsizetype lines = std::max<qsizetype>(1, linesAt(width).lines.size());
    return int(lines) * lineHeightAt(width);
}

QList<PaintedText> ClampedText::paintedTexts(const QPoint &origin, int width) const {
    const ClampedLines &lines = linesAt(width);
    const int lineHeight = lineHeightAt(width);
    QList<PaintedText> texts;
    texts.reserve(lines.lines.size());
    // Lines stack from the origin: with a line height of 20 and an origin at y 100, the line at
    // index 2 gets its top at 140.
    for (qsizetype i = 0; i < lines.lines.size(); ++i)
        texts.append({lines.lines.at(i), _font, QRect(origin.x(), origin.y() + int(i) * lineHeight, width, lineHeight),
                      int(Qt::AlignLeft | Qt::AlignVCenter), true});
    return texts;
}

void ClampedText::draw(QPainter &painter, const QPoint &origin, int width) const {
    painter.setPen(_color);
    painter.setFont(_font);
    for (const PaintedText &line : paintedTexts(origin, width))
        drawCentredLine(painter, line.box, Qt::AlignLeft, line.text);
}

} // namespace quorvel
