/*
 * Lays out and paints a run of characters in cells, where digits share one width and other
 * characters keep their own. The widget path measures with the stored digit width and paints
 * inside textBox. The static path does the same from a font and a text alone, measuring the digits
 * on each call. Within each path, sizes and drawing must use the same advances, or the run would
 * not end at the right edge of its box.
 */
#include "core/components/tabular_figures.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace quorvel {

TabularFigures::TabularFigures(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Measures the digits of the initial font; without this the digit width would stay 0 until a
    // caller sets a font.
    setTextFont(font());
}

void TabularFigures::setText(const QString &text) {
    if (text == _text)
        return;
    // The old width has to be taken before the text is replaced. "02:05" to "02:04" only repaints,
    // while "9:59" to "10:00" gains a digit and also asks for a new layout.
    const int before = textWidth();
    _text = text;
    setAccessibleName(text);
    if (textWidth() != before)
        updateGeometry();
    update();
}

// Set the font here rather than through setFont, since the widest digit is measured in this method
// only.
void TabularFigures::setTextFont(const QFont &font) {
    setFont(font);
    const QFontMetrics metrics(font);
    _digitWidth = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        _digitWidth = std::max(_digitWidth, metrics.horizontalAdvance(QLatin1Char(digit)));
    updateGeometry();
    update();
}

void TabularFigures::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    update();
}

// With digits 14 wide and a colon 6 wide, "02:05" takes 4 * 14 + 6 = 62.
int TabularFigures::advanceOf(QChar c) const {
    return c.isDigit() ? _digitWidth : fontMetrics().horizontalAdvance(c);
}

int TabularFigures::textWidth() const {
    int width = 0;
    for (QChar c : _text)
        width += advanceOf(c);
    return width;
}

int TabularFigures::textHeight() const {
    // The figures' own box can reach beyond the font's line height.
    const QFontMetrics metrics = fontMetrics();
    // The huge rectangle keeps the sample from being wrapped, and the fixed sample keeps the
    // height the same whatever text is shown.
    return std::max(metrics.height(),
                    metrics
                        .boundingRect(QRect(0, 0, 1 << 20, 1 << 10), int(Qt::AlignLeft | Qt::AlignVCenter),
                                      QStringLiteral("0123456789:"))
                        .height());
}

QSize TabularFigures::sizeHint() const {
    return {textWidth(), textHeight()};
}

QRect TabularFigures::textBox() const {
    // Right-aligned: the figures grow to the left, their end stays put.
    const int width = textWidth();
    const int textHeight = this->textHeight();
    // A run 62 wide in a widget 100 wide starts at 38. In a widget narrower than the run it starts
    // at 0 and runs over on the right.
    return QRect(std::max(0, this->width() - width), std::max(0, (height() - textHeight) / 2), width,
                 textHeight);
}

QList<PaintedText> TabularFigures::paintedTexts() const {
    if (_text.isEmpty())
        return {};
    // Each character is drawn alone in its cell; report the whole run in the box they fill.
    return {PaintedText{_text, font(), textBox(), int(Qt::AlignLeft | Qt::AlignVCenter), false}};
}

namespace {

int digitWidthOf(const QFontMetrics &metrics) {
    int width = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        width = std::max(width, metrics.horizontalAdvance(QLatin1Char(digit)));
    return width;
}

int figuresHeight(const QFontMetrics &metrics) {
    return std::max(metrics.height(),
                    metrics
                        .boundingRect(QRect(0, 0, 1 << 20, 1 << 10), int(Qt::AlignLeft | Qt::AlignVCenter),
                                      QStringLiteral("0123456789:"))
                        .height());
}

} // namespace

// Must add up widths as paint does, since textBoxIn places the run by this size.
QSize TabularFigures::sizeFor(const QFont &font, const QString &text) {
    const QFontMetrics metrics(font);
    const int digit = digitWidthOf(metrics);
    int width = 0;
    for (QChar c : text)
        width += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    return {width, figuresHeight(metrics)};
}

QRect TabularFigures::textBoxIn(const QRect &box, const QFont &font, const QString &text) {
    const QSize size = sizeFor(font, text);
    return QRect(box.left() + std::max(0, box.width() - size.width()),
                 box.top() + std::max(0, (box.height() - size.height()) / 2), size.width(), size.height());
}

QRect TabularFigures::paint(QPainter &painter, const QRect &box, const QFont &font, const QString &text,
                            const QColor &color) {
    const QFontMetrics metrics(font);
    const int digit = digitWidthOf(metrics);
    const QRect textBox = textBoxIn(box, font, text);
    // Saved and restored so that the caller's font and pen survive the call.
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    int x = textBox.left();
    for (QChar c : text) {
        const int advance = c.isDigit() ? digit : metrics.horizontalAdvance(c);
        painter.drawText(QRect(x, textBox.top(), advance, textBox.height()), Qt::AlignCenter, QString(c));
        x += advance;
    }
    painter.restore();
    return textBox;
}

void TabularFigures::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(_color.isValid() ? _color : palette().color(QPalette::WindowText));
    const QRect box = textBox();
    int x = box.left();
    for (QChar c : _text) {
        const int advance = advanceOf(c);
        // A narrow digit is centred in its cell, so its neighbours stay put when it changes.
        painter.drawText(QRect(x, box.top(), advance, box.height()), Qt::AlignCenter, QString(c));
        x += advance;
    }
}

} // namespace quorvel
