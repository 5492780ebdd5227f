#include "core/components/line_balance.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// A last line narrower than this share of the line stands alone, whatever it holds.
constexpr qreal loneShare = 0.2;

// The words of a line: the items between word boundaries (Unicode's, with the dictionary of
// scripts written without spaces, such as Thai) that hold a letter or a digit. Each Chinese,
// Japanese or Korean character is an item of its own; punctuation and spaces are none.
int wordCount(const QString &line) {
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    int count = 0;
    qsizetype start = 0;
    for (qsizetype end = words.toNextBoundary(); end >= 0; end = words.toNextBoundary()) {
        const QStringView item = QStringView(line).mid(start, end - start);
        if (std::any_of(item.cbegin(), item.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            ++count;
        start = end;
    }
    return count;
}

struct Line {
    int start = 0;
    int length = 0;
    qreal natural = 0;
};

QList<Line> layOutLines(const QString &text, const QFont &font, const QTextOption &option, qreal width,
                        const WrapPlan &plan) {
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(plan.widthOfLine(int(lines.size()), width));
        lines.append({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

// Only wrapping at word boundaries is balanced: where a line may also break inside a word, a
// narrowed line could split one.
bool wrapsAtWords(const QTextOption &option) {
    return option.wrapMode() == QTextOption::WordWrap;
}

} // namespace

bool isLoneLastLine(const QString &line, const QFont &font, qreal lineWidth) {
    const QString shown = line.trimmed();
    if (shown.isEmpty())
        return false;
    return wordCount(shown) <= 1 || QFontMetricsF(font).horizontalAdvance(shown) < lineWidth * loneShare;
}

WrapPlan planWrap(const QString &text, const QFont &font, const QTextOption &option, qreal width) {
    WrapPlan plan;
    const QList<Line> lines = layOutLines(text, font, option, width, plan);
    plan.lines = int(lines.size());
    if (plan.lines < 2 || !wrapsAtWords(option) || width < 2)
        return plan;
    const Line &last = lines.constLast();
    const Line &before = lines.at(plan.lines - 2);
    if (text.at(last.start - 1) == QChar::LineSeparator)
        return plan; // the text's own break ends the line before
    if (!isLoneLastLine(text.mid(last.start), font, width))
        return plan;

    // The widest narrowing of the second-last line that leaves the last one no longer alone: the
    // narrower that line, the more the last one holds.
    const auto tailAt = [&](qreal narrowed) {
        WrapPlan trial{plan.lines, narrowed};
        return layOutLines(text, font, option, width, trial);
    };
    const auto settled = [&](const QList<Line> &trial) {
        return trial.size() >= plan.lines &&
               !isLoneLastLine(text.mid(trial.at(plan.lines - 1).start), font, width);
    };
    int shortEnough = 1; // settles the last line unless nothing of the text reaches it
    int tooWide = int(std::ceil(std::min(width, before.natural + 1)));
    if (!settled(tailAt(shortEnough)))
        return plan;
    while (tooWide - shortEnough > 1) {
        const int middle = (shortEnough + tooWide) / 2;
        (settled(tailAt(middle)) ? shortEnough : tooWide) = middle;
    }
    // Narrowed so, the text must keep its line count, and the second-last line must hold what it
    // got (a word wider than the line would stick out past it).
    const QList<Line> chosen = tailAt(shortEnough);
    if (chosen.size() != plan.lines || chosen.at(plan.lines - 2).natural > shortEnough ||
        chosen.at(plan.lines - 2).start != before.start)
        return plan;
    plan.secondLastWidth = shortEnough;
    return plan;
}

QStringList wrappedLines(const QString &text, const QFont &font, const QTextOption &option, qreal width,
                         const WrapPlan &plan) {
    QStringList result;
    for (const Line &line : layOutLines(text, font, option, width, plan))
        result.append(text.mid(line.start, line.length));
    return result;
}

int balancedWidth(const QString &text, const QFont &font, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    const int count = int(layOutLines(text, font, option, width, WrapPlan()).size());
    const auto keepsLines = [&](int narrowed) {
        const QList<Line> lines = layOutLines(text, font, option, narrowed, WrapPlan());
        return lines.size() == count &&
               std::all_of(lines.cbegin(), lines.cend(),
                           [narrowed](const Line &line) { return line.natural <= narrowed; });
    };
    if (count < 2 || !keepsLines(width))
        return width;
    int tooNarrow = 0;
    int wide = width;
    while (wide - tooNarrow > 1) {
        const int middle = (tooNarrow + wide) / 2;
        (keepsLines(middle) ? wide : tooNarrow) = middle;
    }
    return wide;
}

QString keepSeparatorsWithNext(QString text) {
    const QChar separator(0x00B7);
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1))
        for (qsizetype next = at + 1; next < text.size() && text.at(next) == QLatin1Char(' '); ++next)
            text[next] = QChar::Nbsp;
    return text;
}

} // namespace quorvel
