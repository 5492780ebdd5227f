#pragma once

#include <QColor>
#include <QString>

namespace quorvel {

// How the message centre pictures a notification type: an icon and a colour, each chosen by the
// first word of its own list that the raw type contains (case-sensitive), so any type the service
// invents gets a defined look.
//
// Icon:   "DELIVER" cloud with a check · "COMPLETED", "ACCEPT" verified badge · "DISPUTE" gavel ·
//         "TEAM" group · otherwise the bell.
// Colour: "COMPLETED", "ACCEPT" green 17A673 · "REWORK", "DISPUTE" red E5484D · "DELIVER" amber
//         F79009 · otherwise the accent 5B5CE2.
QString notificationIcon(const QString &type);
QColor notificationColor(const QString &type);

} // namespace quorvel
