/*
 * Paints an arc that turns clockwise by advancing a step counter on a timer tick and repainting.
 * Showing the widget starts the timer and hiding it stops the timer, while the step is kept, so
 * the arc resumes where it stood.
 */
#include "core/components/busy_spinner.h"

#include "core/theme/app_theme.h"

#include <QPainter>
#include <QTimerEvent>

namespace quorvel {

namespace {
constexpr int frameMs = 16;
constexpr int stepsPerTurn = 75; // one turn in 1.2 s
} // namespace

BusySpinner::BusySpinner(int diameter, QWidget *parent)
    : QWidget(parent), _diameter(diameter), _color(AppTheme::light().color(ColorRole::accent)) {
    setFixedSize(diameter, diameter);
    // Clicks pass through to the widget underneath, so a spinner placed on a button does not
    // swallow them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BusySpinner::setColor(const QColor &color) {
    _color = color;
    update();
}

QSize BusySpinner::sizeHint() const {
    return {_diameter, _diameter};
}

void BusySpinner::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(2.0, _diameter / 9.0);
    // The pen is centred on its path, so half a stroke of inset keeps the ring inside the widget.
    const QRectF box = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QColor track = _color;
    track.setAlphaF(0.18);
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(box);
    painter.setPen(QPen(_color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Multiplying before dividing spreads the rounding over the turn: step 74 gives 355 degrees.
    // Angles are in sixteenths of a degree, and negative ones run clockwise.
    const int start = -(_step * 360 / stepsPerTurn) * 16;
    painter.drawArc(box, start, 100 * 16);
}

void BusySpinner::timerEvent(QTimerEvent *event) {
    if (event->timerId() != _timer.timerId())
        return QWidget::timerEvent(event);
    _step = (_step + 1) % stepsPerTurn;
    update();
}

void BusySpinner::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    _timer.start(frameMs, this);
}

void BusySpinner::hideEvent(QHideEvent *event) {
    _timer.stop();
    QWidget::hideEvent(event);
}

} // namespace quorvel
