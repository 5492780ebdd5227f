#include "host/linux/qt_window_ops.h"

#include <QWindow>

namespace quorvel {

QtWindowOps::QtWindowOps(QWidget *window) : _window(window != nullptr ? window->window() : nullptr) {}

void QtWindowOps::minimize() {
    if (_window) {
        _window->showMinimized();
    }
}

void QtWindowOps::maximize() {
    if (_window) {
        _window->showMaximized();
    }
}

void QtWindowOps::restore() {
    if (_window) {
        _window->showNormal();
    }
}

bool QtWindowOps::isMaximized() const {
    // A minimized window keeps its maximized flag underneath; it does not count as maximized.
    return _window && _window->isMaximized() && !_window->isMinimized();
}

void QtWindowOps::startDrag() {
    // The windowing system runs the move itself and follows the pointer until the button is released.
    if (_window && _window->windowHandle() != nullptr) {
        _window->windowHandle()->startSystemMove();
    }
}

void QtWindowOps::close() {
    if (_window) {
        QWidget *window = _window;
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
    }
}

} // namespace quorvel
