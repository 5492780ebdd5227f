#pragma once

#include "core/components/painted_text.h"

#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QPainter;
class QTextLayout;

namespace quorvel {

// The lines of a plain text shown in full at a width: it wraps at word boundaries, anywhere inside
// a word longer than the line, and at its own line breaks; nothing in it is interpreted. One layout
// is kept for the last width asked, so a long text costs one layout per width. WrappedText shows
// one; cards that draw their texts themselves hold one each.
class WrappedTextLayout {
public:
    WrappedTextLayout();
    ~WrappedTextLayout();
    WrappedTextLayout(const WrappedTextLayout &) = delete;
    WrappedTextLayout &operator=(const WrappedTextLayout &) = delete;

    void setText(const QString &text);
    const QString &text() const { return _text; }
    // The font and a role's line-height factor (0 for the font's own line height).
    void setStyle(const QFont &font, qreal lineHeightFactor);
    const QFont &font() const { return _font; }
    void setDirection(Qt::LayoutDirection direction);

    int lineCount(int width) const;
    // The height of all lines at `width`; 0 for an empty text.
    int heightForWidth(int width) const;
    // The least height of a line: the font's (rounded up) or the role's line height.
    int baseLineHeight() const;
    // Each drawn line with its box at `width`, the text's top left corner at `origin`.
    QList<PaintedText> paintedTexts(int width, const QPoint &origin) const;
    // Draws the lines whose boxes meet `exposed` with the painter's pen.
    void draw(QPainter &painter, int width, const QPoint &origin, const QRect &exposed) const;

private:
    const QTextLayout &layoutFor(int width) const;
    int lineRounding() const;
    void invalidate();

    QString _text;
    QFont _font;
    qreal _lineHeightFactor = 0;
    Qt::LayoutDirection _direction = Qt::LeftToRight;
    mutable std::unique_ptr<QTextLayout> _layout;
    mutable int _layoutWidth = -1;
    // Where each line's box starts, top to bottom, then the bottom of the last one. A line is as
    // tall as the tallest script it holds needs (a fallback font may need more than the base).
    mutable QList<int> _lineTops;
};

} // namespace quorvel
