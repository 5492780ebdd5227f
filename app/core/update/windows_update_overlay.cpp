/*
 * Keeps the update card in step with the controller and above the other layers of the window. A
 * changed() signal, a dismissal or a new locale schedules _redraw(), which creates, shows or hides
 * the card, and _place() then fits it to the overlay's area. The card is a child of the window
 * rather than of the overlay, so the overlay filters the events of the window and its direct
 * children to learn when the card must be raised, and has to delete the card itself.
 */
#include "core/update/windows_update_overlay.h"

#include "core/screen_kit/first_frame.h"
#include "core/update/update_card.h"
#include "core/update/windows_update_controller.h"
#include "core/window/title_bar_metrics.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>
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

// A failure is left out: a card that was dismissed stays away when the running download then
// fails, while one still showing goes on to show the failure.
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
    // One check once the first frame is out; with the overlay gone by then, nothing is asked.
    runAfterFirstFrame(this, [this] {
        if (_controller)
            _controller->check();
    });
}

WindowsUpdateOverlay::~WindowsUpdateOverlay() {
    disconnect(_listener);
    if (_watchedWindow) {
        _watchedWindow->removeEventFilter(this);
        for (QWidget *layer : _watchedWindow->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            layer->removeEventFilter(this);
    }
    // The window is the card's parent, so the card would outlive the overlay. When the window has
    // deleted it first, the QPointer is null and the delete does nothing.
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
    // A new controller may already be past idle and emits nothing on being attached, so its
    // present state is taken up here.
    _handleUpdateState();
}

void WindowsUpdateOverlay::setLocale(const QLocale &locale) {
    _locale = locale;
    if (_card)
        _card->setLocale(locale);
    _redrawCall.schedule();
}

UpdateCard *WindowsUpdateOverlay::card() const {
    return _card.data();
}

bool WindowsUpdateOverlay::cardShown() const {
    return _card && _card->isVisible();
}

void WindowsUpdateOverlay::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    _watchWindow();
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
        // The overlay may have been moved to another window since the card was made. setParent()
        // hides a widget, which is why show() follows below in either case.
        if (_card->parentWidget() != window())
            _card->setParent(window());
        _card->sync();
    }
    _place();
    _card->show();
    _card->raise();
}

// An area 1000 wide leaves 968 between the gaps, so the card gets its full 420 and starts at 1000
// - 16 - 420 = 564. An area 500 wide is narrow: the card takes all 468 and starts at 16. An area
// under 32 wide would give a negative width, which becomes 0.
QRect WindowsUpdateOverlay::cardBox(const QSize &areaSize, int height) {
    const int available = areaSize.width() - 2 * edgeGap;
    const int width = areaSize.width() < narrowWidth ? available : std::min(maxCardWidth, available);
    return {areaSize.width() - edgeGap - width, cardTop, std::max(width, 0), height};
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
    // The card's shadow reaches higher than the gap below the title bar; what of it would lie over
    // the title bar is cut off, so the window buttons take their clicks down to the bar's lower edge.
    const int over = origin.y() + windowTitleBarHeight - geometry.top();
    // With a bar ending at 40 and a card starting at 30, over is 10 and the top 10 rows are cut.
    // An empty region stands for no mask.
    const QRegion mask =
        over > 0 ? QRegion(0, over, geometry.width(), std::max(0, geometry.height() - over)) : QRegion();
    if (_card->mask() != mask) {
        if (mask.isEmpty())
            _card->clearMask();
        else
            _card->setMask(mask);
    }
}

void WindowsUpdateOverlay::_watchWindow() {
    QWidget *current = window();
    if (current == _watchedWindow)
        return;
    if (_watchedWindow) {
        _watchedWindow->removeEventFilter(this);
        // Stacking order exists between siblings, so the direct children of the window are enough.
        for (QWidget *layer : _watchedWindow->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            layer->removeEventFilter(this);
    }
    _watchedWindow = current;
    current->installEventFilter(this);
    for (QWidget *layer : current->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        layer->installEventFilter(this);
}

void WindowsUpdateOverlay::_raiseCard() {
    if (_card && _card->isVisible())
        _card->raise();
}

bool WindowsUpdateOverlay::eventFilter(QObject *watched, QEvent *event) {
    // The card floats above every other layer of the window (a dialog's scrim, notices): whenever
    // one is added, shown or raised, the card is raised again once its owner is done.
    if (watched == _watchedWindow && event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        // The child may still be under construction when this event arrives, so it is asked for
        // its kind and not cast to a widget class.
        if (child->isWidgetType() && child != _card) {
            child->installEventFilter(this);
            _raiseCall.schedule();
        }
    } else if (watched != _card && (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show)) {
        auto *layer = qobject_cast<QWidget *>(watched);
        // A layer that has moved to another window still carries this filter; the parent test
        // ignores it. The card's own events are left out above, or each raise would schedule the
        // next.
        if (layer && layer->parentWidget() == _watchedWindow)
            _raiseCall.schedule();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvel
