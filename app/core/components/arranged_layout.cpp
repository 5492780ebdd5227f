/*
 * Keeps the item list and the height cache of a height-for-width layout and leaves the placing to
 * the subclass's arrange(). heightForWidth() runs it without moving anything and remembers the
 * result for one width; setGeometry() runs it again to apply the positions. Adding or taking an
 * item calls invalidate(), which drops the remembered height.
 */
#include "core/components/arranged_layout.h"

namespace quorvel {

ArrangedLayout::ArrangedLayout(QWidget *parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

ArrangedLayout::~ArrangedLayout() {
    // The layout owns its items; takeAt() returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ArrangedLayout::addItem(QLayoutItem *item) {
    _items.append(item);
    invalidate();
}

int ArrangedLayout::count() const {
    return int(_items.size());
}

QLayoutItem *ArrangedLayout::itemAt(int index) const {
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

QLayoutItem *ArrangedLayout::takeAt(int index) {
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem *item = _items.takeAt(index);
    invalidate();
    return item;
}

QSize ArrangedLayout::withMargins(const QSize &size) const {
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ArrangedLayout::minimumSize() const {
    int width = 0;
    for (const QLayoutItem *item : _items)
        width = std::max(width, item->minimumSize().width());
    // The height depends on the width, so only the margins are claimed for it here.
    return withMargins(QSize(width, 0));
}

void ArrangedLayout::invalidate() {
    _cachedWidth = -1;
    QLayout::invalidate();
}

int ArrangedLayout::heightForWidth(int width) const {
    if (width != _cachedWidth) {
        const QMargins margins = contentsMargins();
        // With side margins of 10, a width of 300 leaves 280 for the children. The area's height
        // is 0 because it is what arrange() has to find.
        const QRect area(0, 0, width - margins.left() - margins.right(), 0);
        _cachedHeight = arrange(area, false) + margins.top() + margins.bottom();
        _cachedWidth = width;
    }
    return _cachedHeight;
}

void ArrangedLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}

} // namespace quorvel
