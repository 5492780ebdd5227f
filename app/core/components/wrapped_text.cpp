/*
 * Connects a WrappedTextLayout, which breaks and draws the lines, to Qt's widget layout and
 * painting. Changes to text, font or direction go to _lines, which drops its layout, and then to
 * invalidate(), which has Qt ask for the size again and repaint. The lines are laid out again only
 * when a size, a line count or a paint next needs them.
 */
#include "core/components/wrapped_text.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace quorvel {

namespace {

// What the tooltip and the accessible name carry of a long text.
constexpr qsizetype summaryLength = 600;

} // namespace

WrappedText::WrappedText(QWidget *parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    _lines.setDirection(layoutDirection());
    setTextStyle(TextRole::bodyMedium);
}

WrappedText::~WrappedText() = default;

void WrappedText::setText(const QString &text) {
    if (text == _lines.text())
        return;
    _lines.setText(text);
    setAccessibleName(text.size() > summaryLength ? text.left(summaryLength) + QChar(0x2026) : text);
    invalidate();
}

void WrappedText::setTextStyle(TextRole role, const QColor &color) {
    const AppTheme &theme = AppTheme::current();
    const TextStyle style = theme.textStyle(role);
    _lineHeightFactor = style.lineHeight;
    _color = color.isValid() ? color : theme.color(style.color);
    // _lineHeightFactor must be set before this, because the FontChange handler passes it on to
    // _lines. An unchanged font sends no event, so setStyle is also called directly below;
    // otherwise a new factor alone would be lost.
    setFont(theme.font(role)); // FontChange lays the text out again
    _lines.setStyle(font(), _lineHeightFactor);
    invalidate();
}

void WrappedText::setColor(const QColor &color) {
    if (color == _color)
        return;
    // The colour is only the painter's pen and does not affect the lines, so a repaint is enough.
    _color = color;
    update();
}

void WrappedText::invalidate() {
    updateGeometry();
    update();
}

int WrappedText::lineCount() const {
    return _lines.lineCount(width());
}

int WrappedText::heightForWidth(int width) const {
    return _lines.heightForWidth(width);
}

QSize WrappedText::sizeHint() const {
    // As wide as the text's first stretch, up to a comfortable reading width.
    const int natural = std::min(fontMetrics().horizontalAdvance(_lines.text().left(200)), 480);
    return {natural, heightForWidth(std::max(natural, 1))};
}

QSize WrappedText::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('M')) * 2,
            _lines.text().isEmpty() ? 0 : _lines.baseLineHeight()};
}

QList<PaintedText> WrappedText::paintedTexts() const {
    return _lines.paintedTexts(width(), QPoint(0, 0));
}

void WrappedText::paintEvent(QPaintEvent *event) {
    if (_lines.text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(_color);
    _lines.draw(painter, width(), QPoint(0, 0), event->rect());
}

void WrappedText::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        _lines.setStyle(font(), _lineHeightFactor);
        invalidate();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        _lines.setDirection(layoutDirection());
        invalidate();
    }
    QWidget::changeEvent(event);
}

} // namespace quorvel
