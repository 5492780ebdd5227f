/*
 * Turns a left-button drag on a scroll area's viewport into a refresh. The event filter feeds
 * press(), move() and release(), which turn pointer travel into a distance. Both the drag and the
 * spring animation go through setDistance(), which keeps the indicator's progress, visibility and
 * position in step. A release far enough down starts run(), which holds _refreshing until the
 * operation ends; press() tracks nothing while it is set.
 */
#include "core/screen_kit/pull_to_refresh.h"

#include "core/components/busy_spinner.h"
#include "core/components/soft_shadow.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVariantAnimation>

namespace quorvel {

namespace {

// The indicator travels at half the pointer's speed and rests, while refreshing, at this depth.
constexpr qreal resistance = 0.5;
constexpr int restingDepth = 56;
constexpr int maxDepth = 96;
constexpr int glyphSize = 22;

} // namespace

PullIndicator::PullIndicator(QWidget *parent) : QWidget(parent), _spinner(new BusySpinner(22, this)) {
    setObjectName(QStringLiteral("pull-to-refresh-indicator"));
    // Without this the disc, lying over the viewport, would take the mouse events meant for what
    // is beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QMargins shadow = softShadowExtent(ShadowSpec::floating(diameter / 2.0));
    setFixedSize(diameter + shadow.left() + shadow.right(), diameter + shadow.top() + shadow.bottom());
    _spinner->move(shadow.left() + (diameter - 22) / 2, shadow.top() + (diameter - 22) / 2);
    _spinner->hide();
    hide();
}

void PullIndicator::setProgress(qreal progress) {
    _progress = progress;
    update();
}

void PullIndicator::setRefreshing(bool refreshing) {
    _refreshing = refreshing;
    _spinner->setVisible(refreshing);
    update();
}

void PullIndicator::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    const QMargins shadow = softShadowExtent(ShadowSpec::floating(diameter / 2.0));
    const QRectF disc(shadow.left(), shadow.top(), diameter, diameter);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSoftShadow(painter, disc, ShadowSpec::floating(diameter / 2.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.color(ColorRole::surface));
    painter.drawEllipse(disc);
    if (_refreshing)
        return;
    const QColor color = isArmed() ? theme.color(ColorRole::accent) : theme.color(ColorRole::mutedText);
    painter.translate(disc.center());
    // The turn stops at 270 degrees: half the threshold gives 135, and pulling past the threshold
    // only changes the depth. The origin already sits at the disc's centre, so the arrow turns on
    // the spot.
    painter.rotate(std::min(_progress, 1.0) * 270);
    painter.drawPixmap(
        QPointF(-glyphSize / 2.0, -glyphSize / 2.0),
        AppIcons::pixmap(QLatin1String(icons::refresh), color, glyphSize, devicePixelRatioF()));
}

PullToRefresh::PullToRefresh(QAbstractScrollArea *area, std::function<QCoro::Task<void>()> refresh)
    : QObject(area), _area(area), _refresh(std::move(refresh)), _indicator(new PullIndicator(area)),
      _spring(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("pull-to-refresh"));
    _area->viewport()->installEventFilter(this);
    // Touch needs nothing of its own: the viewport does not take touch events, so a touch drag
    // reaches it as the mouse drag the toolkit makes of it, and a tap stays a click on its target.
    _area->installEventFilter(this);
    _spring->setDuration(180);
    _spring->setEasingCurve(QEasingCurve::OutCubic);
    connect(_spring, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setDistance(value.toInt()); });
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _area) {
        if (event->type() == QEvent::Resize)
            placeIndicator();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position());
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        // False until the slop is passed, so small moves still reach the viewport; from then on
        // the moves are swallowed.
        return move(mouse->position());
    }
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && release();
    default:
        return false;
    }
}

bool PullToRefresh::press(const QPointF &position) {
    QScrollBar *bar = _area->verticalScrollBar();
    // Decided once per press: a column that reaches its top later in the same drag does not start
    // a pull.
    _tracking = !_refreshing && bar->value() == bar->minimum();
    _pulling = false;
    _start = position;
    return _tracking;
}

bool PullToRefresh::move(const QPointF &position) {
    if (!_tracking)
        return false;
    const qreal travel = position.y() - _start.y();
    if (!_pulling) {
        if (travel < slop)
            return false;
        _pulling = true;
        // A spring still running from an earlier pull would keep overwriting the distance the
        // pointer sets.
        _spring->stop();
    }
    // A travel of 6 gives 3, 80 gives 40, and 192 or more stays at 96. Dragging back above the
    // start holds at 0 while the pull stays on.
    setDistance(int(std::clamp(travel * resistance, 0.0, qreal(maxDepth))));
    return true;
}

bool PullToRefresh::release() {
    const bool wasPulling = _pulling;
    // _distance already includes the resistance, so it is compared with 80 * 0.5 = 40. Both flags
    // are read here before they are cleared below.
    const bool armed = _pulling && _distance >= int(threshold * resistance);
    _tracking = false;
    _pulling = false;
    if (armed)
        run();
    else if (wasPulling)
        springBack();
    return wasPulling;
}

void PullToRefresh::setDistance(int distance) {
    _distance = distance;
    _indicator->setProgress(distance / (threshold * resistance));
    _indicator->setVisible(distance > 0 || _refreshing);
    placeIndicator();
}

void PullToRefresh::placeIndicator() {
    const QMargins shadow = softShadowExtent(ShadowSpec::floating(PullIndicator::diameter / 2.0));
    const QRect viewport = _area->viewport()->geometry();
    const int x = viewport.center().x() - PullIndicator::diameter / 2 - shadow.left();
    // At distance 0 the disc sits just above the viewport's top edge; at the resting depth of 56
    // its top is 16 below that edge. The shadow margin is taken off because the widget is larger
    // than the disc.
    const int y = viewport.top() - PullIndicator::diameter + _distance - shadow.top();
    _indicator->move(x, y);
    _indicator->raise();
}

void PullToRefresh::springBack() {
    _spring->stop();
    _spring->setStartValue(_distance);
    _spring->setEndValue(0);
    _spring->start();
}

void PullToRefresh::run() {
    _refreshing = true;
    _indicator->setRefreshing(true);
    _spring->stop();
    _spring->setStartValue(_distance);
    _spring->setEndValue(restingDepth);
    _spring->start();
    Q_EMIT triggered();
    // The pointer and the operation are parameters, not captures: parameters live in the
    // coroutine's frame, while the lambda object is gone once this statement ends, even if the
    // body is still suspended.
    [](QPointer<PullToRefresh> self, std::function<QCoro::Task<void>()> refresh) -> QCoro::Task<void> {
        try {
            co_await refresh();
        } catch (...) {
            // The refresh operation shows its own failure.
        }
        // The scroll area, and this object with it, may have been destroyed during the wait.
        if (!self)
            co_return;
        // Cleared before the spring runs, since setDistance(0) hides the indicator only when
        // _refreshing is false.
        self->_refreshing = false;
        self->_indicator->setRefreshing(false);
        self->springBack();
    }(QPointer<PullToRefresh>(this), _refresh);
}

} // namespace quorvel
