#pragma once

#include "core/components/painted_text.h"

#include <QFont>
#include <QString>
#include <QWidget>

class QPainter;

namespace quorvel {

// A member's round avatar: up to two characters (a monogram, the first digits of a number) in
// the accent colour, bold, centred on an accent-soft disc.
class RoundAvatar : public QWidget, public PaintedTextSource {
    Q_OBJECT
public:
    explicit RoundAvatar(int diameter = 40, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return _text; }

    QList<PaintedText> paintedTexts() const override;

    // The same disc for cards that draw their parts themselves: the font of its text at a
    // diameter, how that text is reported to layout checks, and the drawing into `box`.
    static QFont fontFor(int diameter);
    static PaintedText paintedTextIn(const QRect &box, const QFont &font, const QString &text);
    static void paint(QPainter &painter, const QRect &box, const QFont &font, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _text;
};

} // namespace quorvel
