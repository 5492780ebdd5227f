#pragma once

// Which characters of a text no installed font can draw (they would show as boxes). Needs only
// Qt GUI, so programs that run outside the test build's libraries (the package test's check inside
// a freshly installed system) use it as well as the widget tests' text-fit check.

#include <QFont>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// The characters of `text` that no font in `font`'s family list (nor the system's fallbacks) can
// draw, as "U+0378"; empty when the whole text can be drawn.
QStringList undrawableCharacters(const QFont &font, QString text);

} // namespace quorvel::test
