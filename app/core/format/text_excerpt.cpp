/*
 * Shortens a text in two stages: a bounded head is simplified, then cut at a grapheme boundary if
 * it is still too long.
 */
#include "core/format/text_excerpt.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quorvel {

QString excerpt(const QString &text, int maxLength) {
    maxLength = std::max(maxLength, 1);
    // Only what can show is looked at: a huge text costs no more than a short one.
    const qsizetype window = qsizetype(maxLength) * 4 + 16;
    // With maxLength 12 the window is 64 characters.
    const QString head = text.size() > window ? text.left(window) : text;
    const QString simple = head.simplified();
    // Trailing white space alone does not count as more text, so it earns no ellipsis.
    const bool moreBeyond = head.size() < text.size() && std::any_of(text.cbegin() + head.size(), text.cend(),
                                                                     [](QChar c) { return !c.isSpace(); });
    if (simple.size() <= maxLength)
        return moreBeyond ? simple + QChar(0x2026) : simple;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, simple);
    // One place is kept for the ellipsis: 12 leaves 11 characters of text.
    graphemes.setPosition(maxLength - 1);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    qsizetype cut = std::max<qsizetype>(graphemes.position(), 0);
    return simple.left(cut).trimmed() + QChar(0x2026);
}

} // namespace quorvel
