#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class QWindow;

namespace quorvel {

// Lets the member resize a frameless window from its edges: a left-button press within the border
// hands the resize to the system (QWindow::startSystemResize), and hovering the border shows the
// matching resize cursor. Installed on the top-level QWindow, so it sees the pointer before the
// application's widgets do. A maximized or full-screen window is not resized from its edges, and
// the border gives way to the content's controls under the pointer (`isControlAt`, in window
// coordinates), so a window button or a scroll bar at the edge stays fully clickable.
class EdgeResizeFilter : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultBorder = 6;
    using ControlTest = std::function<bool(QPoint position)>;

    explicit EdgeResizeFilter(QWindow *window, int border = defaultBorder, ControlTest isControlAt = {});
    ~EdgeResizeFilter() override;

    // The edges a point (in window coordinates) lies on, for a window of the given size.
    static Qt::Edges edgesAt(QPoint position, QSize size, int border);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCursorFor(Qt::Edges edges);

    QWindow *_window;
    int _border;
    ControlTest _isControlAt;
    bool _overrideCursor = false;
    Qt::Edges _cursorEdges;
};

} // namespace quorvel
