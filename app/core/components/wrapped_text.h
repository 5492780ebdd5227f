#pragma once

#include "core/components/painted_text.h"
#include "core/theme/app_theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QTextLayout;

namespace quorvel {

// Plain text shown in full over as many lines as it needs: it wraps at word boundaries, anywhere
// inside a word longer than the line, and at its own line breaks. Nothing in it is interpreted
// (no markup, no links) and it takes no input. Only the lines inside the exposed area are drawn,
// so a text of a hundred thousand characters in a scrolled list costs one layout per width.
//
//     auto *content = new WrappedText;
//     content->setTextStyle(TextRole::bodySmall);
//     content->setText(notification.content);
class WrappedText : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit WrappedText(QWidget *parent = nullptr);
    ~WrappedText() override;

    void setText(const QString &text);
    QString text() const { return _text; }
    // The font, line height and colour of a text role; `color` replaces the role's colour.
    void setTextStyle(TextRole role, const QColor &color = QColor());
    void setColor(const QColor &color);
    QColor color() const { return _color; }
    // The lines at the current width.
    int lineCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QList<PaintedText> paintedTexts() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const QTextLayout &layoutFor(int width) const;
    // The least height of a line: the font's (rounded up) or the role's line height.
    int baseLineHeight() const;
    int lineRounding() const;
    void invalidate();

    QString _text;
    QColor _color;
    qreal _lineHeightFactor = 0;
    mutable std::unique_ptr<QTextLayout> _layout;
    mutable int _layoutWidth = -1;
    // Where each line's box starts, top to bottom, then the bottom of the last one. A line is as
    // tall as the tallest script it holds needs (a fallback font may need more than the base).
    mutable QList<int> _lineTops;
};

} // namespace quorvel
