/*
 * Places children row by row in equal columns whose number depends on the available width.
 * columnsFor picks the count, cellSpan turns a column index into a left edge and a width, and
 * arrange walks the visible children with both, either to measure the total height or, with
 * `apply`, to position them too. setGeometry works out the same count from the rectangle without
 * its margins and reports a change of it. The spacing and row height setters invalidate the layout
 * so that it is computed again.
 */
#include "core/components/column_grid_layout.h"

#include "core/components/layout_item_height.h"

#include <algorithm>

namespace quorvel {

ColumnGridLayout::ColumnGridLayout(QList<ColumnBreakpoint> breakpoints, int fallbackColumns, QWidget *parent)
    : ArrangedLayout(parent), _breakpoints(std::move(breakpoints)),
      _fallbackColumns(std::max(1, fallbackColumns)) {
    std::sort(_breakpoints.begin(), _breakpoints.end(),
              [](const ColumnBreakpoint &a, const ColumnBreakpoint &b) { return a.minWidth > b.minWidth; });
}

// Checks every breakpoint and keeps the largest minWidth reached, so the list may come in any
// order. With {920, 3}, {600, 2} and a fallback of 1, a width of 700 gives 2 and 599 gives 1. The
// result is at least 1, which the divisions in cellSpan and the row step in arrange rely on.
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
    // Both edges are rounded down from the same stride, so neighbours never drift apart. For width
    // 100, gap 10 and 3 columns the stride is 110: the cells start at 0, 36 and 73 and are 26, 27
    // and 27 wide, ending at 100.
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

// The hint is a single cell as wide as the widest child and as high as the tallest, not the size
// of the whole grid.
QSize ColumnGridLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items()) {
        width = std::max(width, item->sizeHint().width());
        height = std::max(height, item->sizeHint().height());
    }
    return withMargins(QSize(width, height));
}

void ColumnGridLayout::setGeometry(const QRect &rect) {
    const int before = _columns;
    _columns = columnsFor(rect.marginsRemoved(contentsMargins()).width(), _breakpoints, _fallbackColumns);
    ArrangedLayout::setGeometry(rect);
    // The signal follows the base class call, with the new count already stored, so a slot that
    // reads columns() gets the value it was sent. The count starts at 0, so the first geometry
    // emits too.
    if (before != _columns)
        Q_EMIT columnsChanged(_columns);
}

int ColumnGridLayout::arrange(const QRect &area, bool apply) const {
    const int columns = columnsFor(area.width(), _breakpoints, _fallbackColumns);
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : items()) {
        // Empty items, such as hidden widgets, take no cell; the children after them move up.
        if (!item->isEmpty())
            visible.append(item);
    }
    int y = area.top();
    for (qsizetype start = 0; start < visible.size(); start += columns) {
        if (start > 0)
            y += _verticalSpacing;
        const qsizetype end = std::min<qsizetype>(start + columns, visible.size());
        int rowHeight = 0;
        // The whole row is measured before any child is placed, because equal heights need the
        // tallest one first.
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
