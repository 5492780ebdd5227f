#pragma once

#include "core/components/clamped_text.h"
#include "core/components/painted_text.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace quorvel {

enum class TextRole;

// The texts a trade card draws itself, each as a label would show it (ClampedText for texts cut
// to a few lines, LineText for one line).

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
