#pragma once

#include <QPoint>

class QWidget;

namespace quorvel {

// Whether an enabled control of the content lies under `position` (in `window`'s coordinates): a
// button (window buttons, sidebar items), a scroll bar or slider, or a text or choice field. The
// frameless window's resize border lies over the content, so such a control takes the pointer
// there and the border gives way to it.
bool isContentControlAt(const QWidget *window, QPoint position);

} // namespace quorvel
