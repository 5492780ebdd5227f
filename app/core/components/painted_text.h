#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace quorvel {

// How a widget tells layout checks (the widget tests' text-fit check) about its texts.
//
// A QLabel or a button whose text the screen cuts with an ellipsis on purpose carries the dynamic
// property "elidesText" set to true (setElidesText); without it, text that does not fit its
// space is a fault.
//
// A widget drawn above the content on purpose, such as a transient notice bar, carries the property
// "floatsAboveContent" (setFloatsAboveContent): that it covers what lies beneath is no fault,
// while its own texts are checked as any others.
//
// A widget that paints its own text (instead of holding labels) implements PaintedTextSource and
// reports each text with its font, box and flags. A single line is drawn with drawCentredLine
// (core/theme/text_baseline.h) in the box, aligned by the flags' horizontal part; a text whose flags hold
// Qt::TextWordWrap is drawn by QPainter::drawText(box, flags, text). Paint code and report share
// one layout function, so what is checked is what is drawn.

inline constexpr char elidesTextProperty[] = "elidesText";

inline void setElidesText(QWidget *widget, bool elides = true) {
    widget->setProperty(elidesTextProperty, elides ? QVariant(true) : QVariant());
}

inline bool elidesText(const QWidget *widget) {
    return widget->property(elidesTextProperty).toBool();
}

inline constexpr char floatsAboveContentProperty[] = "floatsAboveContent";

inline void setFloatsAboveContent(QWidget *widget) {
    widget->setProperty(floatsAboveContentProperty, true);
}

struct PaintedText {
    QString text;            // the full text, before any eliding
    QFont font;              // the font it is drawn in
    QRect box;               // where it is drawn, in the widget's coordinates
    int flags = 0;           // alignment, and Qt::TextWordWrap for a wrapped text
    bool elidesText = false; // cut with an ellipsis on purpose when it does not fit
};

class PaintedTextSource {
public:
    virtual ~PaintedTextSource() = default;
    // The texts as painted at the widget's current size.
    virtual QList<PaintedText> paintedTexts() const = 0;
};

} // namespace quorvel
