/*
 * Draws a card whose box, shadow and border react to the pointer. Entering or leaving starts an
 * animation that drives one number, _progress, and the box position, face position, border colour
 * and shadow mix are all derived from it. The shadow reaches outside the card's own rectangle, so
 * an event filter on the parent paints it there. A change of place, size, visibility or progress
 * therefore has to repaint the parent too, over both the old and the new shadow area.
 */
#include "core/components/hover_card.h"

#include "core/components/soft_shadow.h"
#include "core/theme/app_theme.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace quorvel {

namespace {

ShadowSpec hoverShadow() {
    QColor color(0x18223B);
    color.setAlphaF(0.12f);
    return {color, QPointF(0, 10), 28, HoverCard::radius};
}

// Blends each channel, alpha included, in a straight line: 100 to 200 at t 0.25 gives 125.
QColor mix(const QColor &from, const QColor &to, qreal t) {
    const auto channel = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

} // namespace

HoverCard::HoverCard(QWidget *parent, int padding)
    : QWidget(parent), _face(new QWidget(this)), _layout(new QVBoxLayout(_face)),
      _animation(new QVariantAnimation(this)) {
    setAttribute(Qt::WA_Hover);
    _layout->setContentsMargins(padding, padding, padding, padding);
    _layout->setSpacing(0);
    _animation->setDuration(durationMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setProgress(value.toReal()); });
    _face->move(0, lift);
    // The face is placed by hand, outside any layout: its layout's changes reach the card here.
    _face->installEventFilter(this);
    // Events sent while the QWidget base is constructed do not reach this class's event(), so a
    // parent passed in is hooked up here.
    attachToParent();
}

HoverCard::~HoverCard() {
    if (_parent)
        _parent->removeEventFilter(this);
}

// The height stays the same and only the top moves, in whole pixels: with a lift of 2 it is 2 at
// rest, 1 from progress 0.25 and 0 from 0.75.
QRect HoverCard::boxRect() const {
    return QRect(0, lift - qRound(lift * _progress), width(), height() - lift);
}

QColor HoverCard::borderColor() const {
    const AppTheme &theme = AppTheme::current();
    QColor rest = theme.color(ColorRole::border);
    rest.setAlphaF(0.85f);
    QColor hover = theme.color(ColorRole::accent);
    hover.setAlphaF(0.45f);
    return mix(rest, hover, _progress);
}

// The face's layout knows nothing of the strip kept free for the lift, so each size hint adds it.
QSize HoverCard::sizeHint() const {
    return _layout->totalSizeHint() + QSize(0, lift);
}

QSize HoverCard::minimumSizeHint() const {
    return _layout->totalMinimumSize() + QSize(0, lift);
}

bool HoverCard::hasHeightForWidth() const {
    return _layout->hasHeightForWidth();
}

int HoverCard::heightForWidth(int width) const {
    return _layout->totalHeightForWidth(width) + lift;
}

bool HoverCard::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        attachToParent();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (_parent) {
            const QRect area = shadowArea();
            _parent->update(_lastShadow | area);
            _lastShadow = area;
        }
        break;
    case QEvent::ParentAboutToChange:
        // _parent is still the old parent here, the last chance to have the shadow cleared from
        // it.
        if (_parent)
            _parent->update(_lastShadow);
        break;
    case QEvent::LayoutRequest:
        // The content (placed by hand, not by a layout of the card's own) asks for another size:
        // the card's size hints follow it.
        updateGeometry();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void HoverCard::enterEvent(QEnterEvent *event) {
    _hovered = true;
    animateTo(1);
    QWidget::enterEvent(event);
}

void HoverCard::leaveEvent(QEvent *event) {
    _hovered = false;
    animateTo(0);
    QWidget::leaveEvent(event);
}

void HoverCard::animateTo(qreal target) {
    _animation->stop();
    _animation->setStartValue(_progress);
    _animation->setEndValue(target);
    // A run that starts midway takes its share of the time: turning back at progress 0.5 lasts 85
    // ms. A distance too short for a whole millisecond is set at once.
    _animation->setDuration(int(durationMs * std::abs(target - _progress)));
    if (_animation->duration() == 0)
        setProgress(target);
    else
        _animation->start();
}

void HoverCard::setProgress(qreal progress) {
    // qFuzzyCompare is relative and does not work near 0, hence the 1 added to both sides.
    if (qFuzzyCompare(progress + 1, _progress + 1))
        return;
    // Taken before _progress changes, because shadowArea() depends on it.
    const QRect before = shadowArea();
    _progress = progress;
    _face->move(0, lift - qRound(lift * _progress));
    if (_parent)
        _parent->update(before | shadowArea());
    update();
}

void HoverCard::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    _face->setGeometry(0, lift - qRound(lift * _progress), width(), height() - lift);
}

// In the parent's coordinates. Covers the extents of both shadows, since both are painted in the
// middle of the animation.
QRect HoverCard::shadowArea() const {
    const QRect box = boxRect().translated(pos());
    return box.marginsAdded(softShadowExtent(hoverShadow())) |
           box.marginsAdded(softShadowExtent(ShadowSpec::panel()));
}

void HoverCard::attachToParent() {
    if (_parent == parentWidget())
        return;
    if (_parent)
        _parent->removeEventFilter(this);
    _parent = parentWidget();
    if (_parent)
        _parent->installEventFilter(this);
}

bool HoverCard::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _face && event->type() == QEvent::LayoutRequest) {
        // Content that changed its size (a longer text) changes the card's size.
        updateGeometry();
        return false;
    }
    if (watched == _parent && event->type() == QEvent::Paint && isVisible()) {
        // The parent's background is drawn, its children not yet: the shadow goes between.
        const auto *paint = static_cast<QPaintEvent *>(event);
        if (paint->rect().intersects(shadowArea())) {
            QPainter painter(_parent);
            // The event's rect is only the bounding box of its region; the translucent shadow must
            // not be laid again over parts that are not being repainted.
            painter.setClipRegion(paint->region());
            const QRect box = boxRect().translated(pos());
            // The two shadows cross-fade: at progress 0.25 the panel shadow has opacity 0.75 and
            // the hover shadow 0.25.
            if (_progress < 1) {
                painter.setOpacity(1 - _progress);
                paintSoftShadow(painter, box, ShadowSpec::panel());
            }
            if (_progress > 0) {
                painter.setOpacity(_progress);
                paintSoftShadow(painter, box, hoverShadow());
            }
        }
    }
    // The parent must still get its paint event, which it handles after this filter.
    return false;
}

void HoverCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // As AppPanel::paint draws its box: the border is a filled ring, not a stroke.
    const QRectF outer = boxRect();
    QPainterPath face;
    face.addRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    painter.fillPath(face, AppTheme::current().color(ColorRole::surface));
    QPainterPath ring;
    ring.addRoundedRect(outer, radius, radius);
    // QPainterPath fills by the odd-even rule by default, so the inner rectangle cuts a hole in
    // the outer one and leaves a ring 1 pixel wide.
    ring.addRoundedRect(outer.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.fillPath(ring, borderColor());
}

} // namespace quorvel
