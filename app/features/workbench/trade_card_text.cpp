/*
 * Measures one line of text and draws it on the same centred baseline, so a box of size() holds
 * what paint() draws.
 */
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

QSize LineText::size() const {
    // Rounded up, since a width of 41.2 cut to 41 would be narrower than the text.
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
