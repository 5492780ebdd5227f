#pragma once

#include "core/components/clamped_lines.h"
#include "core/components/painted_text.h"
#include "core/components/width_cache.h"
#include "core/theme/app_theme.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace quorvel {

// What one unwrapped line of `text` in `font` needs: its advance rounded up, and the font's height
// or more where a fallback font's glyphs stand taller (drawn with drawCentredLine).
QSize singleLineSize(const QFont &font, const QString &text);

// A text of at most `maxLines` lines, cut with an ellipsis, for cards that draw their texts
// themselves: the same lines and look as ClampedLabel, without a widget. It keeps the lines of the
// last two widths asked (a layout asks for the width of a hint and then the actual one).
//
//     ClampedText title(2, TextRole::titleLarge);
//     title.setText(task.title);
//     const int height = title.heightAt(width);
//     title.draw(painter, QPoint(left, top), width);
class ClampedText {
public:
    explicit ClampedText(int maxLines = 1, TextRole role = TextRole::bodyMedium);

    // The look of a text role (its colour unless `color` is given), or a font, colour and line
    // height factor of its own.
    void setStyle(TextRole role, const QColor &color = QColor());
    void setStyle(const QFont &font, const QColor &color, qreal lineHeightFactor);
    void setMaxLines(int lines);
    // Returns whether the text changed.
    bool setText(const QString &text);
    const QString &text() const { return _text; }
    bool isEmpty() const { return _text.isEmpty(); }
    const QFont &font() const { return _font; }
    QColor color() const { return _color; }
    int maxLines() const { return _maxLines; }

    const ClampedLines &linesAt(int width) const;
    // The height of the lines at `width` (one line for an empty text, as the label keeps).
    int heightAt(int width) const;
    int lineHeightAt(int width) const;
    QList<PaintedText> paintedTexts(const QPoint &origin, int width) const;
    void draw(QPainter &painter, const QPoint &origin, int width) const;
    // The same for a box (its width and top left).
    void paint(QPainter &painter, const QRect &box) const { draw(painter, box.topLeft(), box.width()); }
    void appendTexts(QList<PaintedText> &texts, const QRect &box) const {
        texts.append(paintedTexts(box.topLeft(), box.width()));
    }

private:
    QString _text;
    int _maxLines;
    QFont _font;
    QColor _color;
    int _baseLineHeight = 0;
    WidthCache<ClampedLines> _layouts;
};

} // namespace quorvel
