#pragma once

#include <QWidget>

#include <functional>

namespace quorvel {

// Runs `load` once, right after `screen` has drawn its first frame, on a later turn of the event
// loop: never from inside the screen's constructor or a sync. Nothing runs when the screen is
// destroyed first. A paint of the screen or of any part it holds when this is called counts as its
// first frame (a screen covered by opaque children is never painted itself). The skill store, community,
// message centre and profile start their section loads this way:
//
//     runAfterFirstFrame(this, [this] { load(); });
void runAfterFirstFrame(QWidget *screen, std::function<void()> load);

} // namespace quorvel
