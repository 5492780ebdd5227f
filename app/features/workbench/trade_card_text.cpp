#include "features/workbench/trade_card_text.h"

#include "core/theme/app_theme.h"
#include "core/theme/text_baseline.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr int lineFlags = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

void ClampedText::setStyle(TextRole role, const QColor &color) {
    const AppTheme &theme = AppTheme::current();
    const TextStyle style = theme.textStyle(role);
    setStyle(theme.font(role), color.isValid() ? color : theme.color(style.color), style.lineHeight);
}

void ClampedText::setStyle(const QFont &font, const QColor &color, qreal lineHeightFactor) {
    _font = font;
    _color = color;
    _baseLineHeight = clampedLineHeight(font, lineHeightFactor);
    _lines = ClampedLines();
}

bool ClampedText::setText(const QString &text) {
    if (text == _text)
        return false;
    _text = text;
    _lines = ClampedLines();
    return true;
}

const ClampedLines &ClampedText::linesAt(int width) const {
    if (_lines.width != width)
        _lines = clampLines(_text, _font, width, _maxLines, _baseLineHeight);
    return _lines;
}

int ClampedText::lineHeightAt(int width) const {
    return std::max(_baseLineHeight, linesAt(width).lineHeight);
}

int ClampedText::heightAt(int width) const {
    return int(std::max<qsizetype>(1, linesAt(width).lines.size())) * lineHeightAt(width);
}

void ClampedText::paint(QPainter &painter, const QRect &box) const {
    const ClampedLines &lines = linesAt(box.width());
    const int lineHeight = lineHeightAt(box.width());
    painter.setPen(_color);
    painter.setFont(_font);
    for (qsizetype i = 0; i < lines.lines.size(); ++i)
        drawCentredLine(painter, QRect(box.left(), box.top() + int(i) * lineHeight, box.width(), lineHeight),
                        Qt::AlignLeft, lines.lines.at(i));
}

void ClampedText::appendTexts(QList<PaintedText> &texts, const QRect &box) const {
    const ClampedLines &lines = linesAt(box.width());
    const int lineHeight = lineHeightAt(box.width());
    for (qsizetype i = 0; i < lines.lines.size(); ++i)
        texts.append({lines.lines.at(i), _font,
                      QRect(box.left(), box.top() + int(i) * lineHeight, box.width(), lineHeight), lineFlags,
                      true});
}

QSize LineText::size() const {
    return {int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))),
            int(std::ceil(centredLineHeight(font, text)))};
}

void LineText::paint(QPainter &painter, const QRect &box) const {
    painter.setPen(color);
    painter.setFont(font);
    drawCentredLine(painter, box, Qt::AlignLeft, text);
}

PaintedText LineText::painted(const QRect &box) const {
    return {text, font, box, lineFlags, false};
}

} // namespace quorvel
