#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace quorvel {

class EdgeResizeFilter;

// The main window of quorvel: one frameless top-level window whose whole area is the view the
// application library draws into (its own title bars move, maximize and close it through the
// window-control channel). It is created hidden and shown by showAfterFirstFrame() once the
// application's content has been drawn, so the member never sees an empty window.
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

    // Draws the content once, then shows the window. Safe to call once; later calls only show.
    void showAfterFirstFrame();
    bool firstFrameDrawn() const { return _firstFrameDrawn; }

protected:
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    QWidget *_view;
    EdgeResizeFilter *_edgeResize = nullptr;
    bool _firstFrameDrawn = false;
};

} // namespace quorvel
