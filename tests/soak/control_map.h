#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel::test {

// A control a person could click, by the centre of its visible part.
struct ControlPoint {
    QPoint point;
    QString name; // its object name, or its class where it has none
};

// Every control a person could click in `root` as it is shown now: visible, enabled buttons,
// fields, lists, sliders, combo boxes and every other widget that takes the focus on a click or
// shows a pointing hand, in `root`'s coordinates. Parts scrolled out of view are left out. So is
// every widget named in `excluded`, with what it holds.
QList<ControlPoint> clickableControls(QWidget *root, const QStringList &excluded);

// Where the widgets named in `names` lie in `root`, in its coordinates (those shown only).
QList<QRect> namedAreas(QWidget *root, const QStringList &names);

} // namespace quorvel::test
