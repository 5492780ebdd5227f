#include "core/components/wrapped_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// What the tooltip and the accessible name carry of a long text.
constexpr qsizetype summaryLength = 600;
// How a line is reported to layout checks: from the top of its box, on one line.
constexpr int lineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

} // namespace

WrappedText::WrappedText(QWidget *parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setTextStyle(TextRole::bodyMedium);
}

WrappedText::~WrappedText() = default;

void WrappedText::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    setAccessibleName(text.size() > summaryLength ? text.left(summaryLength) + QChar(0x2026) : text);
    invalidate();
}

void WrappedText::setTextStyle(TextRole role, const QColor &color) {
    const AppTheme &theme = AppTheme::current();
    const TextStyle style = theme.textStyle(role);
    _lineHeightFactor = style.lineHeight;
    _color = color.isValid() ? color : theme.color(style.color);
    setFont(theme.font(role)); // FontChange invalidates the layout
    invalidate();
}

void WrappedText::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    update();
}

void WrappedText::invalidate() {
    _layout.reset();
    _layoutWidth = -1;
    updateGeometry();
    update();
}

int WrappedText::baseLineHeight() const {
    const int natural = int(std::ceil(QFontMetricsF(font()).height()));
    return _lineHeightFactor > 0 ? std::max(natural, qRound(font().pixelSize() * _lineHeightFactor))
                                 : natural;
}

int WrappedText::lineRounding() const {
    // What drawing a line of text takes beyond its laid-out height (the toolkit rounds each line's
    // ascent and descent up): measured once on a sample, added to every line.
    const QString sample = QStringLiteral("Mg");
    QTextLayout layout(sample, font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    const int drawn =
        QFontMetrics(font()).boundingRect(QRect(0, 0, 1000, 1 << 20), lineFlags, sample).height();
    return std::max(0, drawn - int(std::ceil(line.height())));
}

const QTextLayout &WrappedText::layoutFor(int width) const {
    width = std::max(width, 1);
    if (_layout && _layoutWidth == width)
        return *_layout;
    QString shown = _text;
    // Line breaks of the text end its lines; a lone carriage return or a tab shows as a space.
    shown.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
    _layout = std::make_unique<QTextLayout>(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    _layout->setTextOption(option);
    _layout->setCacheEnabled(true);
    const int base = baseLineHeight();
    const int rounding = lineRounding();
    const QFontMetricsF metrics(font());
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

int WrappedText::lineCount() const {
    return _text.isEmpty() ? 0 : layoutFor(width()).lineCount();
}

int WrappedText::heightForWidth(int width) const {
    if (_text.isEmpty())
        return 0;
    layoutFor(width);
    return _lineTops.constLast();
}

QSize WrappedText::sizeHint() const {
    // As wide as the text's first stretch, up to a comfortable reading width.
    const int natural = std::min(fontMetrics().horizontalAdvance(_text.left(200)), 480);
    return {natural, heightForWidth(std::max(natural, 1))};
}

QSize WrappedText::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('M')) * 2, _text.isEmpty() ? 0 : baseLineHeight()};
}

QList<PaintedText> WrappedText::paintedTexts() const {
    QList<PaintedText> texts;
    if (_text.isEmpty())
        return texts;
    const QTextLayout &layout = layoutFor(width());
    texts.reserve(layout.lineCount());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = layout.text().mid(line.textStart(), line.textLength());
        // What the line does not draw: its break and the spaces it ends with.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        // A line of nothing but invisible marks (direction marks, joiners) draws nothing.
        if (std::all_of(part.cbegin(), part.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Format; }))
            continue;
        texts.append({part, font(), QRect(0, _lineTops.at(i), width(), _lineTops.at(i + 1) - _lineTops.at(i)),
                      lineFlags, false});
    }
    return texts;
}

void WrappedText::paintEvent(QPaintEvent *event) {
    if (_text.isEmpty())
        return;
    const QTextLayout &layout = layoutFor(width());
    QPainter painter(this);
    painter.setPen(_color);
    const QRect exposed = event->rect();
    // The lines whose boxes meet the exposed area.
    const auto firstAfter = std::upper_bound(_lineTops.cbegin(), _lineTops.cend(), exposed.top());
    const int first = std::max(0, int(firstAfter - _lineTops.cbegin()) - 1);
    for (int i = first; i < layout.lineCount() && _lineTops.at(i) <= exposed.bottom(); ++i)
        layout.lineAt(i).draw(&painter, QPointF(0, 0));
}

void WrappedText::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        invalidate();
    QWidget::changeEvent(event);
}

} // namespace quorvel
