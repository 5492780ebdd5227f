/*
 * Shows text cut to a number of lines, with size, painting and reported texts all drawn from the
 * same cached line layouts. Layouts are cached by width alone, so a change to the text, font or
 * line height must call forgetLayouts() before anything measures again, and updateGeometry() so
 * the parent layout asks anew. A colour change only repaints.
 */
#include "core/components/clamped_label.h"

#include "core/components/clamped_lines.h"
#include "core/screen_kit/label_text.h"
#include "core/theme/text_baseline.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

ClampedLabel::ClampedLabel(int maxLines, QWidget *parent)
    : QWidget(parent), _maxLines(std::max(1, maxLines)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Parent layouts ask for a height by width only when the policy carries this flag, so it is
    // set on a copy and the policy applied again.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ClampedLabel::setTextStyle(TextRole role, const QColor &color) {
    const AppTheme &theme = AppTheme::current();
    const TextStyle style = theme.textStyle(role);
    setFont(theme.font(role));
    _lineHeight = style.lineHeight;
    setColor(color.isValid() ? color : theme.color(style.color));
    // Needed even though a font change clears the cache in changeEvent(): the line height is set
    // after the font and is part of each cached layout.
    forgetLayouts();
    updateGeometry();
}

void ClampedLabel::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    update();
}

void ClampedLabel::setText(const QString &text) {
    if (text == _text)
        return;
    _text = text;
    forgetLayouts();
    // Tooltip and accessible name are limited to 600 characters; a longer tooltip ends with an
    // ellipsis.
    setPlainToolTip(this, text.size() > 600 ? text.left(600) + QChar(0x2026) : text);
    setAccessibleName(text.left(600));
    updateGeometry();
    update();
}

int ClampedLabel::lineHeight() const {
    return clampedLineHeight(font(), _lineHeight);
}

// Slots are refilled in turn, so the returned reference points into the cache and can be
// overwritten by later calls for other widths. Use it before asking for more.
const ClampedLines &ClampedLabel::layoutFor(int width) const {
    for (const ClampedLines &cached : _layouts)
        if (cached.width == width)
            return cached;
    ClampedLines &entry = _layouts[_nextSlot];
    _nextSlot = (_nextSlot + 1) % cachedWidths;
    entry = clampLines(_text, font(), width, _maxLines, lineHeight());
    return entry;
}

void ClampedLabel::forgetLayouts() {
    for (ClampedLines &cached : _layouts)
        cached = ClampedLines();
}

QStringList ClampedLabel::shownLines() const {
    return layoutFor(width()).lines;
}

bool ClampedLabel::isCut() const {
    return layoutFor(width()).cut;
}

QSize ClampedLabel::sizeHint() const {
    // Rounded up from the fractional advance, so a text given its own width never wraps.
    const int natural =
        std::min(int(std::ceil(QFontMetricsF(font()).horizontalAdvance(_text.left(200)))), 480);
    return {natural, heightForWidth(std::max(natural, 1))};
}

QSize ClampedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("M…")), lineHeight()};
}

// Empty text still takes one line. The tallest line sets the height of all: three lines with a
// base of 20 and one needing 24 give 72.
int ClampedLabel::heightForWidth(int width) const {
    const ClampedLines &layout = layoutFor(width);
    const qsizetype lines = std::max<qsizetype>(1, layout.lines.size());
    return int(lines) * std::max(lineHeight(), layout.lineHeight);
}

QRect ClampedLabel::lineBox(int index) const {
    // Must match the line height used in heightForWidth(), or the last line would fall outside the
    // widget.
    const int height = std::max(lineHeight(), layoutFor(width()).lineHeight);
    return QRect(0, index * height, width(), height);
}

QList<PaintedText> ClampedLabel::paintedTexts() const {
    QList<PaintedText> texts;
    const ClampedLines &layout = layoutFor(width());
    for (qsizetype i = 0; i < layout.lines.size(); ++i)
        texts.append(
            {layout.lines.at(i), font(), lineBox(int(i)), int(Qt::AlignLeft | Qt::AlignVCenter), true});
    return texts;
}

void ClampedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(_color.isValid() ? _color : AppTheme::current().color(ColorRole::text));
    for (const PaintedText &line : paintedTexts()) {
        painter.setFont(line.font);
        drawCentredLine(painter, line.box, Qt::Alignment(line.flags) & Qt::AlignHorizontal_Mask, line.text);
    }
}

void ClampedLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        forgetLayouts();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace quorvel
