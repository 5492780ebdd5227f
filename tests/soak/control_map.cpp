/*
 * Turns a live widget tree into places a test can click. Both public functions walk the
 * descendants of `root` and pass each candidate through the same clipping step, so positions and
 * rectangles share `root`'s coordinates. The first also filters by state, by kind of widget and by
 * excluded names. Nothing is kept between calls, so a result holds only until the layout changes.
 */
#include "control_map.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace quorvel::test {

namespace {

bool clickable(const QWidget *widget) {
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
        qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
        qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget) ||
        qobject_cast<const QAbstractSlider *>(widget) || qobject_cast<const QAbstractItemView *>(widget))
        return true;
    // Cards, chips and rows of the screen kit handle their own presses.
    return (widget->focusPolicy() & Qt::ClickFocus) ||
           (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor);
}

// The walk stops before `root`, so `root`'s own name never excludes its content.
bool insideExcluded(const QWidget *widget, const QWidget *root, const QStringList &excluded) {
    for (const QWidget *at = widget; at && at != root; at = at->parentWidget())
        if (!at->objectName().isEmpty() && excluded.contains(at->objectName()))
            return true;
    return false;
}

// The visible part of a widget in root's coordinates: clipped by every parent up to root, so a
// row scrolled out of its list's viewport has none.
QRect visiblePart(const QWidget *widget, const QWidget *root) {
    if (!widget->isVisibleTo(root))
        return {};
    QRect part(widget->mapTo(root, QPoint(0, 0)), widget->size());
    // For example, a row at y 580, 40 high, in a viewport ending at y 600 keeps 20 pixels, and its
    // centre becomes y 589 instead of a point below the viewport.
    for (const QWidget *at = widget->parentWidget(); at && at != root; at = at->parentWidget())
        part &= QRect(at->mapTo(root, QPoint(0, 0)), at->size());
    return part & root->rect();
}

} // namespace

QList<ControlPoint> clickableControls(QWidget *root, const QStringList &excluded) {
    QList<ControlPoint> controls;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isEnabled() || !clickable(widget) || insideExcluded(widget, root, excluded))
            continue;
        const QRect part = visiblePart(widget, root);
        // A hidden or fully clipped widget arrives as an empty rectangle of width 0, so this test
        // drops it along with slivers one pixel wide.
        if (part.width() < 2 || part.height() < 2)
            continue;
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        controls.append({part.center(), name});
    }
    return controls;
}

// The result doesn't run parallel to `names`: a hidden widget adds nothing, and a name borne by
// several widgets adds one area for each.
QList<QRect> namedAreas(QWidget *root, const QStringList &names) {
    QList<QRect> areas;
    for (const QString &name : names)
        for (QWidget *widget : root->findChildren<QWidget *>(name))
            if (const QRect part = visiblePart(widget, root); !part.isEmpty())
                areas.append(part);
    return areas;
}

} // namespace quorvel::test
