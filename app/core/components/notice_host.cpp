/*
 * Shows short messages one at a time as bars laid over the bottom of a widget. A host lives as a
 * child of the widget it covers and is found again by its object name. show() builds a hidden bar
 * and queues it; showNext() retires the bar in view, takes the next one and starts a single-shot
 * timer, whose timeout calls showNext() again until the queue is empty. The host also filters the
 * widget's events, so a resize moves the bar in view.
 */
#include "core/components/notice_host.h"

#include "core/components/painted_text.h"
#include "core/components/soft_shadow.h"
#include "core/components/text_label.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace quorvel {

namespace {

// attach() and clearAll() find hosts by this object name; a host under another name would be
// missed and a second one created over the same area.
const QString hostName = QStringLiteral("quorvel-notice-host");
constexpr int barRadius = 10;
constexpr int iconSize = 20;

} // namespace

NoticeStyle NoticeStyle::error() {
    return {AppTheme::current().color(ColorRole::error), Qt::white, QString(), true, QStringLiteral("error")};
}

NoticeStyle NoticeStyle::success() {
    return {AppTheme::current().color(ColorRole::inverseSurface),
            AppTheme::current().color(ColorRole::onInverseSurface), QString(), true,
            QStringLiteral("success")};
}

// The kind has to differ from success() because sameNotice() compares kinds, not colours: the same
// text in both styles counts as two notices.
NoticeStyle NoticeStyle::plain() {
    NoticeStyle style = success();
    style.floating = false;
    style.kind = QStringLiteral("plain");
    return style;
}

NoticeStyle NoticeStyle::successGreen() {
    return {QColor(0xFF17A673), Qt::white, QLatin1String(icons::checkCircle), true,
            QStringLiteral("success-green")};
}

NoticeBar::NoticeBar(const QString &text, const NoticeStyle &style, QWidget *area)
    : QWidget(area), _style(style), _label(new TextLabel(text, this)) {
    setObjectName(QStringLiteral("notice-") + style.kind);
    setProperty("noticeKind", style.kind);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFloatsAboveContent(this);
    setAccessibleName(text);

    _label->setObjectName(QStringLiteral("notice-text"));
    _label->setWordWrap(true);
    // Messages are shown literally, so text that happens to contain markup is not rendered as rich
    // text.
    _label->setTextFormat(Qt::PlainText);
    _label->setFont(AppTheme::current().font(TextRole::bodyMedium));
    QPalette palette = _label->palette();
    palette.setColor(QPalette::WindowText, style.foreground);
    _label->setPalette(palette);

    auto *row = new QHBoxLayout(this);
    const QMargins shadow = shadowMargins();
    // The shadow's room is added to the padding, so the text sits 16 and 13 inside the painted
    // bar, not inside the larger widget. A plain bar has no shadow and keeps the bare padding.
    row->setContentsMargins(shadow.left() + 16, shadow.top() + 13, shadow.right() + 16, shadow.bottom() + 13);
    row->setSpacing(10);
    if (!style.icon.isEmpty()) {
        auto *icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("notice-icon"));
        icon->setFixedSize(iconSize, iconSize);
        icon->setPixmap(AppIcons::pixmap(style.icon, style.foreground, iconSize, devicePixelRatioF()));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    row->addWidget(_label, 1);
}

QString NoticeBar::text() const {
    return _label->text();
}

QMargins NoticeBar::shadowMargins() const {
    return _style.floating ? softShadowExtent(ShadowSpec::floating(barRadius)) : QMargins();
}

QRect NoticeBar::barRect() const {
    return rect().marginsRemoved(shadowMargins());
}

// Sizes the bar first and then shifts the widget by its shadow, so that the painted box, not the
// widget, lands on the margins. In an area of 800 x 600 a floating bar is min(640, 768) = 640
// wide, starts at x 80 and ends at y 584; in one 400 wide it is 368 wide and starts at x 16.
void NoticeBar::place(const QSize &areaSize) {
    const QMargins shadow = shadowMargins();
    int barWidth = areaSize.width();
    int bottomGap = 0;
    if (_style.floating) {
        barWidth = std::min(maxFloatingWidth, areaSize.width() - 2 * floatingMargin);
        bottomGap = floatingMargin;
    }
    // Keeps a usable width in a tiny area: at 60 wide the margins would leave 28, so the bar takes
    // 80 and overhangs 10 on each side.
    barWidth = std::max(barWidth, 80);
    const int width = barWidth + shadow.left() + shadow.right();
    // The label wraps, so the height follows from the width and has to be asked for after the
    // width is settled.
    const int height = layout()->totalHeightForWidth(width);
    const int barBottom = areaSize.height() - bottomGap;
    const int top = barBottom + shadow.bottom() - height;
    setGeometry((areaSize.width() - barWidth) / 2 - shadow.left(), top, width, height);
}

void NoticeBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = barRect();
    if (!_style.floating) {
        painter.fillRect(box, _style.background);
        return;
    }
    paintSoftShadow(painter, box, ShadowSpec::floating(barRadius));
    QPainterPath path;
    path.addRoundedRect(box, barRadius, barRadius);
    painter.fillPath(path, _style.background);
}

// The area owns the host and the host owns the timer, so both go when the area is destroyed.
NoticeHost::NoticeHost(QWidget *area) : QObject(area), _area(area), _timer(new QTimer(this)) {
    setObjectName(hostName);
    _timer->setSingleShot(true);
    _timer->setInterval(defaultDisplayTime);
    connect(_timer, &QTimer::timeout, this, &NoticeHost::showNext);
    _area->installEventFilter(this);
}

// Only direct children are searched; otherwise the host of an inner area, such as a dialog card,
// could be returned for the whole window.
NoticeHost *NoticeHost::attach(QWidget *area) {
    if (auto *host = area->findChild<NoticeHost *>(hostName, Qt::FindDirectChildrenOnly))
        return host;
    return new NoticeHost(area);
}

NoticeHost *NoticeHost::of(QWidget *widget) {
    return attach(widget->window());
}

void NoticeHost::clearAll(QWidget *widget) {
    for (NoticeHost *host : widget->window()->findChildren<NoticeHost *>(hostName))
        host->clear();
}

NoticeBar *NoticeHost::showError(const QString &text) {
    return show(text, NoticeStyle::error());
}

NoticeBar *NoticeHost::showSuccess(const QString &text) {
    return show(text, NoticeStyle::success());
}

NoticeBar *NoticeHost::showPlain(const QString &text) {
    return show(text, NoticeStyle::plain());
}

bool NoticeHost::sameNotice(const NoticeBar *bar, const QString &text, const NoticeStyle &style) {
    return bar && bar->text() == text && bar->style().kind == style.kind;
}

// A repeated notice returns the bar that already exists, so two callers may hold the same pointer.
// One in view has its time restarted; one still waiting keeps its place in the queue.
NoticeBar *NoticeHost::show(const QString &text, const NoticeStyle &style) {
    if (sameNotice(_current, text, style)) {
        _timer->start();
        return _current;
    }
    for (const QPointer<NoticeBar> &waiting : std::as_const(_waiting))
        if (sameNotice(waiting, text, style))
            return waiting;
    auto *bar = new NoticeBar(text, style, _area);
    // An explicit hide keeps the waiting bar out of sight even when its parent is shown later,
    // since Qt then shows the children that were not hidden explicitly.
    bar->hide();
    _waiting.append(bar);
    if (!_current)
        showNext();
    return bar;
}

// Runs on timeout, for the first notice, and from clear(), so it stops a timer that may still be
// running before it changes bars.
void NoticeHost::showNext() {
    _timer->stop();
    if (_current) {
        _current->hide();
        // The old bar disappears at once but is deleted only when control returns to the event
        // loop. A pointer obtained from show() must not be used after that.
        _current->deleteLater();
        _current = nullptr;
    }
    while (!_waiting.isEmpty() && !_current)
        _current = _waiting.takeFirst(); // a bar deleted meanwhile is skipped
    if (!_current)
        return;
    // The area may have changed size, or gained children, since the bar was queued, so it is
    // placed and raised now, before it becomes visible.
    _current->place(_area->size());
    _current->raise();
    _current->show();
    _timer->start();
}

void NoticeHost::clear() {
    for (const QPointer<NoticeBar> &waiting : std::as_const(_waiting))
        if (waiting)
            waiting->deleteLater();
    // The queue has to be empty before showNext() runs, which then only retires the bar in view
    // instead of bringing up another.
    _waiting.clear();
    showNext();
}

void NoticeHost::setDisplayTime(int milliseconds) {
    _timer->setInterval(milliseconds);
}

int NoticeHost::displayTime() const {
    return _timer->interval();
}

// Only the bar in view is moved; waiting bars are placed when their turn comes. The event is
// passed on, so the area still handles its own resize.
bool NoticeHost::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _area && event->type() == QEvent::Resize && _current)
        _current->place(_area->size());
    return QObject::eventFilter(watched, event);
}

} // namespace quorvel
