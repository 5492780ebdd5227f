#pragma once

#include "core/components/painted_text.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace quorvel {

// A text cut to at most `maxLines` lines of `width`: it wraps at word boundaries (anywhere inside
// an over-long word), its own line breaks end lines, and the last line ends with an ellipsis when
// text is left over. ClampedLabel shows one; cards that draw their texts themselves use the same
// lines so that both look alike.
struct ClampedLines {
    int width = -1;
    QStringList lines;
    bool cut = false;
    int lineHeight = 0; // the base line height, or more where a fallback font is taller
};

// The height of one line in `font` with a role's line-height factor (0 for the font's own).
int clampedLineHeight(const QFont &font, qreal lineHeightFactor);

ClampedLines clampLines(const QString &text, const QFont &font, int width, int maxLines, int baseLineHeight);

// For cards that draw clamped lines themselves, one under the other from the top of `area`,
// `lineHeight` apart: where line `index` goes, how the lines are reported to layout checks (cut on
// purpose), and the drawing of the lines that meet `exposed`, in the painter's font and pen.
QRect clampedLineBox(const QRect &area, int lineHeight, int index);
QList<PaintedText> clampedPaintedTexts(const ClampedLines &lines, const QFont &font, const QRect &area,
                                       int lineHeight);
void drawClampedLines(QPainter &painter, const ClampedLines &lines, const QRect &area, int lineHeight,
                      const QRect &exposed);

} // namespace quorvel
