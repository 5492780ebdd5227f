#include "core/screen_kit/virtual_list.h"

#include "core/components/content_switch.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quorvel {

namespace {

// The figure a record without any measurement takes when the page gives no estimate and nothing
// was measured yet.
constexpr int fallbackHeight = 120;

bool takesTabFocus(const QWidget *widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

} // namespace

VirtualListBase::VirtualListBase(QScrollArea *area, QWidget *parent) : QWidget(parent), _area(area) {
    setObjectName(QStringLiteral("virtual-list"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The list stands for its cards in the focus chain: Tab from the control before it lands on
    // the list and goes on to the first record, Shift+Tab from the control after it to the last.
    setFocusPolicy(Qt::TabFocus);
    if (_area) {
        connect(_area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
        _viewport = _area->viewport();
        _viewport->installEventFilter(this);
    }
}

// The viewport forgets the filter by itself (filters are held as guarded pointers); the scroll
// area may be half gone here, so it is not touched.
VirtualListBase::~VirtualListBase() = default;

void VirtualListBase::setSpacing(int spacing) {
    _spacing = spacing;
    recomputeOffsets();
    place();
}

void VirtualListBase::setColumns(Columns columns, int columnGap) {
    _columns = std::move(columns);
    _columnGap = columnGap;
    _lastWidth = -1; // card widths change: every height is to be measured again
    recomputeOffsets();
    place();
}

int VirtualListBase::columnsAt(int width) const {
    return _columns ? std::max(1, _columns(width)) : 1;
}

int VirtualListBase::cardWidth(int column) const {
    const int columns = columnsAt(width());
    if (columns == 1)
        return width();
    // Whole pixels: the remainder goes to the first columns, so a row fills the width exactly.
    const int free = width() - (columns - 1) * _columnGap;
    return free / columns + (column < free % columns ? 1 : 0);
}

int VirtualListBase::columnX(int column) const {
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += cardWidth(c) + _columnGap;
    return x;
}

int VirtualListBase::offsetOf(Key key) const {
    const int index = _index.value(key, -1);
    return index < 0 ? -1 : _offsets.value(index);
}

int VirtualListBase::heightOf(Key key) const {
    return _heights.value(key).value;
}

bool VirtualListBase::isMeasured(Key key) const {
    const auto found = _heights.constFind(key);
    return found != _heights.constEnd() && !found->stale && found->width == width();
}

QList<QWidget *> VirtualListBase::placedWidgets() const {
    QList<std::pair<int, QWidget *>> placed;
    placed.reserve(_placed.size());
    for (auto it = _placed.constBegin(); it != _placed.constEnd(); ++it)
        placed.append({_index.value(it.key()), it.value()});
    std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QWidget *> widgets;
    widgets.reserve(placed.size());
    for (const auto &entry : placed)
        widgets.append(entry.second);
    return widgets;
}

VirtualSyncStats VirtualListBase::setKeys(QList<Key> keys, const QList<int> &changed) {
    VirtualSyncStats stats;
    _stats = &stats;
    const QHash<Key, int> before = std::move(_index);
    _keys = std::move(keys);
    _index.clear();
    _index.reserve(_keys.size());
    for (int i = 0; i < _keys.size(); ++i)
        _index.insert(_keys.at(i), i);
    // A record that comes back after a filter may have changed meanwhile: its last height only
    // stands in until it is measured again.
    for (int i = 0; i < _keys.size(); ++i)
        if (!before.contains(_keys.at(i)))
            _heights[_keys.at(i)].stale = true;
    for (int index : changed) {
        const Key key = _keys.at(index);
        _heights[key].stale = true;
        if (QWidget *card = _placed.value(key)) {
            bindCard(card, index);
            ++stats.updated;
        }
    }
    recomputeOffsets();
    // Cards whose record went away leave (to the pool); a focused one hands the focus on first.
    QList<Key> gone;
    for (auto it = _placed.constBegin(); it != _placed.constEnd(); ++it)
        if (!_index.contains(it.key()))
            gone.append(it.key());
    for (Key key : std::as_const(gone)) {
        release(key);
        ++stats.released;
    }
    place();
    _stats = nullptr;
    return stats;
}

void VirtualListBase::recomputeOffsets() {
    const int n = int(_keys.size());
    const int columns = columnsAt(width());
    _offsets.resize(n);
    int mean = fallbackHeight;
    {
        qint64 sum = 0;
        int measured = 0;
        for (const Height &height : std::as_const(_heights))
            if (height.width >= 0) {
                sum += height.value;
                ++measured;
            }
        if (measured > 0)
            mean = int(sum / measured);
    }
    int y = 0;
    for (int row = 0; row * columns < n; ++row) {
        int rowHeight = 0;
        const int first = row * columns;
        const int last = std::min(n, first + columns);
        for (int i = first; i < last; ++i) {
            Height &height = _heights[_keys.at(i)];
            if (height.width < 0) {
                // Never measured: the page's guess, else what the measured cards average.
                const int estimate = estimateFor(i, cardWidth(i - first));
                height.value = estimate > 0 ? estimate : mean;
            }
            rowHeight = std::max(rowHeight, height.value);
            _offsets[i] = y;
        }
        y += rowHeight + (last < n ? _spacing : 0);
    }
    if (y != _contentHeight) {
        _contentHeight = y;
        updateGeometry();
    }
}

int VirtualListBase::measure(QWidget *card, int width) const {
    // The style sheet's fonts and margins count: polish before asking.
    card->ensurePolished();
    return std::max(1, card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height());
}

QWidget *VirtualListBase::takeCard(int index, VirtualSyncStats *stats) {
    QWidget *card;
    if (!_pool.isEmpty()) {
        card = _pool.takeLast();
    } else {
        card = makeCard();
        card->setParent(this);
        card->hide();
        ++_made;
        if (stats)
            ++stats->created;
        watchFocus(card);
    }
    bindCard(card, index);
    _placed.insert(_keys.at(index), card);
    return card;
}

void VirtualListBase::watchFocus(QWidget *card) {
    // A new card joins the end of the window's focus chain. Its controls are reached through the
    // list (see focusNextPrevChild); Tab arriving at one of them along that chain from elsewhere
    // passes on beyond the list.
    for (QWidget *w = card->nextInFocusChain(); w != card && card->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            w->installEventFilter(this);
    // The card is watched in any case: controls it makes later (for a state that needs them) are
    // watched as they arrive.
    card->installEventFilter(this);
}

void VirtualListBase::release(Key key) {
    QWidget *card = _placed.take(key);
    if (!card)
        return;
    card->hide();
    _pool.append(card);
}

QWidget *VirtualListBase::cardHolding(QWidget *widget) const {
    while (widget && widget->parentWidget() != this)
        widget = widget->parentWidget();
    return widget;
}

void VirtualListBase::place() {
    if (_placing || !_area || !isVisible() || _keys.isEmpty()) {
        if (_keys.isEmpty())
            for (const Key key : _placed.keys())
                release(key);
        return;
    }
    _placing = true;
    if (width() != _lastWidth) {
        // Heights are per width: the old figures stand in until each card is measured again.
        _lastWidth = width();
        for (Height &height : _heights)
            height.stale = true;
        recomputeOffsets();
    }
    const int columns = columnsAt(width());
    QWidget *focus = QApplication::focusWidget();
    QWidget *focusCard = focus ? cardHolding(focus) : nullptr;

    int first = 0;
    int last = -1;
    for (int round = 0; round < 4; ++round) {
        const QPoint origin = mapFrom(_area->viewport(), QPoint(0, 0));
        const int bandTop = origin.y() - overscan;
        const int bandBottom = origin.y() + _area->viewport()->height() + overscan;
        // The records in the band: offsets never decrease, so two binary searches find them.
        const auto bottomOf = [&](int i) {
            const int rowStart = i - i % columns;
            const int next = std::min(int(_keys.size()), rowStart + columns);
            return next < _keys.size() ? _offsets.at(next) - _spacing : _contentHeight;
        };
        int lo = 0;
        int hi = int(_keys.size());
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (bottomOf(mid) < bandTop)
                lo = mid + 1;
            else
                hi = mid;
        }
        first = lo - lo % columns;
        const auto afterBand = std::upper_bound(_offsets.cbegin(), _offsets.cend(), bandBottom);
        last = int(afterBand - _offsets.cbegin()) - 1;
        if (last >= 0)
            last = std::min(int(_keys.size()) - 1, last - last % columns + columns - 1);

        // Out of the band: to the pool, unless the card holds the keyboard focus.
        QList<Key> leaving;
        for (auto it = _placed.constBegin(); it != _placed.constEnd(); ++it) {
            const int index = _index.value(it.key(), -1);
            if ((index < first || index > last) && it.value() != focusCard)
                leaving.append(it.key());
        }
        for (Key key : std::as_const(leaving))
            release(key);

        bool moved = false;
        for (int i = first; i <= last; ++i) {
            const Key key = _keys.at(i);
            QWidget *card = _placed.value(key);
            if (!card)
                card = takeCard(i, _stats);
            Height &height = _heights[key];
            if (height.stale || height.width != width()) {
                const int measured = measure(card, cardWidth(i % columns));
                moved = moved || measured != height.value;
                height = {measured, width(), false};
            }
        }
        if (!moved)
            break;
        recomputeOffsets();
    }

    for (auto it = _placed.constBegin(); it != _placed.constEnd(); ++it) {
        const int i = _index.value(it.key(), -1);
        if (i < 0)
            continue;
        const int rowStart = i - i % columns;
        int rowHeight = 0;
        for (int j = rowStart; j < std::min(int(_keys.size()), rowStart + columns); ++j)
            rowHeight = std::max(rowHeight, _heights.value(_keys.at(j)).value);
        const QRect geometry(columnX(i % columns), _offsets.at(i), cardWidth(i % columns), rowHeight);
        QWidget *card = it.value();
        if (card->geometry() != geometry)
            card->setGeometry(geometry);
        if (card->isHidden())
            card->show();
    }
    _placedOrigin = mapFrom(_area->viewport(), QPoint(0, 0));
    _placing = false;
}

QWidget *VirtualListBase::scrollToWidget(Key key) {
    const int index = _index.value(key, -1);
    if (index < 0 || !_area)
        return nullptr;
    // The scroll range must know the list's present height: let the layouts above take it in.
    for (int pass = 0; pass < 8 && height() != _contentHeight; ++pass) {
        updateGeometry();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QScrollBar *bar = _area->verticalScrollBar();
    const int viewport = _area->viewport()->height();
    const int top = mapTo(_area->widget(), QPoint(0, _offsets.at(index))).y();
    const int bottom = top + _heights.value(key).value;
    int value = bar->value();
    if (bottom > value + viewport)
        value = bottom - viewport;
    if (top < value)
        value = top;
    if (value != bar->value())
        bar->setValue(value); // places the cards
    else
        place();
    // Measuring may have moved it; bring it in view once more.
    const int placedTop = mapTo(_area->widget(), QPoint(0, _offsets.at(index))).y();
    if (placedTop < bar->value())
        bar->setValue(placedTop);
    return _placed.value(key);
}

QSize VirtualListBase::sizeHint() const {
    return QSize(0, _contentHeight);
}

QSize VirtualListBase::minimumSizeHint() const {
    return QSize(0, _contentHeight);
}

bool VirtualListBase::event(QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        // A placed card asks for another size (something in it was shown or hidden): measure the
        // placed cards again.
        for (auto it = _placed.constBegin(); it != _placed.constEnd(); ++it)
            _heights[it.key()].stale = true;
        place();
        return true;
    }
    return QWidget::event(event);
}

void VirtualListBase::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

void VirtualListBase::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    watchAncestors();
    place();
}

void VirtualListBase::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    placeIfMoved();
}

void VirtualListBase::watchAncestors() {
    // The band of records in reach follows where the list stands in the viewport, and a layout
    // above may move the list without resizing it (a column that shrinks moves what is beside it).
    QList<QPointer<QWidget>> ancestors;
    for (QWidget *w = parentWidget(); w && w != _viewport; w = w->parentWidget())
        ancestors.append(w);
    if (ancestors == _ancestors)
        return;
    for (const QPointer<QWidget> &w : std::as_const(_ancestors))
        if (w)
            w->removeEventFilter(this);
    _ancestors = ancestors;
    for (const QPointer<QWidget> &w : std::as_const(_ancestors)) {
        w->installEventFilter(this);
        // A sync that changes the list's height resizes the columns that hold it. A plain
        // container draws nothing of its own (or one flat colour), so it keeps what it showed
        // and repaints only what a resize uncovers; the widgets it holds repaint where they
        // move or change. Without this every sync that adds or drops a record repaints the
        // whole page.
        if (w->metaObject() == &QWidget::staticMetaObject || qobject_cast<ContentSwitch *>(w.data()))
            w->setAttribute(Qt::WA_StaticContents);
    }
}

void VirtualListBase::placeIfMoved() {
    if (!_area || !isVisible())
        return;
    if (mapFrom(_area->viewport(), QPoint(0, 0)) != _placedOrigin)
        place();
}

bool VirtualListBase::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _viewport && event->type() == QEvent::Resize)
        place();
    else if (event->type() == QEvent::Move && watched != this && watched->isWidgetType() &&
             static_cast<QWidget *>(watched)->isAncestorOf(this))
        placeIfMoved();
    if (event->type() == QEvent::ChildAdded && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->parentWidget() == this) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    if (event->type() == QEvent::FocusIn && !_moving && watched->isWidgetType()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            leaveFrom(static_cast<QWidget *>(watched), reason == Qt::TabFocusReason);
    }
    return QWidget::eventFilter(watched, event);
}

void VirtualListBase::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason) {
        for (int i = 0; i < _keys.size(); ++i)
            if (focusRecord(i, true))
                return;
        leave(true);
    } else if (event->reason() == Qt::BacktabFocusReason) {
        for (int i = int(_keys.size()) - 1; i >= 0; --i)
            if (focusRecord(i, false))
                return;
        leave(false);
    }
}

QList<QWidget *> VirtualListBase::focusablesOf(QWidget *card) const {
    QList<QWidget *> focusables;
    if (takesTabFocus(card))
        focusables.append(card);
    for (QWidget *w = card->nextInFocusChain(); w != card && card->isAncestorOf(w); w = w->nextInFocusChain())
        if (takesTabFocus(w))
            focusables.append(w);
    return focusables;
}

bool VirtualListBase::focusRecord(int index, bool first) {
    QWidget *card = scrollToWidget(_keys.at(index));
    if (!card)
        return false;
    const QList<QWidget *> focusables = focusablesOf(card);
    if (focusables.isEmpty())
        return false;
    focusOn(first ? focusables.first() : focusables.last(), first);
    return true;
}

bool VirtualListBase::leave(bool next) {
    return leaveFrom(this, next);
}

bool VirtualListBase::leaveFrom(QWidget *start, bool next) {
    QWidget *w = next ? start->nextInFocusChain() : start->previousInFocusChain();
    while (w && w != start) {
        if (w != this && !isAncestorOf(w) && w->window() == window() && takesTabFocus(w)) {
            focusOn(w, next);
            return true;
        }
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    }
    return false;
}

void VirtualListBase::focusOn(QWidget *target, bool next) {
    _moving = true;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    _moving = false;
    if (_area && isAncestorOf(target))
        _area->ensureWidgetVisible(target, 0, 0);
}

bool VirtualListBase::focusNextPrevChild(bool next) {
    QWidget *focus = QApplication::focusWidget();
    QWidget *card = focus ? cardHolding(focus) : nullptr;
    const Key key = card ? _placed.key(card, -1) : -1;
    const int index = card ? _index.value(key, -1) : -1;
    if (index < 0)
        return QWidget::focusNextPrevChild(next);
    const QList<QWidget *> focusables = focusablesOf(card);
    const int at = int(focusables.indexOf(focus));
    const int step = next ? 1 : -1;
    if (at >= 0 && at + step >= 0 && at + step < focusables.size()) {
        focusOn(focusables.at(at + step), next);
        return true;
    }
    for (int i = index + step; i >= 0 && i < _keys.size(); i += step)
        if (focusRecord(i, next))
            return true;
    return leave(next);
}

} // namespace quorvel
