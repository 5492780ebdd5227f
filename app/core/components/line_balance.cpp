#include "core/components/line_balance.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// A last line narrower than this share of the line stands alone, whatever it holds.
constexpr qreal loneShare = 0.2;

bool isIdeographic(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

bool isPunctuation(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

int wordCount(const QString &line) {
    int words = 0;
    bool inWord = false;
    for (char32_t c : line.toUcs4()) {
        if (QChar::isSpace(c) || c == QChar::LineSeparator) {
            inWord = false;
        } else if (isIdeographic(c)) {
            ++words;
            inWord = false;
        } else if (isPunctuation(c)) {
            // Stays with the word it follows or precedes.
        } else if (!inWord) {
            ++words;
            inWord = true;
        }
    }
    return words;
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
        return lines.size() == count && std::all_of(lines.cbegin(), lines.cend(), [narrowed](const Line &line) {
                   return line.natural <= narrowed;
               });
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
