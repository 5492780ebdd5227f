#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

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

} // namespace quorvel
