/*
 * Looks up the widget under a point and climbs through its parents until it meets a button, slider
 * or input field, or reaches the window.
 */
#include "host/content_controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace quorvel {

bool isContentControlAt(const QWidget *window, QPoint position) {
    // childAt() skips widgets that let the mouse through (notices, for one).
    for (const QWidget *widget = window->childAt(position); widget != nullptr && widget != window;
         widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractSlider *>(widget) ||
            qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
            qobject_cast<const QComboBox *>(widget)) {
            // The innermost control decides: a disabled one gives false, even inside an enabled
            // one.
            return widget->isEnabled();
        }
    }
    return false;
}

} // namespace quorvel
