/*
 * Paints and drives a sliding switch, a titled row around one and a tick box with a wrapping
 * label. The switch keeps two states: QAbstractButton's checked flag, which changes at once, and
 * _position, which the animation moves after it and paintEvent draws from. Presses arrive in
 * nextCheckState and values set from code in checkStateSet; both use follow() when the knob should
 * slide. SwitchRow passes clicks on to its switch, while CheckRow takes its height, painting and
 * reported text from one textRect().
 */
#include "core/components/toggle_switch.h"

#include "core/components/text_label.h"
#include "core/screen_kit/shown.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace quorvel {

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QAbstractButton(parent), _animation(new QVariantAnimation(this)) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _animation->setDuration(150);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _position = value.toReal();
        update();
    });
}

void ToggleSwitch::checkStateSet() {
    // A switch that shows a stored value slides to its new value while it is on screen; otherwise a
    // value set from code (a sync) stands at once.
    if (!_followsClicks && isVisible()) {
        // Starting from _position lets a value that arrives in mid-slide turn the knob back
        // without a jump: at 0.4 on the way to 1, unchecking slides it from 0.4 to 0.
        follow(_position);
        return;
    }
    // A slide still running would go on overwriting _position after this, so it is stopped first.
    _animation->stop();
    _position = isChecked() ? 1 : 0;
    update();
}

void ToggleSwitch::nextCheckState() {
    if (!_followsClicks) {
        // The base class is not called, so the checked state stays and toggled() is not emitted;
        // the owner's later setChecked() makes the move through checkStateSet.
        Q_EMIT toggleRequested(!isChecked());
        return;
    }
    // A click slides the knob from where it stood (setChecked below would place it at once).
    const qreal from = _position;
    // toggled() handlers run inside this call, before the slide starts; follow() then reads
    // isChecked() and ends at the state they leave.
    QAbstractButton::nextCheckState();
    follow(from);
}

// The checked state must already be the new one, as the end value is read from it.
void ToggleSwitch::follow(qreal from) {
    _animation->stop();
    _position = from;
    _animation->setStartValue(from);
    _animation->setEndValue(isChecked() ? 1.0 : 0.0);
    _animation->start();
}

void ToggleSwitch::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(0, (height() - trackHeight) / 2.0, trackWidth, trackHeight);
    QColor off = theme.color(ColorRole::border).darker(112);
    QColor on = theme.color(ColorRole::accent);
    if (!isEnabled()) {
        off = theme.color(ColorRole::border);
        on = on.lighter(150);
    }
    // Blends the track colours by the knob's position: 0 gives a, 1 gives b. OutCubic does not
    // overshoot, so the channels stay in the 0 to 1 range fromRgbF takes.
    const auto mix = [this](const QColor &a, const QColor &b) {
        const qreal t = _position;
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                                a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(off, on));
    painter.drawRoundedRect(track, trackHeight / 2.0, trackHeight / 2.0);
    if (hasFocus()) {
        QColor ring = theme.color(ColorRole::accent);
        ring.setAlphaF(0.35f);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), trackHeight / 2.0 + 1, trackHeight / 2.0 + 1);
        painter.setPen(Qt::NoPen);
    }
    const qreal knob = trackHeight - 6;
    // The knob is 24 - 6 = 18 wide and keeps 3 pixels clear at either end: x runs from 3 at
    // position 0 to 3 + (44 - 6 - 18) = 23 at position 1.
    const qreal x = track.left() + 3 + (trackWidth - 6 - knob) * _position;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
}

SwitchRow::SwitchRow(QWidget *parent)
    : QWidget(parent), _title(new TextLabel(this)), _subtitle(new TextLabel(this)),
      _switch(new ToggleSwitch(this)) {
    const AppTheme &theme = AppTheme::current();
    theme.applyTextStyle(_title, TextRole::titleMedium);
    theme.applyTextStyle(_subtitle, TextRole::bodySmall);
    _title->setWordWrap(true);
    _subtitle->setWordWrap(true);
    _subtitle->hide();
    setCursor(Qt::PointingHandCursor);
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(3);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(16);
    row->addLayout(texts, 1);
    row->addWidget(_switch, 0, Qt::AlignVCenter);
}

void SwitchRow::setTexts(const QString &title, const QString &subtitle) {
    if (_title->text() != title)
        _title->setText(title);
    if (_subtitle->text() != subtitle)
        _subtitle->setText(subtitle);
    setShown(_subtitle, !subtitle.isEmpty());
    _switch->setAccessibleName(title);
}

void SwitchRow::mouseReleaseEvent(QMouseEvent *event) {
    // The switch takes presses on itself, so one click does not flip it twice. A release after
    // dragging off the row does nothing. click() goes through nextCheckState, so a switch that
    // does not follow clicks emits toggleRequested here too.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        _switch->isEnabled())
        _switch->click();
    event->accept();
}

namespace {
constexpr int checkGap = 10;
constexpr int rowPadding = 6;
} // namespace

CheckRow::CheckRow(QWidget *parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFont(AppTheme::current().font(TextRole::bodyMedium));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CheckRow::setLabel(const QString &text) {
    if (text == this->text())
        return;
    setText(text);
    setAccessibleName(text);
    updateGeometry();
}

QRect CheckRow::textRect(int width) const {
    // The text starts at 18 + 10 = 28 and gets at least 1 pixel of width, even in a narrower row.
    // Its rect is at least as tall as the tick box: a label 15 high gives 18, and heightForWidth
    // returns 18 + 2 * 6 = 30.
    const int left = boxSize + checkGap;
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - left), 10000), Qt::TextWordWrap, text());
    return QRect(left, rowPadding, std::max(1, width - left), std::max(bounds.height(), boxSize));
}

QSize CheckRow::sizeHint() const {
    return {boxSize + checkGap + fontMetrics().horizontalAdvance(text()),
            std::max(boxSize, fontMetrics().height()) + 2 * rowPadding};
}

QSize CheckRow::minimumSizeHint() const {
    return {boxSize + checkGap + 40, sizeHint().height()};
}

int CheckRow::heightForWidth(int width) const {
    return textRect(width).height() + 2 * rowPadding;
}

void CheckRow::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect text = textRect(width());
    // Centred on the label's first line, so the box stays at the top when the text wraps. The half
    // pixel puts the thin border on pixel centres: a font 20 high gives a top of 6 + 1 + 0.5 =
    // 7.5.
    const QRectF box(0.5, text.top() + (fontMetrics().height() - boxSize) / 2.0 + 0.5, boxSize - 1,
                     boxSize - 1);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? theme.color(ColorRole::accent) : theme.color(ColorRole::hint));
        painter.drawRoundedRect(box, 5, 5);
        painter.drawPixmap(
            box.toRect().adjusted(1, 1, -1, -1),
            AppIcons::pixmap(QLatin1String(icons::check), Qt::white, boxSize - 2, devicePixelRatioF()));
    } else {
        QColor border = underMouse() || hasFocus() ? theme.color(ColorRole::accent)
                                                   : theme.color(ColorRole::border).darker(115);
        painter.setPen(QPen(border, hasFocus() ? 1.5 : 1.2));
        painter.setBrush(theme.color(ColorRole::surface));
        painter.drawRoundedRect(box, 5, 5);
    }
    painter.setPen(isEnabled() ? theme.color(ColorRole::text) : theme.color(ColorRole::hint));
    // Drawn from the entry paintedTexts() reports, so the reported box and flags are the ones
    // used.
    const PaintedText label = paintedTexts().first();
    painter.drawText(label.box, label.flags, label.text);
}

QList<PaintedText> CheckRow::paintedTexts() const {
    return {{text(), font(), textRect(width()), int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop), false}};
}

} // namespace quorvel
