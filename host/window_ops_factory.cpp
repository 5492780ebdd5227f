/*
 * Chooses the window implementation at compile time.
 */
#include "host/window_ops_factory.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include "host/win/win32_window_ops.h"
#else
#include "host/linux/qt_window_ops.h"
#endif

namespace quorvel {

std::unique_ptr<WindowOps> createWindowOps(QWidget *window) {
#ifdef Q_OS_WIN
    // winId() creates the native window when there is none yet, so a handle exists here.
    return std::make_unique<Win32WindowOps>(reinterpret_cast<HWND>(window->window()->winId()));
#else
    return std::make_unique<QtWindowOps>(window);
#endif
}

} // namespace quorvel
