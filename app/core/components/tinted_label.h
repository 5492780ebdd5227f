#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace quorvel {

// The theme's font family at a size and weight (CSS-style: 400 normal, 600 semi-bold).
QFont themeFont(int pixelSize, int weight);

// A label in the theme's font with a colour of its own, for texts on coloured surfaces (the
// showcase, the amber notices) that the style sheet's text roles do not cover.
QLabel *tintedLabel(QWidget *parent, int pixelSize, int weight, const QColor &color);

} // namespace quorvel
