#pragma once

#include <QString>

namespace quorvel {

// A text made fit for one short place (a dialog title, a badge): its runs of white space and line
// breaks become single spaces, the ends are trimmed, and when more than `maxLength` characters are
// left it is cut after the last whole character (grapheme) that fits, followed by "…". The cut
// never splits a surrogate pair or a letter from its marks.
//
//     excerpt("Line one\n\nline two", 12) == "Line one li…"
QString excerpt(const QString &text, int maxLength);

} // namespace quorvel
