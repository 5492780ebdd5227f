#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QHelpEvent;
class QWidget;

namespace quorvel {

// A part of a widget that draws its parts itself, with the whole text its tooltip shows.
struct ToolTipPart {
    QRect area;
    QString text;
};

// Answers a tooltip event of `widget`: the part under the pointer shows its text, always as plain
// text and cut after 600 characters; elsewhere no tooltip shows (the event is ignored).
void showPartToolTip(QWidget *widget, QHelpEvent *help, const QList<ToolTipPart> &parts);

} // namespace quorvel
