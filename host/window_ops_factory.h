#pragma once

#include <memory>

#include "host/window_ops.h"

class QWidget;

namespace quorvel {

// The window control of the platform the host is built for, acting on `window`'s top-level window.
std::unique_ptr<WindowOps> createWindowOps(QWidget *window);

} // namespace quorvel
