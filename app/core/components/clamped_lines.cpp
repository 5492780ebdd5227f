#include "core/components/clamped_lines.h"

#include "core/theme/text_baseline.h"

#include <QCache>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Texts longer than this are never laid out in full: no card shows more than a few lines.
constexpr qsizetype layoutLimit = 4000;

} // namespace

int clampedLineHeight(const QFont &font, qreal lineHeightFactor) {
    const int natural = QFontMetrics(font).height();
    return lineHeightFactor > 0 ? std::max(natural, qRound(font.pixelSize() * lineHeightFactor)) : natural;
}

namespace {

ClampedLines layOutLines(const QString &text, const QFont &font, int width, int maxLines, int baseLineHeight);

} // namespace

ClampedLines clampLines(const QString &text, const QFont &font, int width, int maxLines, int baseLineHeight) {
    // Cards are made again for the same records (a page opened again, a card scrolled back into
    // view, a search typed and cleared): the lines of a text at a width are laid out once and kept
    // (the most recent few thousand).
    static QCache<QString, ClampedLines> known(4096);
    QString key = font.key();
    key += QChar(0x1F);
    key += QString::number(width);
    key += QChar(0x1F);
    key += QString::number(maxLines);
    key += QChar(0x1F);
    key += QString::number(baseLineHeight);
    key += QChar(0x1F);
    key += QStringView(text).left(layoutLimit + 1);
    if (const ClampedLines *found = known.object(key))
        return *found;
    ClampedLines entry = layOutLines(text, font, width, maxLines, baseLineHeight);
    known.insert(key, new ClampedLines(entry));
    return entry;
}

namespace {

ClampedLines layOutLines(const QString &text, const QFont &font, int width, int maxLines, int baseLineHeight) {
    ClampedLines entry;
    entry.width = width;
    maxLines = std::max(1, maxLines);
    if (text.isEmpty() || width <= 0)
        return entry;
    const QString source = text.left(layoutLimit);
    QString shown = source;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int start = 0;
    while (entry.lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        start = line.textStart();
        entry.lines.append(source.mid(line.textStart(), line.textLength()));
    }
    const bool more = layout.createLine().isValid() || source.size() < text.size();
    layout.endLayout();
    if (entry.lines.isEmpty())
        return entry;
    if (more) {
        // The last line takes the rest of the text, elided to the width.
        const QString rest = source.mid(start).replace(QLatin1Char('\n'), QLatin1Char(' '));
        entry.lines.last() = QFontMetrics(font).elidedText(rest.left(1000) + QChar(0x2026), Qt::ElideRight, width);
        entry.cut = true;
    }
    entry.lineHeight = baseLineHeight;
    for (QString &line : entry.lines) {
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QChar::LineSeparator))
            line.chop(1);
        // Characters from a fallback font (Chinese, Thai, Devanagari) may stand taller than the
        // font's own line.
        entry.lineHeight = std::max(entry.lineHeight, int(std::ceil(centredLineHeight(font, line))));
    }
    return entry;
}

} // namespace

QRect clampedLineBox(const QRect &area, int lineHeight, int index) {
    return QRect(area.left(), area.top() + index * lineHeight, area.width(), lineHeight);
}

QList<PaintedText> clampedPaintedTexts(const ClampedLines &lines, const QFont &font, const QRect &area,
                                       int lineHeight) {
    QList<PaintedText> texts;
    for (qsizetype i = 0; i < lines.lines.size(); ++i)
        texts.append({lines.lines.at(i), font, clampedLineBox(area, lineHeight, int(i)),
                      int(Qt::AlignLeft | Qt::AlignVCenter), true});
    return texts;
}

void drawClampedLines(QPainter &painter, const ClampedLines &lines, const QRect &area, int lineHeight,
                      const QRect &exposed) {
    for (qsizetype i = 0; i < lines.lines.size(); ++i) {
        const QRect box = clampedLineBox(area, lineHeight, int(i));
        if (box.intersects(exposed))
            drawCentredLine(painter, box, Qt::AlignLeft, lines.lines.at(i));
    }
}

} // namespace quorvel
