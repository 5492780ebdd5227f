#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

namespace quorvel {

// The product's window icon: the sparkle on the rounded accent square. It is drawn at whatever
// size is asked for and keeps no pictures of its own: the window system reads each size once, when
// the icon is set.
QIcon productIcon();

// The sizes the icon offers the window system (16 to 128 pixels). Larger pictures (a dock, a
// launcher) come from the icon files installed with the program; a 256-pixel window icon would cost
// the start about a megabyte of memory for a picture the title bar and the task list never show.
QList<QSize> productIconSizes();

} // namespace quorvel
