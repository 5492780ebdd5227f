/*
 * Lays text out with Qt and looks for glyph index 0, the missing-glyph shape, in the resulting
 * runs. The whole text is tried first, and only when that fails is it split into grapheme
 * clusters, each laid out alone to find the failing ones.
 */
#include "support/text/glyph_coverage.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace quorvel::test {

namespace {

// True when a laid-out run of `text` in `font` uses the missing-glyph shape anywhere.
bool hasMissingGlyph(const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(1e6);
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns())
        if (run.glyphIndexes().contains(0u))
            return true;
    return false;
}

} // namespace

QStringList undrawableCharacters(const QFont &font, QString text) {
    // Tabs, line breaks and other control characters become spaces so that they are not reported
    // as undrawable.
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    if (text.trimmed().isEmpty() || !hasMissingGlyph(font, text))
        return {};
    QStringList missing;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        start = end;
        if (cluster.trimmed().isEmpty() || !hasMissingGlyph(font, cluster))
            continue;
        // A failing cluster lists all its code points, even when only one of them lacks a glyph.
        for (const char32_t code : cluster.toUcs4()) {
            // Pads to at least four hex digits: 0x378 gives "U+0378", 0x1F600 gives "U+1F600".
            const QString name = QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
            if (!missing.contains(name))
                missing.append(name);
        }
    }
    return missing;
}

} // namespace quorvel::test
