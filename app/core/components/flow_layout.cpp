/*
 * Flows children from left to right and starts a new line when the next one does not fit. arrange
 * does the work for both measuring and placing: it keeps a running position and the height of the
 * current line, and returns the total height used. Changing a spacing invalidates the layout so
 * that this runs again.
 */
#include "core/components/flow_layout.h"

#include "core/components/layout_item_height.h"

namespace quorvel {

FlowLayout::FlowLayout(QWidget *parent, int horizontalSpacing, int verticalSpacing)
    : ArrangedLayout(parent), _horizontalSpacing(horizontalSpacing), _verticalSpacing(verticalSpacing) {}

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

QSize FlowLayout::sizeHint() const {
    // One line with everything on it.
    int width = 0;
    int height = 0;
    bool first = true;
    for (const QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (first ? 0 : _horizontalSpacing);
        height = std::max(height, item->sizeHint().height());
        first = false;
    }
    return withMargins(QSize(width, height));
}

int FlowLayout::arrange(const QRect &area, bool apply) const {
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    int lines = 0;
    for (QLayoutItem *item : items()) {
        if (item->isEmpty())
            continue;
        const int width = layoutItemNaturalWidth(item, std::max(0, area.width()));
        const int height = layoutItemHeight(item, width);
        // The first child never wraps, even when it fills the line. Later ones wrap only past the
        // edge: in a width of 100 with a gap of 8, after a child 60 wide, one of 32 ends exactly
        // at 100 and stays, while one of 33 wraps.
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
    // A pass that only measures, perhaps for another width, must not change what lineCount()
    // reports.
    if (apply)
        _lines = lines;
    return lines == 0 ? 0 : y + lineHeight - area.top();
}

} // namespace quorvel
