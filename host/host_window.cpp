#include "host/host_window.h"

#include "host/content_controls.h"
#include "host/edge_resize_filter.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#ifdef Q_OS_WIN
#include "host/win/window_frame.h"
#endif

namespace quorvel {

HostWindow::HostWindow(const QString &title) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("quorvel-host-window"));
    setGeometry(QRect(initialOrigin, initialSize));
#ifndef Q_OS_WIN
    // On Windows the minimum comes from WM_GETMINMAXINFO in physical pixels.
    setMinimumSize(minimumWindowSize);
#endif

    _view = new QWidget(this);
    _view->setObjectName(QStringLiteral("quorvel-view"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_view);
    auto *viewLayout = new QVBoxLayout(_view);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);

    // The native window exists from here on (still hidden), so the platform parts can style it.
    create();
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HWND>(winId());
    win::applyFrameStyles(handle);
    win::applyWindowTheme(handle);
#else
    if (QWindow *window = windowHandle()) {
        _edgeResize = new EdgeResizeFilter(window, EdgeResizeFilter::defaultBorder, [this](QPoint position) {
            return isContentControlAt(this, position);
        });
    }
#endif
}

HostWindow::~HostWindow() = default;

void HostWindow::showAfterFirstFrame() {
    if (!_firstFrameDrawn && !_waitingForFirstFrame) {
        // The content is polished and laid out at the window's size before the window exists on
        // screen; the window stays transparent until paintEvent() sees its first frame.
        ensurePolished();
        if (QLayout *top = layout())
            top->activate();
        _waitingForFirstFrame = true;
        setWindowOpacity(0.0);
    }
    show();
}

void HostWindow::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    if (!_waitingForFirstFrame)
        return;
    _waitingForFirstFrame = false;
    // The window is painted before its children; the whole frame is drawn and flushed by the
    // time the event loop runs again.
    QTimer::singleShot(0, this, [this] {
        _firstFrameDrawn = true;
        setWindowOpacity(1.0);
        Q_EMIT firstFrameShown();
    });
}

#ifdef Q_OS_WIN
bool HostWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result) {
    if (eventType == "windows_generic_MSG") {
        const auto *msg = static_cast<const MSG *>(message);
        LRESULT answer = 0;
        // The hit test asks about the content's controls in physical client pixels.
        const auto isControlAt = [this](POINT point) {
            const qreal ratio = devicePixelRatioF();
            return isContentControlAt(this, QPointF(point.x / ratio, point.y / ratio).toPoint());
        };
        if (win::handleFrameMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam, &answer,
                                    isControlAt)) {
            *result = answer;
            return true;
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}
#endif

} // namespace quorvel
