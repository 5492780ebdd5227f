#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextOption>

namespace quorvel {

// Wrapped text without a lone short last line and without a line that ends right after a "·".
//
// A wrapped text whose last line holds one word (one Chinese character with its punctuation, one
// Hindi word with its danda) or less than a fifth of the line reads as if cut off. Such a text is
// laid out again with its second-last line narrowed just enough to hand words down to the last
// line, so the two share the text; the lines before them and the line count stay as they were.
// A last line after a line break of the text itself is left alone, and so is a text whose
// second-last line has nothing it can give; only wrapping at word boundaries is balanced.
//
// Text drawn by QPainter::drawText into a box gets one width for all its lines; balancedWidth
// narrows the box instead.
//
//     const WrapPlan plan = planWrap(text, font, option, width);
//     layout.beginLayout();
//     for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
//         line.setLineWidth(plan.widthOfLine(line.lineNumber(), width));

// Whether `line` (the last of two or more lines `lineWidth` wide, the hard break before it
// excluded) stands alone: one word, or narrower than a fifth of the line. Words are found as a
// line breaker finds them (Thai by its dictionary); each Chinese, Japanese or Korean character
// counts as one; punctuation counts as none.
bool isLoneLastLine(const QString &line, const QFont &font, qreal lineWidth);

struct WrapPlan {
    int lines = 0;              // the line count at the full width
    qreal secondLastWidth = -1; // the width of the second-last line; below 0 it is the full width

    qreal widthOfLine(int index, qreal fullWidth) const {
        return secondLastWidth >= 0 && index == lines - 2 ? secondLastWidth : fullWidth;
    }
    bool operator==(const WrapPlan &) const = default;
};

// How `text` wraps in `font` with `option` at `width`: whether and how far its second-last line is
// narrowed. `text` is the text as laid out (line breaks as QChar::LineSeparator).
WrapPlan planWrap(const QString &text, const QFont &font, const QTextOption &option, qreal width);

// The lines of `text` laid out by `plan` (a hard line break stays at the end of its line as
// QChar::LineSeparator).
QStringList wrappedLines(const QString &text, const QFont &font, const QTextOption &option, qreal width,
                         const WrapPlan &plan = WrapPlan());

// The narrowest width up to `width` at which `text` (wrapped at words) keeps the number of lines
// it has at `width`, no line sticking out: the width that balances its lines, for text drawn by
// QPainter::drawText into a box (which gives every line one width).
int balancedWidth(const QString &text, const QFont &font, int width);

// `text` with the spaces that follow each "·" made non-breaking, so that a wrapped line never ends
// with the separator and the separator starts the line of what it introduces: "A · B" breaks only
// before the "·". The length and every other character stay as they were.
QString keepSeparatorsWithNext(QString text);

} // namespace quorvel
