/*
 * Draws a rounded ring over the text input that has the keyboard focus. FocusRing listens to the
 * application's focus changes, works out which input the focus belongs to, and keeps at most one
 * Overlay, a child of that input. The overlay follows the input's size and its "invalid" property
 * by filtering its events.
 */
#include "core/theme/focus_ring.h"

#include "core/theme/app_theme.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quorvel {

// Drawn over the input it belongs to; takes no input and follows the input's size.
class FocusRing::Overlay : public QWidget {
public:
    explicit Overlay(QWidget *input) : QWidget(input) {
        // Clicks must reach the input underneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        input->installEventFilter(this);
        setGeometry(input->rect());
        raise();
        // A child added to a visible parent stays hidden until shown.
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (watched == parent() && event->type() == QEvent::DynamicPropertyChange)
            update();
        // The events are only observed; the input still receives them.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override {
        const AppTheme &theme = AppTheme::current();
        const bool invalid = parentWidget()->property("invalid").toBool();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(theme.color(invalid ? ColorRole::error : ColorRole::accent), ringWidth));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles its path, so moving in by half its width puts the stroke's outer edge
        // on the input's edge, with the full input radius.
        const qreal inset = ringWidth / 2;
        const qreal radius = theme.shapes().inputRadius - inset;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    }
};

FocusRing::FocusRing(QObject *parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

bool FocusRing::drawsRing(const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget);
}

void FocusRing::focusMoved(QWidget *now) {
    // The input that holds the focus: the focused widget, or the spin box or combo box it is part of.
    QWidget *input = now && drawsRing(now) ? now : nullptr;
    // The line edit inside a spin box or combo box hands the ring to the whole control.
    if (input && input->parentWidget() && drawsRing(input->parentWidget()))
        input = input->parentWidget();
    // Checked after the step above, so a frameless edit inside a combo box still rings the combo
    // box.
    if (const auto *edit = qobject_cast<const QLineEdit *>(input); edit && !edit->hasFrame())
        input = nullptr;
    // Also runs when no input has the focus; the next check relies on `_overlay` being null after
    // the delete.
    if (_overlay && _overlay->parentWidget() != input)
        delete _overlay.data();
    if (input && !_overlay)
        _overlay = new Overlay(input);
}

} // namespace quorvel
