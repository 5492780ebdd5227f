#include "core/update/windows_update_overlay.h"

#include "core/update/update_card.h"
#include "core/update/windows_update_controller.h"

#include <QChildEvent>
#include <QEvent>
#include <QVBoxLayout>

namespace quorvel {

namespace {

bool showsCard(WindowsUpdateStatus status) {
    switch (status) {
    case WindowsUpdateStatus::available:
    case WindowsUpdateStatus::downloading:
    case WindowsUpdateStatus::installing:
    case WindowsUpdateStatus::failed:
        return true;
    default:
        return false;
    }
}

bool bringsCardBack(WindowsUpdateStatus status) {
    return status == WindowsUpdateStatus::available || status == WindowsUpdateStatus::downloading ||
           status == WindowsUpdateStatus::installing;
}

} // namespace

WindowsUpdateOverlay::WindowsUpdateOverlay(WindowsUpdateController *controller, const QLocale &locale,
                                           QWidget *child, QWidget *parent)
    : QWidget(parent), _locale(locale), _child(child) {
    setObjectName(QStringLiteral("windows-update-overlay"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (_child)
        layout->addWidget(_child);
    setController(controller);
}

WindowsUpdateOverlay::~WindowsUpdateOverlay() {
    disconnect(_listener);
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
    delete _card.data();
}

void WindowsUpdateOverlay::setController(WindowsUpdateController *controller) {
    if (controller == _controller)
        return;
    disconnect(_listener);
    _controller = controller;
    if (_controller) {
        _listener = connect(_controller, &WindowsUpdateController::changed, this,
                            &WindowsUpdateOverlay::_handleUpdateState);
    }
    if (_card)
        _card->setController(_controller);
    _handleUpdateState();
}

void WindowsUpdateOverlay::setLocale(const QLocale &locale) {
    _locale = locale;
    if (_card)
        _card->setLocale(locale);
    _redrawCall.schedule();
}

bool WindowsUpdateOverlay::cardShown() const {
    return _card && _card->isVisible();
}

void WindowsUpdateOverlay::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    _watchWindow();
    if (_checkStarted)
        return;
    _checkStarted = true;
    // The check goes out on the turn after the first show, once the first frame is on its way;
    // with the overlay gone by then, nothing is asked.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (_controller)
                _controller->check();
        },
        Qt::QueuedConnection);
}

void WindowsUpdateOverlay::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    _place();
}

void WindowsUpdateOverlay::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    _place();
}

void WindowsUpdateOverlay::_handleUpdateState() {
    if (_controller && bringsCardBack(_controller->status()))
        _visible = true;
    _redrawCall.schedule();
}

void WindowsUpdateOverlay::_dismiss() {
    _visible = false;
    _redrawCall.schedule();
}

void WindowsUpdateOverlay::_redraw() {
    const bool shown = _visible && _controller && showsCard(_controller->status());
    if (!shown) {
        if (_card)
            _card->hide();
        return;
    }
    _watchWindow();
    if (!_card) {
        _card = new UpdateCard(
            _controller, _locale, [this] { _dismiss(); }, window());
    } else {
        if (_card->parentWidget() != window())
            _card->setParent(window());
        _card->sync();
    }
    _place();
    _card->show();
    _card->raise();
}

QRect WindowsUpdateOverlay::cardBox(const QSize &areaSize, int height) {
    const int available = areaSize.width() - 2 * edgeGap;
    const int width = areaSize.width() < narrowWidth ? available : std::min(maxCardWidth, available);
    return {areaSize.width() - edgeGap - width, edgeGap, std::max(width, 0), height};
}

void WindowsUpdateOverlay::_place() {
    if (!_card)
        return;
    // The overlay's own area, in the coordinates of the window the card lives on.
    const QPoint origin = window() == this ? QPoint() : mapTo(window(), QPoint());
    QRect box = cardBox(size(), 0);
    box.translate(origin);
    const QRect geometry = _card->geometryForBox(box);
    if (_card->geometry() != geometry)
        _card->setGeometry(geometry);
}

void WindowsUpdateOverlay::_watchWindow() {
    QWidget *current = window();
    if (current == _watchedWindow)
        return;
    if (_watchedWindow)
        _watchedWindow->removeEventFilter(this);
    _watchedWindow = current;
    current->installEventFilter(this);
}

bool WindowsUpdateOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _watchedWindow && _card && _card->isVisible()) {
        if (event->type() == QEvent::ChildAdded) {
            // Something new on the window (a dialog's layer, a notice): the card stays on top once
            // its owner has raised it.
            if (static_cast<QChildEvent *>(event)->child() != _card) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (_card)
                            _card->raise();
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvel
