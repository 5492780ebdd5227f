#include "core/components/flow_layout.h"

#include "core/components/layout_item_height.h"

namespace quorvel {

FlowLayout::FlowLayout(QWidget *parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), _horizontalSpacing(horizontalSpacing), _verticalSpacing(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::setHorizontalSpacing(int spacing) {
    _horizontalSpacing = spacing;
    invalidate();
}

void FlowLayout::setVerticalSpacing(int spacing) {
    _verticalSpacing = spacing;
    invalidate();
}

void FlowLayout::setSpacing(int spacing) {
    _horizontalSpacing = spacing;
    _verticalSpacing = spacing;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item) {
    _items.append(item);
    invalidate();
}

int FlowLayout::count() const {
    return int(_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const {
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int index) {
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem *item = _items.takeAt(index);
    invalidate();
    return item;
}

void FlowLayout::invalidate() {
    _cachedWidth = -1;
    QLayout::invalidate();
}

QSize FlowLayout::sizeHint() const {
    // One line with everything on it.
    int width = 0;
    int height = 0;
    bool first = true;
    for (const QLayoutItem *item : _items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (first ? 0 : _horizontalSpacing);
        height = std::max(height, item->sizeHint().height());
        first = false;
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const {
    int width = 0;
    for (const QLayoutItem *item : _items)
        width = std::max(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), 0);
}

int FlowLayout::heightForWidth(int width) const {
    if (width != _cachedWidth) {
        const QMargins margins = contentsMargins();
        _cachedHeight = arrange(QRect(0, 0, width - margins.left() - margins.right(), 0), false).first +
                        margins.top() + margins.bottom();
        _cachedWidth = width;
    }
    return _cachedHeight;
}

void FlowLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    _lines = arrange(rect.marginsRemoved(contentsMargins()), true).second;
}

QPair<int, int> FlowLayout::arrange(const QRect &area, bool apply) const {
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    int lines = 0;
    for (QLayoutItem *item : _items) {
        if (item->isEmpty())
            continue;
        const int width = layoutItemNaturalWidth(item, std::max(0, area.width()));
        const int height = layoutItemHeight(item, width);
        if (lines == 0) {
            lines = 1;
        } else if (x + _horizontalSpacing + width > area.left() + area.width()) {
            // Wrap: the next line starts under the tallest child of this one.
            y += lineHeight + _verticalSpacing;
            x = area.left();
            lineHeight = 0;
            ++lines;
        } else {
            x += _horizontalSpacing;
        }
        if (apply)
            item->setGeometry(QRect(x, y, width, height));
        x += width;
        lineHeight = std::max(lineHeight, height);
    }
    return {lines == 0 ? 0 : y + lineHeight - area.top(), lines};
}

} // namespace quorvel
