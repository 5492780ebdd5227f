#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

namespace quorvel {

// The product's window icon: the sparkle on the rounded accent square. It is drawn at whatever
// size is asked for and keeps no pictures of its own: the window system reads each size once, when
// the icon is set.
QIcon productIcon();

// The sizes the icon offers the window system (16 to 256 pixels).
QList<QSize> productIconSizes();

} // namespace quorvel
