#include "core/components/wrapped_text_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// How a line is reported to layout checks: from the top of its box, on one line.
constexpr int lineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

} // namespace

WrappedTextLayout::WrappedTextLayout() = default;
WrappedTextLayout::~WrappedTextLayout() = default;

void WrappedTextLayout::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    invalidate();
}

void WrappedTextLayout::setStyle(const QFont &font, qreal lineHeightFactor) {
    _font = font;
    _lineHeightFactor = lineHeightFactor;
    invalidate();
}

void WrappedTextLayout::setDirection(Qt::LayoutDirection direction) {
    if (direction == _direction)
        return;
    _direction = direction;
    invalidate();
}

void WrappedTextLayout::invalidate() {
    _layout.reset();
    _layoutWidth = -1;
}

int WrappedTextLayout::baseLineHeight() const {
    const int natural = int(std::ceil(QFontMetricsF(_font).height()));
    return _lineHeightFactor > 0 ? std::max(natural, qRound(_font.pixelSize() * _lineHeightFactor)) : natural;
}

int WrappedTextLayout::lineRounding() const {
    // What drawing a line of text takes beyond its laid-out height (the toolkit rounds each line's
    // ascent and descent up): measured once on a sample, added to every line.
    const QString sample = QStringLiteral("Mg");
    QTextLayout layout(sample, _font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    const int drawn = QFontMetrics(_font).boundingRect(QRect(0, 0, 1000, 1 << 20), lineFlags, sample).height();
    return std::max(0, drawn - int(std::ceil(line.height())));
}

const QTextLayout &WrappedTextLayout::layoutFor(int width) const {
    width = std::max(width, 1);
    if (_layout && _layoutWidth == width)
        return *_layout;
    QString shown = _text;
    // Line breaks of the text end its lines; a lone carriage return or a tab shows as a space.
    shown.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    _layout = std::make_unique<QTextLayout>(shown, _font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(_direction);
    _layout->setTextOption(option);
    _layout->setCacheEnabled(true);
    const int base = baseLineHeight();
    const int rounding = lineRounding();
    const QFontMetricsF metrics(_font);
    _lineTops.clear();
    int y = 0;
    _layout->beginLayout();
    while (true) {
        QTextLine line = _layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // Each line sits on the baseline that centres the font's own ascent and descent in its box
        // (as every text of the application), with equal room above and below for glyphs of
        // fallback fonts (Chinese, Thai, Devanagari) that reach past them.
        const qreal above = std::max<qreal>(0, line.ascent() - metrics.ascent());
        const qreal below = std::max<qreal>(0, line.descent() - metrics.descent());
        const qreal needed = metrics.ascent() + metrics.descent() + 2 * std::max(above, below);
        const int height = std::max({base, int(std::ceil(line.height())) + rounding, int(std::ceil(needed))});
        const qreal baseline = y + (height - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
        line.setPosition(QPointF(0, baseline - line.ascent()));
        _lineTops.append(y);
        y += height;
    }
    _layout->endLayout();
    _lineTops.append(y);
    _layoutWidth = width;
    return *_layout;
}

int WrappedTextLayout::lineCount(int width) const {
    return _text.isEmpty() ? 0 : layoutFor(width).lineCount();
}

int WrappedTextLayout::heightForWidth(int width) const {
    if (_text.isEmpty())
        return 0;
    layoutFor(width);
    return _lineTops.constLast();
}

QList<PaintedText> WrappedTextLayout::paintedTexts(int width, const QPoint &origin) const {
    QList<PaintedText> texts;
    if (_text.isEmpty())
        return texts;
    const QTextLayout &layout = layoutFor(width);
    texts.reserve(layout.lineCount());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = layout.text().mid(line.textStart(), line.textLength());
        // What the line does not draw: its break and the spaces it ends with.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        // A line of nothing but invisible marks (direction marks, joiners) draws nothing.
        if (std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c.category() == QChar::Other_Format; }))
            continue;
        const QRect box(0, _lineTops.at(i), width, _lineTops.at(i + 1) - _lineTops.at(i));
        texts.append({part, _font, box.translated(origin), lineFlags, false});
    }
    return texts;
}

void WrappedTextLayout::draw(QPainter &painter, int width, const QPoint &origin, const QRect &exposed) const {
    if (_text.isEmpty())
        return;
    const QTextLayout &layout = layoutFor(width);
    const QRect local = exposed.translated(-origin);
    // The lines whose boxes meet the exposed area.
    const auto firstAfter = std::upper_bound(_lineTops.cbegin(), _lineTops.cend(), local.top());
    const int first = std::max(0, int(firstAfter - _lineTops.cbegin()) - 1);
    for (int i = first; i < layout.lineCount() && _lineTops.at(i) <= local.bottom(); ++i)
        layout.lineAt(i).draw(&painter, QPointF(origin));
}

} // namespace quorvel
