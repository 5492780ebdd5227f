/*
 * Draws pill-shaped buttons and manages them as a single-choice group. Setting options reuses
 * chips by value, rebuilds the layout order only when the set or order differs, and asks for a new
 * size when needed. The remembered selected value, not the buttons' own checked state, is the
 * authority: setSelected() and setOptions() both bring the chips in line with it. Only a click
 * emits the choice; setting it from code is silent. In the scrolling arrangement an event filter
 * handles the wheel and keeps the height in step with the scroll bar.
 */
#include "core/components/choice_chips.h"

#include "core/components/flow_layout.h"
#include "core/components/tinted_label.h"
#include "core/theme/app_theme.h"

#include <QFontMetricsF>
#include <QHBoxLayout>

#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace quorvel {

namespace {

QFont chipFont() {
    return themeFont(13, 600);
}

} // namespace

ChipButton::ChipButton(const QString &value, ChipLook look, QWidget *parent)
    : QAbstractButton(parent), _value(value), _look(look) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes the chip repaint when the pointer enters or leaves, which the hover border in
    // paintEvent() depends on.
    setAttribute(Qt::WA_Hover);
    setFont(chipFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ChipButton::setLabel(const QString &text) {
    if (text == this->text())
        return;
    setText(text);
    setAccessibleName(text);
    updateGeometry();
}

QSize ChipButton::sizeHint() const {
    // Measured in fractions and rounded up: a label with mixed scripts must not lose its end.
    const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
    // A label 52.3 pixels wide is counted as 53 + 1, so with both paddings the chip is 86 wide.
    return {textWidth + 2 * horizontalPadding, height};
}

void ChipButton::paintEvent(QPaintEvent *) {
    const AppTheme &theme = AppTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a one-pixel border on whole pixels and inside the widget. At
    // height 36 the box is 35 high, with a corner radius of 17.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);

    QColor fill = theme.color(ColorRole::surface);
    QColor border = theme.color(ColorRole::border);
    QColor foreground = theme.color(ColorRole::text);
    const bool hovered = underMouse() || hasFocus();
    if (isChecked()) {
        if (_look == ChipLook::dark) {
            fill = theme.color(ColorRole::text);
            border = fill;
            foreground = Qt::white;
        } else {
            fill = theme.color(ColorRole::accentSoft);
            border = theme.color(ColorRole::accent);
            border.setAlphaF(0.35f);
            foreground = theme.color(ColorRole::accent);
        }
    } else if (hovered) {
        border = theme.color(ColorRole::accent);
        border.setAlphaF(0.5f);
    }
    // Comes after the choice of look, so a disabled chip has the hint text colour whether checked
    // or not, while its fill and border stay.
    if (!isEnabled())
        foreground = theme.color(ColorRole::hint);
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, hasFocus() && !isChecked() ? 1.5 : 1));
    painter.drawPath(path);
    painter.setPen(foreground);
    // Drawing from the reported text keeps paintedTexts() and the screen in agreement on box, font
    // and flags.
    const PaintedText label = paintedTexts().first();
    painter.setFont(label.font);
    painter.drawText(label.box, label.flags,
                     fontMetrics().elidedText(label.text, Qt::ElideRight, label.box.width()));
}

QList<PaintedText> ChipButton::paintedTexts() const {
    return {{text(), font(), rect().adjusted(horizontalPadding, 0, -horizontalPadding, 0),
             int(Qt::AlignCenter), elidesText(this)}};
}

// The strip starts without a parent: the scroll area takes it over in setWidget(), and in the
// wrapping arrangement it is given to this widget directly.
ChoiceChips::ChoiceChips(ChipLook look, Arrangement arrangement, QWidget *parent)
    : QWidget(parent), _look(look), _arrangement(arrangement) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    _strip = new QWidget;
    _strip->setObjectName(QStringLiteral("chip-strip"));
    if (arrangement == Arrangement::scrollRow) {
        auto *row = new QHBoxLayout(_strip);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(spacing);
        // Takes the room left over, so the chips stay together at the start of the row.
        row->addStretch(1);
        _layout = row;
        _scroll = new QScrollArea(this);
        _scroll->setObjectName(QStringLiteral("chip-scroll"));
        _scroll->setFrameShape(QFrame::NoFrame);
        _scroll->setWidgetResizable(true);
        _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        _scroll->setWidget(_strip);
        _scroll->viewport()->installEventFilter(this);
        _scroll->horizontalScrollBar()->installEventFilter(this);
        outer->addWidget(_scroll);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        _strip->setParent(this);
        _layout = new FlowLayout(_strip, spacing, spacing);
        outer->addWidget(_strip);
    }
}

ChipButton *ChoiceChips::chip(const QString &value) const {
    for (ChipButton *chip : _chips)
        if (chip->value() == value)
            return chip;
    return nullptr;
}

// Values should be distinct, because chip() returns the first match. The old list stays in place
// through the loop, since both the lookup and the position check read it.
void ChoiceChips::setOptions(const QList<Option> &options) {
    QList<ChipButton *> next;
    // A different count is a change by itself: going from A, B, C to A, B matches at every
    // position. It also keeps the later _chips.at(i) in range, as that is read only when the
    // counts are equal.
    bool changed = options.size() != _chips.size();
    bool relabelled = false;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const Option &option = options.at(i);
        ChipButton *chip = this->chip(option.value);
        if (!chip) {
            chip = new ChipButton(option.value, _look, _strip);
            chip->setObjectName(QStringLiteral("chip-") +
                                (option.value.isEmpty() ? QStringLiteral("all") : option.value));
            connect(chip, &QAbstractButton::clicked, this, [this, chip] {
                // The group, not the button, decides: a click shows the choice at once and tells.
                setSelected(chip->value());
                Q_EMIT chosen(chip->value());
            });
            changed = true;
        } else if (!changed && _chips.at(i) != chip) {
            changed = true;
        }
        if (chip->text() != option.label) {
            chip->setLabel(option.label);
            relabelled = true;
        }
        // The selection may have been set before its chip existed; a chip arriving later is
        // checked here.
        chip->setChecked(option.value == _selected);
        next.append(chip);
    }
    for (ChipButton *old : std::as_const(_chips)) {
        if (!next.contains(old)) {
            old->hide();
            // Deletion waits for the event loop, because the options may be replaced from within
            // this chip's own click signal.
            old->deleteLater();
        }
    }
    _chips = next;
    if (changed)
        rebuildOrder();
    // The same chips with the same labels (a screen's every sync) ask no new layout.
    if (changed || relabelled)
        updateGeometry();
}

// The row's stretch is a layout item as well and is deleted with the others, so it has to be added
// again after the last chip. The wrapping layout fails the cast and gets none.
void ChoiceChips::rebuildOrder() {
    // Only the layout items go; the chips stay and are added back in order.
    while (QLayoutItem *item = _layout->takeAt(0))
        delete item;
    for (ChipButton *chip : std::as_const(_chips)) {
        _layout->addWidget(chip);
        chip->show();
    }
    if (auto *row = qobject_cast<QHBoxLayout *>(_layout))
        row->addStretch(1);
}

// The value is kept even when no chip has it; then all chips are unchecked.
void ChoiceChips::setSelected(const QString &value) {
    _selected = value;
    for (ChipButton *chip : std::as_const(_chips)) {
        const bool selected = chip->value() == value;
        if (chip->isChecked() != selected)
            chip->setChecked(selected); // repaints the chip; the others look as they did
    }
}

QSize ChoiceChips::sizeHint() const {
    if (_scroll) {
        // The bar's height counts only while it is visible. Its Show and Hide events reach
        // eventFilter(), which asks for this hint again.
        const int bar = _scroll->horizontalScrollBar()->isVisible()
                            ? _scroll->horizontalScrollBar()->sizeHint().height()
                            : 0;
        return {_strip->sizeHint().width(), ChipButton::height + bar};
    }
    return _layout->totalSizeHint();
}

QSize ChoiceChips::minimumSizeHint() const {
    // A minimum width of zero lets the row become narrower than its chips, so that it scrolls
    // instead of widening the screen.
    if (_scroll)
        return {0, sizeHint().height()};
    return _layout->totalMinimumSize();
}

bool ChoiceChips::hasHeightForWidth() const {
    return !_scroll;
}

int ChoiceChips::heightForWidth(int width) const {
    return _scroll ? sizeHint().height() : _layout->totalHeightForWidth(width);
}

bool ChoiceChips::eventFilter(QObject *watched, QEvent *event) {
    if (_scroll && watched == _scroll->viewport() && event->type() == QEvent::Wheel) {
        // A vertical wheel turn over the row scrolls it sideways; without overflow the page scrolls.
        auto *wheel = static_cast<QWheelEvent *>(event);
        QScrollBar *bar = _scroll->horizontalScrollBar();
        if (bar->maximum() == 0)
            return false;
        const int delta = wheel->angleDelta().x() != 0 ? wheel->angleDelta().x() : wheel->angleDelta().y();
        // A usual wheel notch of 120 moves the row 60 pixels, and turning down (negative) moves it
        // towards the end. A sideways delta, when there is one, takes precedence. The event is
        // consumed even at either end of the row, so the page does not start to move there.
        bar->setValue(bar->value() - delta / 2);
        return true;
    }
    if (_scroll && watched == _scroll->horizontalScrollBar() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateGeometry();
    return false;
}

} // namespace quorvel
