#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace quorvel {

class EdgeResizeFilter;

// The main window of quorvel: one frameless top-level window whose whole area is the view the
// application library draws into (its own title bars move, maximize and close it through the
// window-control channel). It is created hidden; showAfterFirstFrame() lays the content out,
// maps the window fully transparent and makes it opaque once the first frame has been drawn into
// it, so the member never sees an empty window. (Where the system cannot make a window
// transparent, as on an X server without a compositor, it appears at once and is painted on its
// first expose.)
class HostWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint initialOrigin{80, 60};
    static constexpr QSize initialSize{1440, 900};
    static constexpr QSize minimumWindowSize{980, 680};

    explicit HostWindow(const QString &title = QStringLiteral("quorvel"));
    ~HostWindow() override;

    // The content area the application library puts its root widget into (it has a layout).
    QWidget *view() const { return _view; }

    // Lays the content out and shows the window, transparent until its first frame is drawn.
    void showAfterFirstFrame();
    bool firstFrameDrawn() const { return _firstFrameDrawn; }

Q_SIGNALS:
    // The first frame has been drawn into the window and the window made opaque.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    QWidget *_view;
    EdgeResizeFilter *_edgeResize = nullptr;
    bool _waitingForFirstFrame = false;
    bool _firstFrameDrawn = false;
};

} // namespace quorvel
