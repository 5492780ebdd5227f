#pragma once

#include "core/components/clamped_lines.h"
#include "core/components/painted_text.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace quorvel {

enum class TextRole;

// The texts a trade card draws itself, each as a label would show it.

// A text cut to a few lines with an ellipsis (as ClampedLabel shows it); the lines are kept for the
// last width asked.
class ClampedText {
public:
    void setStyle(TextRole role, const QColor &color = QColor());
    void setStyle(const QFont &font, const QColor &color, qreal lineHeightFactor);
    void setMaxLines(int lines) { _maxLines = lines; }
    // Returns whether the text changed.
    bool setText(const QString &text);
    const QString &text() const { return _text; }
    const QFont &font() const { return _font; }
    QColor color() const { return _color; }

    const ClampedLines &linesAt(int width) const;
    int lineHeightAt(int width) const;
    int heightAt(int width) const;
    void paint(QPainter &painter, const QRect &box) const;
    void appendTexts(QList<PaintedText> &texts, const QRect &box) const;

private:
    QString _text;
    QFont _font;
    QColor _color;
    int _baseLineHeight = 0;
    int _maxLines = 2;
    mutable ClampedLines _lines;
};

// One line of text at its natural width, drawn on the centred baseline.
struct LineText {
    QString text;
    QFont font;
    QColor color;

    QSize size() const;
    void paint(QPainter &painter, const QRect &box) const;
    PaintedText painted(const QRect &box) const;
};

} // namespace quorvel
