/*
 * Turns pointer events at a window's border into system resizes and resize cursors. eventFilter()
 * gets the touched edges from edgesAt() and clears them over a control; a move hands them to
 * setCursorFor(), a left press to startSystemResize(). The cursor is the application-wide
 * override, so _cursorEdges and _overrideCursor remember what this filter has set and let it take
 * back just that.
 */
#include "host/edge_resize_filter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace quorvel {

namespace {

Qt::CursorShape cursorShapeFor(Qt::Edges edges) {
    const bool left = edges.testFlag(Qt::LeftEdge);
    const bool right = edges.testFlag(Qt::RightEdge);
    const bool top = edges.testFlag(Qt::TopEdge);
    const bool bottom = edges.testFlag(Qt::BottomEdge);
    if ((top && left) || (bottom && right))
        return Qt::SizeFDiagCursor;
    if ((top && right) || (bottom && left))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    // Top or bottom alone; setCursorFor() does not ask for a shape when there are no edges.
    return Qt::SizeVerCursor;
}

} // namespace

EdgeResizeFilter::EdgeResizeFilter(QWindow *window, int border, ControlTest isControlAt)
    : QObject(window), _window(window), _border(border), _isControlAt(std::move(isControlAt)) {
    _window->installEventFilter(this);
}

EdgeResizeFilter::~EdgeResizeFilter() {
    // The override would otherwise outlive the filter and stay on the whole application.
    setCursorFor({});
}

Qt::Edges EdgeResizeFilter::edgesAt(QPoint position, QSize size, int border) {
    Qt::Edges edges;
    if (position.x() < border)
        edges |= Qt::LeftEdge;
    // With a width of 800 and a border of 6, x from 794 up is the right edge and x below 6 the
    // left; a corner sets two flags.
    if (position.x() >= size.width() - border)
        edges |= Qt::RightEdge;
    if (position.y() < border)
        edges |= Qt::TopEdge;
    if (position.y() >= size.height() - border)
        edges |= Qt::BottomEdge;
    return edges;
}

bool EdgeResizeFilter::eventFilter(QObject *watched, QEvent *event) {
    if (watched != _window)
        return false;
    const bool resizable = !(_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint position = mouse->position().toPoint();
        Qt::Edges edges = resizable ? edgesAt(position, _window->size(), _border) : Qt::Edges();
        if (edges && _isControlAt && _isControlAt(position))
            edges = {}; // the control under the pointer takes it
        if (event->type() == QEvent::MouseMove) {
            // While a button is held the press decided already; only hovering changes the cursor.
            if (mouse->buttons() == Qt::NoButton)
                setCursorFor(edges);
            // Moves are passed on, so the content still sees the pointer hovering.
            return false;
        }
        if (edges && mouse->button() == Qt::LeftButton) {
            // When the system cannot resize (no window manager), the press is swallowed all the
            // same: it landed on the border, not on a control.
            _window->startSystemResize(edges);
            return true;
        }
        return false;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        // No more moves come once the pointer has left or the window is hidden, so the cursor is
        // put back here.
        setCursorFor({});
        return false;
    default:
        return false;
    }
}

void EdgeResizeFilter::setCursorFor(Qt::Edges edges) {
    // Moves along the same edge end here, without touching the cursor again.
    if (edges == _cursorEdges || qGuiApp == nullptr)
        return;
    _cursorEdges = edges;
    // Override cursors form a stack, so the old one is popped before another is pushed.
    if (_overrideCursor) {
        QGuiApplication::restoreOverrideCursor();
        _overrideCursor = false;
    }
    if (edges) {
        QGuiApplication::setOverrideCursor(QCursor(cursorShapeFor(edges)));
        _overrideCursor = true;
    }
}

} // namespace quorvel
