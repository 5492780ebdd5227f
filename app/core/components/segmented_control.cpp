/*
 * Keeps a row of checkable buttons in step with a list of value and label pairs. A new list reuses
 * the buttons whose values remain, creates the missing ones and drops the rest. A click goes
 * through setSelected, which checks every part against the value, and is then announced with
 * chosen; selecting from code changes the look without that signal. The selected value is stored
 * apart from the buttons, so it can be set before its segment exists.
 */
#include "core/components/segmented_control.h"

#include "core/components/painted_text.h"
#include "core/components/tinted_label.h"
#include "core/theme/app_theme.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {

namespace {

// One part of the control: a rounded face when selected, plain text otherwise.
class SegmentPart : public QAbstractButton, public PaintedTextSource {
public:
    SegmentPart(const QString &value, QWidget *parent) : QAbstractButton(parent) {
        setProperty("segmentValue", value);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setFont(themeFont(13, 600));
    }

    // Leaves 16 pixels on each side of the label, so a 40-pixel label asks for 72 by 34.
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 32, 34}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<PaintedText> paintedTexts() const override {
        return {{text(), font(), rect().adjusted(8, 0, -8, 0), int(Qt::AlignCenter), false}};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppTheme &theme = AppTheme::current();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            QPainterPath path;
            // The half-pixel inset centres the 1-pixel pen inside the outermost pixels. Drawn on
            // the rectangle's own edge, half of the stroke would be clipped away.
            path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
            painter.fillPath(path, theme.color(ColorRole::surface));
            QColor border = theme.color(ColorRole::border);
            painter.setPen(QPen(border, 1));
            painter.drawPath(path);
        } else if (underMouse() || hasFocus()) {
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), 9, 9);
            QColor hover = theme.color(ColorRole::accent);
            hover.setAlphaF(0.06f);
            painter.fillPath(path, hover);
        }
        painter.setPen(isChecked() ? theme.color(ColorRole::accent) : theme.color(ColorRole::mutedText));
        const PaintedText label = paintedTexts().first();
        painter.drawText(label.box, label.flags, label.text);
    }
};

} // namespace

SegmentedControl::SegmentedControl(QWidget *parent) : QWidget(parent), _row(new QHBoxLayout(this)) {
    _row->setContentsMargins(trackPadding, trackPadding, trackPadding, trackPadding);
    _row->setSpacing(2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QAbstractButton *SegmentedControl::segment(const QString &value) const {
    for (QAbstractButton *part : _parts)
        if (part->property("segmentValue").toString() == value)
            return part;
    return nullptr;
}

void SegmentedControl::setSegments(const QList<Segment> &segments) {
    QList<QAbstractButton *> next;
    for (const Segment &segment : segments) {
        // The lookup sees the previous parts, because _parts is replaced only after the loop.
        QAbstractButton *part = this->segment(segment.value);
        if (!part) {
            part = new SegmentPart(segment.value, this);
            part->setObjectName(QStringLiteral("segment-") + segment.value);
            // A click on a checkable button toggles it first, so clicking the selected part
            // unchecks it; setSelected checks it again. Then chosen is emitted, even when the
            // value is unchanged. The value is captured by copy because the loop's reference ends
            // with this call.
            connect(part, &QAbstractButton::clicked, this, [this, value = segment.value] {
                setSelected(value);
                Q_EMIT chosen(value);
            });
        }
        if (part->text() != segment.label) {
            part->setText(segment.label);
            part->setAccessibleName(segment.label);
            part->updateGeometry();
        }
        part->setChecked(segment.value == _selected);
        next.append(part);
    }
    // Deletion waits for the event loop, since a slot on chosen may call this method while the
    // clicked part is still handling its click.
    for (QAbstractButton *old : std::as_const(_parts))
        if (!next.contains(old))
            old->deleteLater();
    _parts = next;
    // Deleting a layout item leaves its widget alive. Emptying the row and refilling it puts
    // reused and new parts in the order of the list.
    while (QLayoutItem *item = _row->takeAt(0))
        delete item;
    for (QAbstractButton *part : std::as_const(_parts))
        _row->addWidget(part);
}

void SegmentedControl::setSelected(const QString &value) {
    _selected = value;
    for (QAbstractButton *part : std::as_const(_parts)) {
        part->setChecked(part->property("segmentValue").toString() == value);
        part->update();
    }
}

void SegmentedControl::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 12, 12);
    painter.fillPath(path, theme.color(ColorRole::pageBackground).darker(103));
}

} // namespace quorvel
