#pragma once

#include <QWidget>

namespace quorvel {

// Shows or hides a widget only when that changes anything (a needless setVisible relayouts).
inline void setShown(QWidget *widget, bool shown) {
    if (widget->isHidden() == shown)
        widget->setVisible(shown);
}

} // namespace quorvel
