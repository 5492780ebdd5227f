#include "core/components/column_grid_layout.h"

#include "core/components/layout_item_height.h"

#include <algorithm>

namespace quorvel {

ColumnGridLayout::ColumnGridLayout(QList<ColumnBreakpoint> breakpoints, int fallbackColumns, QWidget *parent)
    : QLayout(parent), _breakpoints(std::move(breakpoints)), _fallbackColumns(std::max(1, fallbackColumns)) {
    std::sort(_breakpoints.begin(), _breakpoints.end(),
              [](const ColumnBreakpoint &a, const ColumnBreakpoint &b) { return a.minWidth > b.minWidth; });
    setContentsMargins(0, 0, 0, 0);
}

ColumnGridLayout::~ColumnGridLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

int ColumnGridLayout::columnsFor(int width, const QList<ColumnBreakpoint> &breakpoints, int fallbackColumns) {
    int best = -1;
    int bestMin = 0;
    for (const ColumnBreakpoint &point : breakpoints) {
        if (width >= point.minWidth && (best < 0 || point.minWidth > bestMin)) {
            best = point.columns;
            bestMin = point.minWidth;
        }
    }
    return std::max(1, best < 0 ? fallbackColumns : best);
}

QPair<int, int> ColumnGridLayout::cellSpan(int width, int columns, int gap, int column) {
    // Cell i spans [i·(W+gap)/n, (i+1)·(W+gap)/n − gap): equal widths to a pixel,
    // with the row ending exactly at W.
    const qint64 stride = qint64(width) + gap;
    const int left = int(stride * column / columns);
    const int right = int(stride * (column + 1) / columns) - gap;
    return {left, std::max(0, right - left)};
}

void ColumnGridLayout::setHorizontalSpacing(int spacing) {
    _horizontalSpacing = spacing;
    invalidate();
}

void ColumnGridLayout::setVerticalSpacing(int spacing) {
    _verticalSpacing = spacing;
    invalidate();
}

void ColumnGridLayout::setSpacing(int spacing) {
    _horizontalSpacing = spacing;
    _verticalSpacing = spacing;
    invalidate();
}

void ColumnGridLayout::setEqualRowHeights(bool equal) {
    _equalRowHeights = equal;
    invalidate();
}

void ColumnGridLayout::addItem(QLayoutItem *item) {
    _items.append(item);
    invalidate();
}

int ColumnGridLayout::count() const {
    return int(_items.size());
}

QLayoutItem *ColumnGridLayout::itemAt(int index) const {
    return index >= 0 && index < _items.size() ? _items.at(index) : nullptr;
}

QLayoutItem *ColumnGridLayout::takeAt(int index) {
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem *item = _items.takeAt(index);
    invalidate();
    return item;
}

void ColumnGridLayout::invalidate() {
    _cachedWidth = -1;
    QLayout::invalidate();
}

QSize ColumnGridLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : _items) {
        width = std::max(width, item->sizeHint().width());
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize ColumnGridLayout::minimumSize() const {
    int width = 0;
    for (const QLayoutItem *item : _items)
        width = std::max(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), 0);
}

int ColumnGridLayout::heightForWidth(int width) const {
    if (width != _cachedWidth) {
        const QMargins margins = contentsMargins();
        _cachedHeight = arrange(QRect(0, 0, width - margins.left() - margins.right(), 0), false) +
                        margins.top() + margins.bottom();
        _cachedWidth = width;
    }
    return _cachedHeight;
}

void ColumnGridLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int before = _columns;
    _columns = columnsFor(area.width(), _breakpoints, _fallbackColumns);
    arrange(area, true);
    if (before != _columns)
        Q_EMIT columnsChanged(_columns);
}

int ColumnGridLayout::arrange(const QRect &area, bool apply) const {
    const int columns = columnsFor(area.width(), _breakpoints, _fallbackColumns);
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : _items) {
        if (!item->isEmpty())
            visible.append(item);
    }
    int y = area.top();
    for (qsizetype start = 0; start < visible.size(); start += columns) {
        if (start > 0)
            y += _verticalSpacing;
        const qsizetype end = std::min<qsizetype>(start + columns, visible.size());
        int rowHeight = 0;
        for (qsizetype i = start; i < end; ++i) {
            const int width = cellSpan(area.width(), columns, _horizontalSpacing, int(i - start)).second;
            rowHeight = std::max(rowHeight, layoutItemHeight(visible.at(i), width));
        }
        if (apply) {
            for (qsizetype i = start; i < end; ++i) {
                const auto [left, width] =
                    cellSpan(area.width(), columns, _horizontalSpacing, int(i - start));
                // A child that cannot grow keeps its height, at the top of the row.
                const int height = _equalRowHeights
                                       ? std::min(rowHeight, visible.at(i)->maximumSize().height())
                                       : layoutItemHeight(visible.at(i), width);
                visible.at(i)->setGeometry(QRect(area.left() + left, y, width, height));
            }
        }
        y += rowHeight;
    }
    return y - area.top();
}

} // namespace quorvel
