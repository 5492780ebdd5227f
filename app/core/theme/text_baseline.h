#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace quorvel {

// One line of text sits where its font's own ascent and descent put it, whatever script it holds.
// The fallback fonts that draw Devanagari, Thai or Chinese have other ascents and descents; centring
// each line by the metrics of the fonts it happens to use would lift a Hindi label 2 pixels above
// the icon beside it and drop a Chinese one. Every text of the application is placed by this rule.

// The baseline that centres one line of `font` in `box`.
qreal centredBaseline(const QFont &font, const QRectF &box);

// The height one line of `text` in `font` needs when it sits on the centred baseline: the font's
// ascent and descent, plus equal room above and below for glyphs of fallback fonts that reach past
// them (so the baseline stays where the font's own metrics put it).
qreal centredLineHeight(const QFont &font, const QString &text);

// Draws `text` on one line in the painter's font and pen: aligned horizontally in `box` by
// `alignment`, vertically on the centred baseline.
void drawCentredLine(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QString &text);

} // namespace quorvel
