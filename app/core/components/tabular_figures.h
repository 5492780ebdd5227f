#pragma once

#include "core/components/painted_text.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;

namespace quorvel {

// A short run of figures (a countdown, a counter) whose digits all take the width of the widest
// digit, so the text does not shift while it changes. It paints itself: changing the text
// repaints it and asks for a new layout only when its width changes.
//
//     auto *countdown = new TabularFigures;
//     countdown->setTextFont(themeFont(26, 700));
//     countdown->setColor(amber);
//     countdown->setText("02:05");
class TabularFigures : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit TabularFigures(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }
    void setTextFont(const QFont &font);
    void setColor(const QColor &color);
    QColor color() const { return _color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<PaintedText> paintedTexts() const override;

    // The same figures for cards that draw their parts themselves: the size of `text` in `font`,
    // and the drawing, right-aligned and centred vertically in `box`; returns the text's own box.
    static QSize sizeFor(const QFont &font, const QString &text);
    static QRect paint(QPainter &painter, const QRect &box, const QFont &font, const QString &text,
                       const QColor &color);
    static QRect textBoxIn(const QRect &box, const QFont &font, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int advanceOf(QChar c) const;
    int textWidth() const;
    int textHeight() const;
    QRect textBox() const;

    QString _text;
    QColor _color;
    int _digitWidth = 0;
};

} // namespace quorvel
